#pragma once
// The disk, with failures on demand: a file system that runs out of space after so many
// bytes, refuses to create, open or replace files, so the writers' failure paths can be tested.
#include <cstddef>
#include <limits>
#include <set>
#include <string>

#include "core/base/file_system.h"

namespace tabulon {

class FailingFileSystem : public FileSystem {
public:
    // Bytes that still fit on the "disk"; a write that does not fit is short.
    size_t bytesLeft = std::numeric_limits<size_t>::max();
    std::set<std::string> cannotCreate;
    bool failReplace = false;

    std::set<std::string> cannotOpen;  // for reading or for update

    std::set<std::string> created;  // every path Create was asked for
    std::set<std::string> removed;
    std::set<std::string> openedForReading;
    std::set<std::string> openedForUpdate;

    bool ReadAll(const std::string& path, std::vector<uint8_t>& out) override;
    std::unique_ptr<FileWriter> Create(const std::string& path) override;
    bool Replace(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
    std::unique_ptr<OpenFile> OpenForReading(const std::string& path) override;
    // Its writes share bytesLeft with the created files'.
    std::unique_ptr<OpenFile> OpenForUpdate(const std::string& path) override;
};

} // namespace tabulon
