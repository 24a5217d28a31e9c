#include <sys/stat.h>
#include <unistd.h>

#include <climits>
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
    bool readFailed_ = false;
};

class DiskOpenFile : public OpenFile {
public:
    explicit DiskOpenFile(std::FILE* f) : file_(f) {}
    ~DiskOpenFile() override { std::fclose(file_); }

    size_t Read(uint8_t* data, size_t n) override
    {
        const size_t got = std::fread(data, 1, n, file_);
        if (got < n) {
            readFailed_ = readFailed_ || std::ferror(file_) != 0;
            // The end of the file or an error is met afresh by the next read.
            std::clearerr(file_);
        }
        return got;
    }
    bool ReadFailed() const override { return readFailed_; }
    bool Write(const uint8_t* data, size_t n) override
    {
        return n == 0 || std::fwrite(data, 1, n, file_) == n;
    }
    // Positions stay below 2^31 (record files count their bytes in 32 bits), so they fit a
    // long everywhere.
    bool Seek(uint64_t pos) override
    {
        return pos <= uint64_t(LONG_MAX) && std::fseek(file_, static_cast<long>(pos), SEEK_SET) == 0;
    }
    bool SeekToEnd() override { return std::fseek(file_, 0, SEEK_END) == 0; }
    bool Flush() override { return std::fflush(file_) == 0; }
    std::optional<uint64_t> Size() override
    {
        struct stat st;
        if (::fstat(::fileno(file_), &st) != 0) return std::nullopt;
        return static_cast<uint64_t>(st.st_size);
    }
    bool Truncate(uint64_t size) override
    {
        if (std::fflush(file_) != 0) std::clearerr(file_);
        return ::ftruncate(::fileno(file_), static_cast<off_t>(size)) == 0;
    }

private:
    std::FILE* file_;
    bool readFailed_ = false;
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

    std::unique_ptr<OpenFile> OpenForReading(const std::string& path) override
    {
        // A directory opens for reading here but has no bytes to give.
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) return nullptr;
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) return nullptr;
        return std::make_unique<DiskOpenFile>(f);
    }

    std::unique_ptr<OpenFile> OpenForUpdate(const std::string& path) override
    {
        std::FILE* f = std::fopen(path.c_str(), "r+b");
        if (!f) return nullptr;
        return std::make_unique<DiskOpenFile>(f);
    }
};

} // namespace

FileSystem& DiskFileSystem()
{
    static Disk disk;
    return disk;
}

} // namespace tabulon
