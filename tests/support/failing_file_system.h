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

    // Fault injection over the steps of a replacement, counted from 1 as they happen:
    // making a work file or an old file's second name, each write to and the closing of a
    // work file, each rename. The step numbered failAt fails (0: none does); a sweep sets
    // it to 1, 2, 3, ... until the operation goes through.
    int failAt = 0;
    int steps = 0;
    // The step at which the program is killed (0: never): it throws Killed, and from then on
    // nothing reaches the disk any more, no write, rename or removal, as after a real kill.
    int killAt = 0;
    struct Killed {};
    bool dead = false;
    // Counts a step; true when it is the one to fail (or the program is dead).
    bool StepFails()
    {
        if (dead) return true;
        ++steps;
        if (steps == killAt) {
            dead = true;
            throw Killed{};
        }
        return steps == failAt;
    }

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
    bool KeepBeside(const std::string& target, std::string& keptName) override;
    bool Replace(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
    std::unique_ptr<OpenFile> OpenForReading(const std::string& path) override;
    // Its writes share bytesLeft with the created files'.
    std::unique_ptr<OpenFile> OpenForUpdate(const std::string& path) override;
    std::unique_ptr<FileLock> Lock(const std::string& path, LockKind kind) override;
};

} // namespace tabulon
