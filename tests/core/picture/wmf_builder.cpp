/*
 * Builds metafile and bitmap bytes in memory, low byte first. Record appends to records_ and keeps
 * the largest record size in largest_. The header is written only when BytesWithoutEnd runs,
 * because its sizes depend on the records gathered so far; Bytes then adds the end record. Dib24
 * makes a bitmap that can be passed to Record as raw bytes, and WithPlaceableHeader wraps a
 * finished metafile.
 */
#include "wmf_builder.h"

namespace tabulon::wmf_test {

namespace {

void Put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, uint16_t(v));
    Put16(out, uint16_t(v >> 16));
}

} // namespace

uint16_t Low(uint32_t v) { return uint16_t(v); }
uint16_t High(uint32_t v) { return uint16_t(v >> 16); }

std::vector<uint16_t> TextWords(const std::string& text)
{
    std::vector<uint16_t> words;
    for (size_t i = 0; i < text.size(); i += 2) {
        // An odd last character gets a high byte of 0: "Odd" becomes 0x644F, 0x0064.
        const uint8_t lo = uint8_t(text[i]), hi = i + 1 < text.size() ? uint8_t(text[i + 1]) : 0;
        words.push_back(uint16_t(lo | hi << 8));
    }
    return words;
}

WmfBuilder& WmfBuilder::Record(uint16_t function, std::initializer_list<int> words)
{
    std::vector<uint16_t> w;
    for (int v : words) w.push_back(uint16_t(v));
    return Record(function, w);
}

WmfBuilder& WmfBuilder::Record(uint16_t function, const std::vector<uint16_t>& words)
{
    return Record(function, words, {});
}

WmfBuilder& WmfBuilder::Record(uint16_t function, const std::vector<uint16_t>& words, const std::vector<uint8_t>& bytes)
{
    // Counted in words: two for the size itself, one for the function, then the parameters and the
    // bytes rounded up. Four parameters and 5 bytes give 3 + 4 + 3 = 10.
    const uint32_t size = uint32_t(3 + words.size() + (bytes.size() + 1) / 2);
    Put32(records_, size);
    Put16(records_, function);
    for (uint16_t w : words) Put16(records_, w);
    records_.insert(records_.end(), bytes.begin(), bytes.end());
    if (bytes.size() % 2) records_.push_back(0);
    if (size > largest_) largest_ = size;
    return *this;
}

std::vector<uint8_t> WmfBuilder::BytesWithoutEnd() const
{
    std::vector<uint8_t> out;
    Put16(out, 1);       // in memory
    Put16(out, 9);       // header words
    Put16(out, 0x0300);  // version
    // The 3 is the end record, counted even when the caller leaves it off. One record of 7 words
    // gives 9 + 7 + 3 = 19.
    Put32(out, uint32_t(9 + records_.size() / 2 + 3));
    Put16(out, objects_);
    Put32(out, largest_);
    Put16(out, 0);
    out.insert(out.end(), records_.begin(), records_.end());
    return out;
}

std::vector<uint8_t> WmfBuilder::Bytes() const
{
    std::vector<uint8_t> out = BytesWithoutEnd();
    Put32(out, 3);
    Put16(out, 0);
    return out;
}

std::vector<uint8_t> Dib24(const std::vector<std::vector<uint32_t>>& rowsTopFirst, int32_t declaredHeight)
{
    const uint32_t width = rowsTopFirst.empty() ? 0 : uint32_t(rowsTopFirst[0].size());
    std::vector<uint8_t> out;
    Put32(out, 40);
    Put32(out, width);
    Put32(out, uint32_t(declaredHeight ? declaredHeight : int32_t(rowsTopFirst.size())));
    Put16(out, 1);   // planes
    Put16(out, 24);  // bits
    for (int i = 0; i < 6; ++i) Put32(out, 0);  // BI_RGB, sizes, resolution, colours
    for (auto row = rowsTopFirst.rbegin(); row != rowsTopFirst.rend(); ++row) {
        for (uint32_t rgb : *row) out.insert(out.end(), {uint8_t(rgb), uint8_t(rgb >> 8), uint8_t(rgb >> 16)});
        // Three pixels take 9 bytes and get 3 more. The outer % 4 keeps a row that already fits,
        // such as 4 pixels in 12 bytes, from gaining 4.
        out.resize(out.size() + (4 - width * 3 % 4) % 4, 0);
    }
    return out;
}

std::vector<uint8_t> WithPlaceableHeader(const std::vector<uint8_t>& metafile, int16_t left, int16_t top,
                                         int16_t right, int16_t bottom, uint16_t unitsPerInch, uint32_t key)
{
    std::vector<uint8_t> out;
    Put32(out, key);
    Put16(out, 0);
    Put16(out, uint16_t(left));
    Put16(out, uint16_t(top));
    Put16(out, uint16_t(right));
    Put16(out, uint16_t(bottom));
    Put16(out, unitsPerInch);
    Put32(out, 0);
    uint16_t sum = 0;
    // Runs before the sum itself is appended, so it covers just the 20 bytes written above.
    for (size_t i = 0; i < out.size(); i += 2) sum ^= uint16_t(out[i] | out[i + 1] << 8);
    Put16(out, sum);
    out.insert(out.end(), metafile.begin(), metafile.end());
    return out;
}

} // namespace tabulon::wmf_test
