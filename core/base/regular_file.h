#pragma once
// Opening outside files without waiting on them. A pipe opened for reading waits for a writer
// for ever, a device may give bytes without end: the program reads and writes plain files
// only. The check is made on the opened descriptor, so nothing put in the file's place
// between a look and the open gets through.
#include <string>

namespace tabulon {

// The descriptor of path opened with flags (O_RDONLY, O_WRONLY or O_RDWR and their
// modifiers; O_CLOEXEC is added), or -1 with errno set: EISDIR for a directory, EINVAL for
// anything else that is no regular file (a pipe, a device, a socket). The open itself never
// waits; the descriptor blocks as usual afterwards.
int OpenRegularFile(const std::string& path, int flags);

// Whether something other than a regular file or a directory lies under path (links
// followed): the files the program refuses to open, and names in its messages.
bool IsSpecialFile(const std::string& path);

// The message for such a file: "NAME is not a regular file; it is not read."
std::string NotRegularFileText(const std::string& path);

} // namespace tabulon
