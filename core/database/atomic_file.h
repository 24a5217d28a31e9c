#pragma once
// Replacing a file in one step: the new content is written to a work file beside it and
// renamed over it, so a reader sees the old file or the new one, never a half-written one,
// and a failed write leaves the old file as it was.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/base/file_system.h"

namespace tabulon {

// On failure, reason (when given) gets the system's words for it, or stays empty.
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
                         FileSystem& files = DiskFileSystem(), std::string* reason = nullptr);

// The first half of that: the bytes in a complete, closed work file beside path (work gets
// its name), for a replacement together with other files. On failure nothing is left, and
// reason, when given, holds the system's reason.
bool WriteWorkFileBeside(const std::string& path, std::span<const uint8_t> bytes, FileSystem& files,
                         std::string& work, std::string* reason = nullptr);

// Renames work over target in one step; on failure the work file is removed and target is
// left as it was.
bool ReplaceFileWith(const std::string& work, const std::string& target,
                     FileSystem& files = DiskFileSystem());

// The file's size, or nothing when it does not exist or is not a regular file.
std::optional<uint64_t> RegularFileSize(const std::string& path);

} // namespace tabulon
