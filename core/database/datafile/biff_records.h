#pragma once
// The record structure of the Excel 5 to 2003 workbook stream: a sequence of records, each a
// 16-bit id, a 16-bit length and that many bytes; a record too long for one is carried on in
// CONTINUE records, and the strings inside it are split at those boundaries.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tabulon {

namespace biff {
constexpr uint16_t kFormula = 0x0006;
constexpr uint16_t kEof = 0x000A;
constexpr uint16_t kDateMode = 0x0022;
constexpr uint16_t kFilePass = 0x002F;
constexpr uint16_t kContinue = 0x003C;
constexpr uint16_t kCodePage = 0x0042;
constexpr uint16_t kDefColWidth = 0x0055;
constexpr uint16_t kColInfo = 0x007D;
constexpr uint16_t kBoundSheet = 0x0085;
constexpr uint16_t kStandardWidth = 0x0099;
constexpr uint16_t kMulRk = 0x00BD;
constexpr uint16_t kRString = 0x00D6;
constexpr uint16_t kXf = 0x00E0;
constexpr uint16_t kSst = 0x00FC;
constexpr uint16_t kLabelSst = 0x00FD;
constexpr uint16_t kDimensions = 0x0200;
constexpr uint16_t kNumber = 0x0203;
constexpr uint16_t kLabel = 0x0204;
constexpr uint16_t kBoolErr = 0x0205;
constexpr uint16_t kString = 0x0207;
constexpr uint16_t kRk = 0x027E;
constexpr uint16_t kFormat = 0x041E;
constexpr uint16_t kBof = 0x0809;
} // namespace biff

struct BiffRecord {
    uint16_t id = 0;
    std::span<const uint8_t> data;
    // The bodies of the CONTINUE records that follow it.
    std::vector<std::span<const uint8_t>> continued;
};

class BiffRecordStream {
public:
    explicit BiffRecordStream(std::span<const uint8_t> stream) : stream_(stream) {}

    // The record at the current position with its CONTINUE records; false at the end of the
    // stream or at a record whose length runs past it.
    bool Next(BiffRecord& record);
    size_t Position() const { return pos_; }
    size_t Size() const { return stream_.size(); }
    void Seek(size_t pos) { pos_ = pos; }

private:
    std::span<const uint8_t> stream_;
    size_t pos_ = 0;
};

// Reads across the pieces of a continued record. At the start of every piece after the first,
// the characters of a string that was split there go on with a fresh option byte that says
// whether they are 8-bit or 16-bit.
class ContinuedReader {
public:
    explicit ContinuedReader(const BiffRecord& record);

    bool AtEnd() const;
    bool Failed() const { return failed_; }
    uint8_t U8();
    uint16_t U16();
    uint32_t U32();
    void Skip(uint64_t n);
    // count characters; wide says how the first of them are stored. Empty and Failed() when
    // the record ends first.
    std::u16string Chars(size_t count, bool wide);

private:
    bool NextPiece();

    std::vector<std::span<const uint8_t>> pieces_;
    size_t piece_ = 0;
    size_t pos_ = 0;
    bool failed_ = false;
};

} // namespace tabulon
