#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <system_error>
#include <vector>

#include "core/base/file_set_commit.h"
#include "core/base/file_system.h"
#include "core/base/regular_file.h"

namespace tabulon {

namespace {

// Unbuffered, so a full disk shows as a short write of the record that did not fit rather
// than at some later flush.
class DiskFileWriter : public FileWriter {
public:
    // durable: Close waits until the bytes are on the disk (a work file about to be renamed
    // into place).
    explicit DiskFileWriter(int fd, bool durable = false) : fd_(fd), durable_(durable) {}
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
        if (durable_ && error_.empty() && ::fsync(fd_) != 0) error_ = std::strerror(errno);
        const int result = ::close(fd_);
        fd_ = -1;
        if (result != 0 && error_.empty()) error_ = std::strerror(errno);
        return error_.empty();
    }

    std::string ErrorText() const override { return error_; }

private:
    int fd_;
    bool durable_;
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

constexpr size_t kRandomSuffixLength = 6;
constexpr const char* kWorkInfix = ".~";

// The name work files of target start with: target's name, cut where a name would grow past
// what a directory holds, then ".~".
std::string WorkNamePrefix(const std::string& target)
{
    constexpr size_t kMaxName = 255;
    constexpr size_t kSuffix = 2 + kRandomSuffixLength;
    const size_t slash = target.find_last_of('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::string base = target;
    if (target.size() - nameStart + kSuffix > kMaxName) base.resize(nameStart + kMaxName - kSuffix);
    return base + kWorkInfix;
}

// A new file under name, refusing whatever lies there already.
int CreateExclusive(const std::string& name)
{
    return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
}

// A copy of the regular file from into the new file fd, with from's permissions: for a file
// system without hard links.
bool CopyInto(const std::string& from, int fd)
{
    const int in = ::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0) return false;
    struct stat st {};
    bool ok = ::fstat(in, &st) == 0 && S_ISREG(st.st_mode);
    uint8_t chunk[65536];
    while (ok) {
        const ssize_t got = ::read(in, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        for (ssize_t done = 0; ok && done < got;) {
            const ssize_t put = ::write(fd, chunk + done, size_t(got - done));
            if (put < 0 && errno == EINTR) continue;
            ok = put > 0;
            done += put > 0 ? put : 0;
        }
    }
    ::close(in);
    return ok && ::fchmod(fd, st.st_mode & 07777) == 0 && ::fsync(fd) == 0;
}

// Fsyncs the directory holding path, so that a rename in it is on the disk.
void SyncDirectoryOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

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
        RemoveLeftWorkFiles(target);
        const std::string prefix = WorkNamePrefix(target);
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = prefix + RandomSuffix();
            const int fd = CreateExclusive(name);
            if (fd >= 0) {
                // Held until the writer closes it: a live writer's file is not left behind.
                ::flock(fd, LOCK_EX | LOCK_NB);
                workName = std::move(name);
                return std::make_unique<DiskFileWriter>(fd, true);
            }
            if (errno != EEXIST) break;
        }
        workName.clear();
        return nullptr;
    }

    bool KeepBeside(const std::string& target, std::string& keptName) override
    {
        const std::string prefix = WorkNamePrefix(target);
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = prefix + RandomSuffix();
            if (::link(target.c_str(), name.c_str()) == 0) {
                SyncDirectoryOf(name);
                keptName = std::move(name);
                return true;
            }
            if (errno == EEXIST) continue;
            if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != ENOTSUP) break;
            const int fd = CreateExclusive(name);
            if (fd < 0) {
                if (errno == EEXIST) continue;
                break;
            }
            const bool copied = CopyInto(target, fd);
            ::close(fd);
            if (!copied) {
                ::unlink(name.c_str());
                break;
            }
            keptName = std::move(name);
            return true;
        }
        keptName.clear();
        return false;
    }

    bool Replace(const std::string& from, const std::string& to) override
    {
        struct stat named {}, followed {};
        const bool exists = ::lstat(to.c_str(), &named) == 0;
        // A file the user may not write is not replaced behind their back; opening it for
        // appending tests that without changing it. Only a regular file is opened so: a
        // device or a pipe behind a link could answer in its own way, or not at all.
        if (exists && ::stat(to.c_str(), &followed) == 0 && S_ISREG(followed.st_mode)) {
            std::FILE* probe = std::fopen(to.c_str(), "ab");
            if (!probe) return false;
            std::fclose(probe);
        }
        // The mode of what a link points at is not the link's: a device's 0666 would make
        // the database writable by everyone.
        struct stat work {};
        if (exists && S_ISREG(named.st_mode) && ::lstat(from.c_str(), &work) == 0 && S_ISREG(work.st_mode) &&
            (work.st_mode & 07777) != (named.st_mode & 07777)) {
            ::chmod(from.c_str(), named.st_mode & 07777);
        }
        if (::rename(from.c_str(), to.c_str()) != 0) return false;
        SyncDirectoryOf(to);
        return true;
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

// A writer locks its work file from creating it until closing it; the age covers the moments
// when a live writer holds no lock on its file: between creating and locking it, and between
// closing and renaming it. The change time, not the modification time: a second name of an
// old file (KeepBeside) has the old file's modification time, but linking sets the change
// time.
void RemoveLeftWorkFiles(const std::string& target, std::chrono::seconds untouchedFor)
{
    namespace fs = std::filesystem;
    const std::string prefix = WorkNamePrefix(target);
    const fs::path prefixPath(prefix);
    const std::string namePrefix = prefixPath.filename().string();
    const fs::path dir = prefixPath.has_parent_path() ? prefixPath.parent_path() : fs::path(".");
    std::error_code ec;
    std::vector<std::string> candidates;
    std::set<std::string> needed;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (IsCommitRecordName(name)) {
            std::vector<uint8_t> record;
            if (DiskFileSystem().ReadAll(it->path().string(), record)) {
                for (const auto& n : NamesNeededByCommit(record)) {
                    needed.insert(fs::path(n).filename().string());
                }
            }
            continue;
        }
        if (name.size() != namePrefix.size() + kRandomSuffixLength ||
            name.compare(0, namePrefix.size(), namePrefix) != 0) {
            continue;
        }
        const bool ours = std::all_of(name.begin() + namePrefix.size(), name.end(),
                                      [](unsigned char c) { return std::isalnum(c) != 0; });
        if (ours) candidates.push_back(name);
    }
    const auto now = std::chrono::system_clock::now();
    for (const auto& name : candidates) {
        if (needed.count(name)) continue;
        const std::string path = (dir / name).string();
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        const bool old = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                         std::chrono::system_clock::from_time_t(st.st_ctime) + untouchedFor <= now;
        if (old && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(path.c_str());
        ::close(fd);
    }
}

FileSystem& DiskFileSystem()
{
    static Disk disk;
    return disk;
}

} // namespace tabulon
