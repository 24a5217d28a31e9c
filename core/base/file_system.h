#pragma once
// The few file operations the program's readers and writers need. The program uses the disk
// through DiskFileSystem(); tests put in one that fails on purpose (a full disk, a file that
// cannot be created), so every failure path can be run.
#include <cstddef>
#include <cstdint>
#include <memory>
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
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The whole file; false when it cannot be opened or read.
    virtual bool ReadAll(const std::string& path, std::vector<uint8_t>& out) = 0;
    // A new, empty file (an existing one is truncated); nullptr when it cannot be created.
    virtual std::unique_ptr<FileWriter> Create(const std::string& path) = 0;
    // Renames from over to in one step, so to is either the old file or the new one. Fails
    // when to exists but may not be written; to keeps its permissions.
    virtual bool Replace(const std::string& from, const std::string& to) = 0;
    virtual void Remove(const std::string& path) = 0;
};

// The real disk. Stateless, shared by everyone.
FileSystem& DiskFileSystem();

} // namespace tabulon
