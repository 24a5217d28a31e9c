/*
 * Passes file operations on to a temporary DiskFileSystem, after noting the path or checking
 * whether the test wants a refusal. Files handed out for creation or update are wrapped, and the
 * wrappers hold references to bytesLeft, so they draw on one budget and must not outlive the
 * FailingFileSystem. Work files from CreateBeside also report their writes and closing to
 * StepFails, which numbers them in one sequence with KeepBeside and Replace. Locks are wrapped
 * too, so that their release reaches the log.
 */
#include "support/failing_file_system.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

namespace tabulon {

namespace {

class LimitedWriter : public FileWriter {
public:
    // steps is null for files from Create: their writes and closing take no step number, and only
    // the space limit applies.
    LimitedWriter(std::unique_ptr<FileWriter> inner, size_t& left, FailingFileSystem* steps = nullptr)
        : inner_(std::move(inner)), left_(left), steps_(steps)
    {
    }

    bool Write(const uint8_t* data, size_t n) override
    {
        // Asked before any space is taken, so a failed step writes nothing and leaves the budget
        // as it was; StepFails may also throw Killed from here.
        if (steps_ && steps_->StepFails()) {
            failed_ = true;
            return false;
        }
        // The part that fits still reaches the file: with 4 bytes left, a write of 10 passes on 4,
        // leaves 0 and returns false.
        const size_t fits = n < left_ ? n : left_;
        left_ -= fits;
        const bool ok = inner_->Write(data, fits);
        if (fits < n) full_ = true;
        return ok && fits == n;
    }
    bool Close() override
    {
        // Unless StepFails throws, the inner file is closed even when this step fails; a write
        // step that failed earlier makes closing fail too.
        if (steps_ && steps_->StepFails()) failed_ = true;
        return inner_->Close() && !failed_;
    }
    std::string ErrorText() const override
    {
        if (failed_) return std::strerror(EIO);
        return full_ ? std::string(std::strerror(ENOSPC)) : inner_->ErrorText();
    }

private:
    std::unique_ptr<FileWriter> inner_;
    size_t& left_;
    FailingFileSystem* steps_;
    bool full_ = false;
    bool failed_ = false;
};

class LoggedLock : public FileLock {
public:
    LoggedLock(std::unique_ptr<FileLock> inner, std::vector<std::string>& log, std::string path)
        : inner_(std::move(inner)), log_(log), path_(std::move(path))
    {
    }
    // The body runs before inner_ is destroyed, so the entry is in the log before the real lock
    // goes.
    ~LoggedLock() override { log_.push_back("unlock " + path_); }

private:
    std::unique_ptr<FileLock> inner_;
    std::vector<std::string>& log_;
    std::string path_;
};

class LimitedOpenFile : public OpenFile {
public:
    LimitedOpenFile(std::unique_ptr<OpenFile> inner, size_t& left, bool passing)
        : inner_(std::move(inner)), left_(left), passing_(passing)
    {
    }

    size_t Read(uint8_t* data, size_t n) override { return inner_->Read(data, n); }
    bool ReadFailed() const override { return inner_->ReadFailed(); }
    bool Write(const uint8_t* data, size_t n) override
    {
        const size_t fits = n < left_ ? n : left_;
        left_ -= fits;
        const bool ok = inner_->Write(data, fits);
        // Lifts the limit for all files sharing the budget, while this write still returns false
        // because fits was settled before.
        if (fits < n && passing_) left_ = std::numeric_limits<size_t>::max();
        return ok && fits == n;
    }
    bool Seek(uint64_t pos) override { return inner_->Seek(pos); }
    bool SeekToEnd() override { return inner_->SeekToEnd(); }
    bool Flush() override { return inner_->Flush(); }
    std::optional<uint64_t> Size() override { return inner_->Size(); }
    bool Truncate(uint64_t size) override { return inner_->Truncate(size); }

private:
    std::unique_ptr<OpenFile> inner_;
    size_t& left_;
    bool passing_;
};

template <typename T>
T Refused(int error)
{
    // Set last, just before returning, so the caller finds this errno beside the null pointer or
    // false.
    if (error != 0) errno = error;
    return T{};
}

} // namespace

bool FailingFileSystem::WorkFileLeft() const
{
    std::error_code ec;
    for (const auto& name : workFiles) {
        // symlink_status does not follow links, so a dangling link left behind counts as well.
        if (std::filesystem::exists(std::filesystem::symlink_status(name, ec))) return true;
    }
    return false;
}

bool FailingFileSystem::ReadAll(const std::string& path, std::vector<uint8_t>& out)
{
    return DiskFileSystem().ReadAll(path, out);
}

std::unique_ptr<FileWriter> FailingFileSystem::Create(const std::string& path)
{
    created.insert(path);
    if (cannotCreate.count(path)) return Refused<std::unique_ptr<FileWriter>>(refusalError);
    auto inner = DiskFileSystem().Create(path);
    if (!inner) return nullptr;
    return std::make_unique<LimitedWriter>(std::move(inner), bytesLeft);
}

std::unique_ptr<FileWriter> FailingFileSystem::CreateBeside(const std::string& target, std::string& workName)
{
    createdBeside.insert(target);
    // A target listed in cannotCreate is refused before StepFails is asked, so it uses up no step
    // number.
    if (cannotCreate.count(target) || StepFails()) return Refused<std::unique_ptr<FileWriter>>(refusalError);
    auto inner = DiskFileSystem().CreateBeside(target, workName);
    if (!inner) return nullptr;
    workFiles.insert(workName);
    return std::make_unique<LimitedWriter>(std::move(inner), bytesLeft, this);
}

bool FailingFileSystem::KeepBeside(const std::string& target, std::string& keptName)
{
    if (StepFails()) return false;
    if (!DiskFileSystem().KeepBeside(target, keptName)) return false;
    workFiles.insert(keptName);
    return true;
}

bool FailingFileSystem::Replace(const std::string& from, const std::string& to)
{
    // Logged before the outcome is known, so refused replacements appear as well.
    log.push_back("replace " + to);
    if (failReplace || StepFails()) return Refused<bool>(refusalError);
    return DiskFileSystem().Replace(from, to);
}

void FailingFileSystem::Remove(const std::string& path)
{
    // After a kill, cleanup in destructors or handlers must neither delete files nor show up in
    // removed.
    if (dead) return;
    removed.insert(path);
    DiskFileSystem().Remove(path);
}

std::unique_ptr<OpenFile> FailingFileSystem::OpenForReading(const std::string& path)
{
    openedForReading.insert(path);
    if (cannotOpen.count(path)) return nullptr;
    return DiskFileSystem().OpenForReading(path);
}

std::unique_ptr<OpenFile> FailingFileSystem::OpenForUpdate(const std::string& path)
{
    openedForUpdate.insert(path);
    if (cannotOpen.count(path)) return nullptr;
    auto inner = DiskFileSystem().OpenForUpdate(path);
    if (!inner) return nullptr;
    return std::make_unique<LimitedOpenFile>(std::move(inner), bytesLeft, passingFault);
}

std::unique_ptr<FileLock> FailingFileSystem::Lock(const std::string& path, LockKind kind)
{
    auto inner = DiskFileSystem().Lock(path, kind);
    if (!inner) return nullptr;
    // Logged only once the lock is held, so a failed attempt leaves no entry.
    log.push_back((kind == LockKind::Shared ? "lock shared " : "lock exclusive ") + path);
    return std::make_unique<LoggedLock>(std::move(inner), log, path);
}

} // namespace tabulon
