/*
 * Replaces a file by way of a work file, with the writing, renaming and removing left to the given
 * FileSystem. WriteFileAtomically runs WriteWorkFileBeside and then ReplaceFileWith; a caller with
 * several files can prepare them all before replacing any. Each half removes the work file if its
 * own step fails after the file was created.
 */
#include "core/database/atomic_file.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/base/file_system.h"
#include "core/base/system_reason.h"

namespace tabulon {

namespace fs = std::filesystem;

// Through the disk's file system, so the record files are replaced the way layouts are:
// the old file's permissions kept, a file the user may not write left alone.
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, FileSystem& disk,
                         std::string* reason)
{
    std::string work;
    if (!WriteWorkFileBeside(path, bytes, disk, work, reason)) return false;
    errno = 0;
    if (ReplaceFileWith(work, path, disk)) return true;
    if (reason) *reason = SystemReason(errno);
    return false;
}

bool WriteWorkFileBeside(const std::string& path, std::span<const uint8_t> bytes, FileSystem& disk,
                         std::string& work, std::string* reason)
{
    // Cleared first, so that an error left by an earlier call is not given as the reason for this
    // one.
    errno = 0;
    auto writer = disk.CreateBeside(path, work);
    if (!writer) {
        if (reason) *reason = SystemReason(errno);
        return false;
    }
    bool ok = writer->Write(bytes.data(), bytes.size());
    // Close stands left of && so that it runs even after a failed Write; a failure of either
    // discards the work file.
    ok = writer->Close() && ok;
    if (!ok) {
        if (reason) *reason = writer->ErrorText();
        disk.Remove(work);
        return false;
    }
    return true;
}

bool ReplaceFileWith(const std::string& work, const std::string& target, FileSystem& disk)
{
    if (disk.Replace(work, target)) return true;
    disk.Remove(work);
    return false;
}

std::optional<uint64_t> RegularFileSize(const std::string& path)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    const auto size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    return size;
}

} // namespace tabulon
