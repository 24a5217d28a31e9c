#include "core/database/text_line_reader_encoding.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "core/base/cp1252.h"

namespace tabulon {

namespace {

// The length a lead byte announces, or 0 for a byte no sequence starts with.
size_t SequenceLength(uint8_t lead)
{
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

// The length of the well-formed sequence at the start of bytes, 0 when it is malformed, or
// the negative of the bytes still missing when it is cut short by the end of bytes.
int WellFormedLength(std::span<const uint8_t> bytes)
{
    const size_t len = SequenceLength(bytes[0]);
    if (len == 0) return 0;
    if (len == 1) return 1;
    char32_t c = bytes[0] & (0x7F >> len);
    const size_t have = bytes.size() < len ? bytes.size() : len;
    for (size_t k = 1; k < have; ++k) {
        if ((bytes[k] & 0xC0) != 0x80) return 0;
        c = (c << 6) | (bytes[k] & 0x3F);
    }
    if (have < len) return -static_cast<int>(len - have);
    static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return static_cast<int>(len);
}

} // namespace

bool StartsWithByteOrderMark(std::span<const uint8_t> bytes)
{
    return bytes.size() >= 3 && bytes[0] == kUtf8ByteOrderMark[0] &&
           bytes[1] == kUtf8ByteOrderMark[1] && bytes[2] == kUtf8ByteOrderMark[2];
}

void Utf8Checker::Add(std::span<const uint8_t> bytes)
{
    if (!valid_) return;
    size_t i = 0;
    // Finish a sequence the previous piece left open.
    while (pendingLength_ > 0 && i < bytes.size()) {
        if (pendingLength_ >= sizeof pending_) {  // cannot happen: a sequence ends by 4
            valid_ = false;
            return;
        }
        pending_[pendingLength_++] = bytes[i++];
        const int len = WellFormedLength({pending_, pendingLength_});
        if (len == 0) {
            valid_ = false;
            return;
        }
        if (len > 0) pendingLength_ = 0;
    }
    while (i < bytes.size()) {
        // Text is mostly ASCII: eight bytes at a time while none has its top bit set.
        while (i + 8 <= bytes.size()) {
            uint64_t word;
            std::memcpy(&word, bytes.data() + i, 8);
            if (word & 0x8080808080808080ull) break;
            i += 8;
        }
        if (i >= bytes.size()) break;
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        const int len = WellFormedLength(bytes.subspan(i));
        if (len == 0) {
            valid_ = false;
            return;
        }
        if (len < 0) {
            // Cut short by the end of bytes, so fewer than 4 are left.
            pendingLength_ = std::min(bytes.size() - i, sizeof pending_ - 1);
            for (size_t k = 0; k < pendingLength_; ++k) pending_[k] = bytes[i + k];
            return;
        }
        i += static_cast<size_t>(len);
    }
}

TextEncoding DetectTextEncoding(std::span<const uint8_t> bytes)
{
    if (StartsWithByteOrderMark(bytes)) return TextEncoding::Utf8;
    Utf8Checker checker;
    checker.Add(bytes);
    return checker.Valid() ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

TextEncoding DetectTextEncoding(OpenFile& file, uint64_t start)
{
    uint8_t block[65536];
    Utf8Checker checker;
    bool first = true;
    bool bom = false;
    size_t n;
    while ((n = file.Read(block, sizeof block)) > 0) {
        if (first) bom = StartsWithByteOrderMark({block, n});
        first = false;
        if (bom) break;
        checker.Add({block, n});
        if (checker.Malformed()) break;  // one malformed sequence settles it
    }
    const bool readError = file.ReadFailed();
    file.Seek(start);
    if (bom) return TextEncoding::Utf8;
    return !readError && checker.Valid() ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

TDecodedChar DecodeUtf8Char(std::span<const uint8_t> bytes)
{
    TDecodedChar d;
    if (bytes[0] < 0x80) {
        d.code = bytes[0];
        return d;
    }
    const int len = WellFormedLength(bytes);
    if (len <= 0) {
        d.code = '?';
        d.storable = false;
        return d;
    }
    size_t replaced = 0;
    const std::string code = Utf8ToCp1252(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), static_cast<size_t>(len)),
        &replaced);
    d.length = static_cast<uint8_t>(len);
    d.code = static_cast<uint8_t>(code.empty() ? '?' : code[0]);
    d.storable = replaced == 0;
    return d;
}

} // namespace tabulon
