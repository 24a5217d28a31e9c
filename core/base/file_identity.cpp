/*
 * Takes a file's identity from a single stat call; a failure of any kind, not only a missing file,
 * gives nullopt.
 */
#include "core/base/file_identity.h"

#include <sys/stat.h>

namespace tabulon {

std::optional<TFileIdentity> FileIdentityOf(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    TFileIdentity id;
    id.Device = static_cast<uint64_t>(st.st_dev);
    id.Inode = static_cast<uint64_t>(st.st_ino);
    id.Size = static_cast<uint64_t>(st.st_size);
    // Widened before multiplying, so the nanosecond count is computed in 64 bits.
    id.ModifiedNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    id.ChangedNs = int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return id;
}

} // namespace tabulon
