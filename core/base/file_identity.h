#pragma once
// Which file a name stands for now and how it stood when it was last looked at: its device
// and inode, its size and the times of its last content change (mtime) and last status
// change (ctime), to the nanosecond. A file replaced by a rename has another inode, one
// written in place another ctime (which no program can set back, unlike mtime), one grown or
// cut another size, so a file that compares equal has not been touched in between.
#include <cstdint>
#include <optional>
#include <string>

namespace tabulon {

struct TFileIdentity {
    uint64_t Device = 0;
    uint64_t Inode = 0;
    uint64_t Size = 0;
    int64_t ModifiedNs = 0;
    int64_t ChangedNs = 0;

    bool operator==(const TFileIdentity&) const = default;
};

// The file path names now (a link followed); nothing when there is none.
std::optional<TFileIdentity> FileIdentityOf(const std::string& path);

} // namespace tabulon

namespace tabulon {

// A file as this program last opened or saved it, to ask before saving over another
// program's changes.
struct TFileSeen {
    std::string Path;
    std::optional<TFileIdentity> Identity;
    bool Saved = false;  // last saved rather than opened
};

} // namespace tabulon
