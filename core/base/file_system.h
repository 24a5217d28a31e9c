#pragma once
// The few file operations the program's readers and writers need. The program uses the disk
// through DiskFileSystem(); tests put in one that fails on purpose (a full disk, a file that
// cannot be created), so every failure path can be run.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tabulon {

class FileWriter {
public:
    virtual ~FileWriter() = default;
    // False when fewer than n bytes reached the file (a short write).
    virtual bool Write(const uint8_t* data, size_t n) = 0;
    // Closes the file; false when something written did not reach it.
    virtual bool Close() = 0;
    // The system's words for the first write or close that failed ("No space left on
    // device"); empty while nothing failed.
    virtual std::string ErrorText() const { return {}; }
};

// An open file with a position of its own: read, and when opened for update also written
// in place.
class OpenFile {
public:
    virtual ~OpenFile() = default;
    // Up to n bytes from the position on; fewer at the end of the file or on an error.
    virtual size_t Read(uint8_t* data, size_t n) = 0;
    // Whether a read since the file was opened failed (rather than met the file's end).
    virtual bool ReadFailed() const = 0;
    // False when fewer than n bytes reached the file at the position (a short write).
    virtual bool Write(const uint8_t* data, size_t n) = 0;
    // Moves the position to pos bytes from the start.
    virtual bool Seek(uint64_t pos) = 0;
    virtual bool SeekToEnd() = 0;
    // Sends what was written to the file; false when it did not all reach it.
    virtual bool Flush() = 0;
    // The file's size now; nothing when it cannot be told.
    virtual std::optional<uint64_t> Size() = 0;
    // Cuts the file back to size bytes, so a failed write leaves no trace.
    virtual bool Truncate(uint64_t size) = 0;
};

// Held while it lives; destroying it lets go of the lock.
class FileLock {
public:
    virtual ~FileLock() = default;
};

enum class LockKind { Shared, Exclusive };

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The whole file; false when it cannot be opened or read.
    virtual bool ReadAll(const std::string& path, std::vector<uint8_t>& out) = 0;
    // A new, empty file (an existing one is truncated); nullptr when it cannot be created.
    virtual std::unique_ptr<FileWriter> Create(const std::string& path) = 0;
    // A new file in target's directory under a name no other file has (workName gets it),
    // for a write that Replace then puts in target's place. Whatever already lies under a
    // name, a planted link above all, is never opened, and two writers never share a file.
    // Closing the writer sends the bytes to the disk itself (not only to the system's
    // cache), so a file renamed into place afterwards is whole even after a power cut.
    // Work files of target that killed runs left behind are removed first (see
    // disk_file_system.cpp for which ones count as left behind).
    virtual std::unique_ptr<FileWriter> CreateBeside(const std::string& target, std::string& workName) = 0;
    // A second name for the file target names, made beside it like a work file (keptName
    // gets it), so the file can be put back after Replace put another in its place. False
    // when it cannot be made.
    virtual bool KeepBeside(const std::string& target, std::string& keptName) = 0;
    // Renames from over to in one step, so to is either the old file or the new one. Fails
    // when to exists but may not be written. A regular file keeps its permissions; anything
    // else under the name (a link, whatever it points at) gives way to a file made as new
    // files are, by the user's umask.
    virtual bool Replace(const std::string& from, const std::string& to) = 0;
    virtual void Remove(const std::string& path) = 0;
    // The file for reading from its start; nullptr when it cannot be opened for reading.
    virtual std::unique_ptr<OpenFile> OpenForReading(const std::string& path) = 0;
    // An existing file for reading and writing in place; nullptr when it does not exist or
    // may not be written.
    virtual std::unique_ptr<OpenFile> OpenForUpdate(const std::string& path) = 0;
    // An advisory lock on the file path names now, waited for. Readers of a pair of files
    // that are replaced together share it on the first of the pair; the writer holds it
    // alone while it replaces them. nullptr when there is no such file to lock.
    virtual std::unique_ptr<FileLock> Lock(const std::string& path, LockKind kind) = 0;
};

// The real disk. Stateless, shared by everyone.
FileSystem& DiskFileSystem();

// How long a work file must have been left untouched to count as left behind by a killed run.
inline constexpr std::chrono::minutes kLeftWorkFileAge{10};

// Removes from the disk the work files of target that killed runs left behind, and only
// those: named as CreateBeside names them (target's name, ".~" and six letters or digits),
// regular files, untouched (their inode's change time, which writing, linking and renaming
// all set) for untouchedFor, named by no pending commit record (file_set_commit.h), and not
// locked by a live writer. CreateBeside calls it with kLeftWorkFileAge.
void RemoveLeftWorkFiles(const std::string& target, std::chrono::seconds untouchedFor = kLeftWorkFileAge);

} // namespace tabulon
