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

} // namespace tabulon
