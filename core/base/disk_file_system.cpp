#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/base/file_system.h"

namespace tabulon {

namespace {

class DiskFileWriter : public FileWriter {
public:
    explicit DiskFileWriter(std::FILE* f) : file_(f)
    {
        // Unbuffered, so a full disk shows as a short write of the record that did not fit
        // rather than at some later flush.
        std::setvbuf(file_, nullptr, _IONBF, 0);
    }
    ~DiskFileWriter() override
    {
        if (file_) std::fclose(file_);
    }

    bool Write(const uint8_t* data, size_t n) override
    {
        if (!file_) return false;
        return n == 0 || std::fwrite(data, 1, n, file_) == n;
    }

    bool Close() override
    {
        if (!file_) return false;
        const bool ok = std::ferror(file_) == 0;
        const bool closed = std::fclose(file_) == 0;
        file_ = nullptr;
        return ok && closed;
    }

private:
    std::FILE* file_;
};

class Disk : public FileSystem {
public:
    bool ReadAll(const std::string& path, std::vector<uint8_t>& out) override
    {
        out.clear();
        // Only plain files: a device or a pipe could go on for ever.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) return false;
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) return false;
        const auto size = std::filesystem::file_size(path, ec);
        if (!ec) out.reserve(static_cast<size_t>(size));
        uint8_t chunk[65536];
        size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + n);
        const bool ok = std::ferror(f) == 0;
        std::fclose(f);
        if (!ok) out.clear();
        return ok;
    }

    std::unique_ptr<FileWriter> Create(const std::string& path) override
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return nullptr;
        return std::make_unique<DiskFileWriter>(f);
    }

    bool Replace(const std::string& from, const std::string& to) override
    {
        namespace fs = std::filesystem;
        std::error_code ec;
        if (fs::exists(to, ec)) {
            // A file the user may not write is not replaced behind their back; opening it
            // for appending tests that without changing it.
            std::FILE* probe = std::fopen(to.c_str(), "ab");
            if (!probe) return false;
            std::fclose(probe);
            const auto perms = fs::status(to, ec).permissions();
            if (!ec) fs::permissions(from, perms, ec);
        }
        fs::rename(from, to, ec);
        return !ec;
    }

    void Remove(const std::string& path) override
    {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
};

} // namespace

FileSystem& DiskFileSystem()
{
    static Disk disk;
    return disk;
}

} // namespace tabulon
