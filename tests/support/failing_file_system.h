#pragma once
// The disk, with failures on demand: a file system that runs out of space after so many
// bytes, refuses to create, open or replace files, so the writers' failure paths can be tested.
// It also keeps a log of the locks and replacements, in order, so a test can see which
// replacements happened under which lock.
#include <cstddef>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/base/file_system.h"

namespace tabulon {

class FailingFileSystem : public FileSystem {
public:
    // Bytes that still fit on the "disk"; a write that does not fit is short and says
    // "No space left on device".
    size_t bytesLeft = std::numeric_limits<size_t>::max();
    // For files opened for update: a write that did not fit fails once, and the disk then has
    // room again (a fault that passes, as an I/O error may).
    bool passingFault = false;
    // Paths that Create refuses, and targets beside which CreateBeside refuses.
    std::set<std::string> cannotCreate;
    bool failReplace = false;
    // The errno a refused creation or replacement leaves, as the disk's would (EROFS for a
    // read-only disk); 0 leaves errno alone.
    int refusalError = 0;

    std::set<std::string> cannotOpen;  // for reading or for update

    std::set<std::string> created;        // every path Create was asked for
    std::set<std::string> createdBeside;  // every target CreateBeside was asked for
    std::set<std::string> workFiles;      // the names CreateBeside gave
    std::set<std::string> removed;
    std::set<std::string> openedForReading;
    std::set<std::string> openedForUpdate;
    // "lock shared P", "lock exclusive P", "unlock P", "replace P" (P the target), in order.
    std::vector<std::string> log;

    // Whether a file CreateBeside made is still there.
    bool WorkFileLeft() const;

    bool ReadAll(const std::string& path, std::vector<uint8_t>& out) override;
    std::unique_ptr<FileWriter> Create(const std::string& path) override;
    std::unique_ptr<FileWriter> CreateBeside(const std::string& target, std::string& workName) override;
    bool Replace(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
    std::unique_ptr<OpenFile> OpenForReading(const std::string& path) override;
    // Its writes share bytesLeft with the created files'.
    std::unique_ptr<OpenFile> OpenForUpdate(const std::string& path) override;
    std::unique_ptr<FileLock> Lock(const std::string& path, LockKind kind) override;
};

} // namespace tabulon
