#include "core/database/atomic_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace tabulon {

namespace fs = std::filesystem;

std::string AtomicWorkName(const std::string& path) { return path + ".~tmp"; }

bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes)
{
    const std::string work = AtomicWorkName(path);
    std::FILE* f = std::fopen(work.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        std::error_code ec;
        fs::remove(work, ec);
        return false;
    }
    return ReplaceFileWith(work, path);
}

bool ReplaceFileWith(const std::string& work, const std::string& target)
{
    std::error_code ec;
    fs::rename(work, target, ec);
    if (!ec) return true;
    fs::remove(work, ec);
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
