#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include "core/base/file_system.h"
#include "core/base/regular_file.h"

namespace tabulon {

namespace {

// Unbuffered, so a full disk shows as a short write of the record that did not fit rather
// than at some later flush.
class DiskFileWriter : public FileWriter {
public:
    explicit DiskFileWriter(int fd) : fd_(fd) {}
    ~DiskFileWriter() override
    {
        if (fd_ >= 0) ::close(fd_);
    }

    bool Write(const uint8_t* data, size_t n) override
    {
        if (fd_ < 0 || !error_.empty()) return false;
        // A write cut short (by the disk filling up or the file-size limit) is tried again
        // with the rest, and the second try says why it cannot go on.
        while (n > 0) {
            const ssize_t done = ::write(fd_, data, n);
            if (done < 0) {
                if (errno == EINTR) continue;
                error_ = std::strerror(errno);
                return false;
            }
            data += done;
            n -= static_cast<size_t>(done);
        }
        return true;
    }

    bool Close() override
    {
        if (fd_ < 0) return false;
        const int result = ::close(fd_);
        fd_ = -1;
        if (result != 0 && error_.empty()) error_ = std::strerror(errno);
        return error_.empty();
    }

    std::string ErrorText() const override { return error_; }

private:
    int fd_;
    std::string error_;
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

class DiskFileLock : public FileLock {
public:
    explicit DiskFileLock(int fd) : fd_(fd) {}
    ~DiskFileLock() override { ::close(fd_); }  // closing lets go of the lock

private:
    int fd_;
};

// Six letters or digits, different each time; only the name's clash with another file is
// at stake, O_EXCL guards the rest.
std::string RandomSuffix()
{
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static thread_local std::mt19937_64 random{std::random_device{}()};
    std::string s(6, 'x');
    for (char& c : s) c = kChars[random() % (sizeof kChars - 1)];
    return s;
}

// Mode 0666 less the umask, as fopen creates files; a work file that replaces no file thus
// ends up as a plainly created one would.
constexpr mode_t kNewFileMode = 0666;

// A regular file only, opened without waiting (regular_file.h), as a stdio stream.
std::FILE* OpenStream(const std::string& path, int flags, const char* mode)
{
    const int fd = OpenRegularFile(path, flags);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, mode);
    if (!f) ::close(fd);
    return f;
}

class Disk : public FileSystem {
public:
    bool ReadAll(const std::string& path, std::vector<uint8_t>& out) override
    {
        out.clear();
        // Only plain files: a device or a pipe could go on for ever.
        std::FILE* f = OpenStream(path, O_RDONLY, "rb");
        if (!f) return false;
        struct stat st {};
        if (::fstat(::fileno(f), &st) == 0) out.reserve(static_cast<size_t>(st.st_size));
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
        // A pipe in the file's place would wait for a reader for ever.
        const int fd = OpenRegularFile(path, O_WRONLY | O_CREAT | O_TRUNC);
        if (fd < 0) return nullptr;
        return std::make_unique<DiskFileWriter>(fd);
    }

    std::unique_ptr<FileWriter> CreateBeside(const std::string& target, std::string& workName) override
    {
        // The target's name with ".~" and six characters; a name that would grow past what
        // a directory holds loses characters of the target's name instead.
        constexpr size_t kMaxName = 255;
        constexpr size_t kSuffix = 8;
        const size_t slash = target.find_last_of('/');
        const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
        std::string base = target;
        if (target.size() - nameStart + kSuffix > kMaxName) base.resize(nameStart + kMaxName - kSuffix);
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = base + ".~" + RandomSuffix();
            const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                  kNewFileMode);
            if (fd >= 0) {
                workName = std::move(name);
                return std::make_unique<DiskFileWriter>(fd);
            }
            if (errno != EEXIST) break;
        }
        workName.clear();
        return nullptr;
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
        // A directory opens for reading but has no bytes to give; a pipe waits for a writer.
        std::FILE* f = OpenStream(path, O_RDONLY, "rb");
        if (!f) return nullptr;
        return std::make_unique<DiskOpenFile>(f);
    }

    std::unique_ptr<OpenFile> OpenForUpdate(const std::string& path) override
    {
        std::FILE* f = OpenStream(path, O_RDWR, "r+b");
        if (!f) return nullptr;
        return std::make_unique<DiskOpenFile>(f);
    }

    std::unique_ptr<FileLock> Lock(const std::string& path, LockKind kind) override
    {
        // The lock belongs to the file, not the name: when a writer put another file in its
        // place while we waited, that one is locked instead.
        for (int attempt = 0; attempt < 100; ++attempt) {
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
            if (fd < 0) return nullptr;
            int locked;
            do {
                locked = ::flock(fd, kind == LockKind::Shared ? LOCK_SH : LOCK_EX);
            } while (locked != 0 && errno == EINTR);
            struct stat held {}, named {};
            if (locked == 0 && ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
                return std::make_unique<DiskFileLock>(fd);
            }
            ::close(fd);
            if (locked != 0) return nullptr;
        }
        return nullptr;
    }
};

} // namespace

FileSystem& DiskFileSystem()
{
    static Disk disk;
    return disk;
}

} // namespace tabulon
