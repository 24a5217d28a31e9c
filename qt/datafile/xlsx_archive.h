#pragma once
// The parts of a zip archive in memory, read through libzip (in its module, tabulon-zip.so:
// qt/modules/loadable_module.h). A part is refused rather than inflated past a size limit, so
// a small hostile archive cannot fill memory.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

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

private:
    void* archive_ = nullptr;
};

} // namespace tabulon
