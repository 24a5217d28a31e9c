#pragma once
// A real, small disk for the full-disk tests: a tmpfs of a few pages mounted on a fresh
// directory, unmounted at the end. Mounting needs the privilege to mount; without it
// Mounted() is false and the test skips that part.
#include <sys/mount.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace tabulon::fixtures {

class SmallTmpfs {
public:
    explicit SmallTmpfs(size_t bytes)
    {
        if (dir_.Path().empty()) return;
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
        if (::mount("tmpfs", dir_.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0) {
            mounted_ = true;
        } else {
            why_ = std::strerror(errno);
        }
    }
    ~SmallTmpfs()
    {
        if (mounted_) ::umount2(dir_.Path().c_str(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool Mounted() const { return mounted_; }
    // Makes the disk read-only from now on; false when it cannot be.
    bool MakeReadOnly() const
    {
        return mounted_ && ::mount("tmpfs", dir_.Path().c_str(), "tmpfs",
                                   MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
    }
    // Why it could not be mounted.
    const std::string& Why() const { return why_; }
    std::string File(const std::string& name) const { return dir_.File(name); }
    const std::filesystem::path& Path() const { return dir_.Path(); }

    // Fills the disk with a file of that many bytes (the rest of the space stays free).
    void Fill(size_t bytes) const
    {
        std::ofstream out(File("filler"), std::ios::binary | std::ios::trunc);
        const std::string zeros(bytes, '\0');
        out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    }

    // The files on it other than the filler.
    std::vector<std::string> Files() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_.Path())) {
            const std::string name = e.path().filename().string();
            if (name != "filler") names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    TempDir dir_;
    bool mounted_ = false;
    std::string why_;
};

} // namespace tabulon::fixtures
