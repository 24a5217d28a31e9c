#include "support/failing_file_system.h"

namespace tabulon {

namespace {

class LimitedWriter : public FileWriter {
public:
    LimitedWriter(std::unique_ptr<FileWriter> inner, size_t& left) : inner_(std::move(inner)), left_(left) {}

    bool Write(const uint8_t* data, size_t n) override
    {
        const size_t fits = n < left_ ? n : left_;
        left_ -= fits;
        const bool ok = inner_->Write(data, fits);
        return ok && fits == n;
    }
    bool Close() override { return inner_->Close(); }

private:
    std::unique_ptr<FileWriter> inner_;
    size_t& left_;
};

class LimitedOpenFile : public OpenFile {
public:
    LimitedOpenFile(std::unique_ptr<OpenFile> inner, size_t& left) : inner_(std::move(inner)), left_(left) {}

    size_t Read(uint8_t* data, size_t n) override { return inner_->Read(data, n); }
    bool ReadFailed() const override { return inner_->ReadFailed(); }
    bool Write(const uint8_t* data, size_t n) override
    {
        const size_t fits = n < left_ ? n : left_;
        left_ -= fits;
        const bool ok = inner_->Write(data, fits);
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
};

} // namespace

bool FailingFileSystem::ReadAll(const std::string& path, std::vector<uint8_t>& out)
{
    return DiskFileSystem().ReadAll(path, out);
}

std::unique_ptr<FileWriter> FailingFileSystem::Create(const std::string& path)
{
    created.insert(path);
    if (cannotCreate.count(path)) return nullptr;
    auto inner = DiskFileSystem().Create(path);
    if (!inner) return nullptr;
    return std::make_unique<LimitedWriter>(std::move(inner), bytesLeft);
}

bool FailingFileSystem::Replace(const std::string& from, const std::string& to)
{
    if (failReplace) return false;
    return DiskFileSystem().Replace(from, to);
}

void FailingFileSystem::Remove(const std::string& path)
{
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
    return std::make_unique<LimitedOpenFile>(std::move(inner), bytesLeft);
}

} // namespace tabulon
