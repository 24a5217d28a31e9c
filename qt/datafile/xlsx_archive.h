#pragma once
// The parts of a zip archive in memory, read through libzip (in its module, tabulon-zip.so:
// qt/modules/loadable_module.h). A part is refused rather than inflated past a size limit, so
// a small hostile archive cannot fill memory.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include <QIODevice>

namespace tabulon {

class XlsxArchive {
public:
    static constexpr size_t kMaxPartBytes = size_t(256) << 20;

    XlsxArchive() = default;
    XlsxArchive(const XlsxArchive&) = delete;
    XlsxArchive& operator=(const XlsxArchive&) = delete;
    ~XlsxArchive();

    bool Open(std::span<const uint8_t> bytes);
    // The part's bytes, or nothing when it is missing, damaged or too large.
    std::optional<std::string> Part(const std::string& name) const;
    // The part read as it is inflated, for a part too large to hold (a worksheet of
    // millions of rows): a sequential device, open, that fails a read past the same size
    // limit or on damage (Failed() then says so). Nothing when the part is missing.
    class PartStream;
    std::unique_ptr<PartStream> Stream(const std::string& name) const;

private:
    void* archive_ = nullptr;
};

class XlsxArchive::PartStream : public QIODevice {
public:
    PartStream(void* part, uint64_t declaredSize);
    ~PartStream() override;
    bool isSequential() const override { return true; }
    // The size the archive's directory claims: for telling progress only.
    uint64_t DeclaredSize() const { return declaredSize_; }
    bool Failed() const { return failed_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    void* part_;
    uint64_t declaredSize_;
    uint64_t delivered_ = 0;
    bool failed_ = false;
};

} // namespace tabulon
