#pragma once
// Little-endian reading of fixed records from a byte buffer. Reading past the end yields
// zero bytes and marks the reader short, which is how the file formats treat a truncated
// record: the missing bytes keep their zero-filled values.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "core/base/real48.h"

namespace tabulon {

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

    size_t Position() const { return pos_; }
    size_t Remaining() const { return pos_ < data_.size() ? data_.size() - pos_ : 0; }
    bool Short() const { return short_; }
    void Seek(size_t pos) { pos_ = pos; }
    void Skip(size_t n) { pos_ += n; if (pos_ > data_.size()) short_ = true; }

    void Bytes(uint8_t* out, size_t n)
    {
        const size_t have = Remaining() < n ? Remaining() : n;
        if (have) std::memcpy(out, data_.data() + pos_, have);
        if (have < n) {
            std::memset(out + have, 0, n - have);
            short_ = true;
        }
        pos_ += n;
    }
    uint8_t U8() { uint8_t b[1]; Bytes(b, 1); return b[0]; }
    uint16_t U16() { uint8_t b[2]; Bytes(b, 2); return uint16_t(b[0] | b[1] << 8); }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    uint32_t U32()
    {
        uint8_t b[4];
        Bytes(b, 4);
        return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    Real48 Real() { uint8_t b[6]; Bytes(b, 6); return Real48::FromBytes(b); }

private:
    std::span<const uint8_t> data_;
    size_t pos_ = 0;
    bool short_ = false;
};

// Single-value reads at an offset of a fixed block, for the data blocks kept as raw bytes.
inline uint16_t PeekU16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
inline int16_t PeekI16(const uint8_t* p) { return static_cast<int16_t>(PeekU16(p)); }
inline uint32_t PeekU32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline int32_t PeekI32(const uint8_t* p) { return static_cast<int32_t>(PeekU32(p)); }
inline void PokeU16(uint8_t* p, uint16_t v) { p[0] = uint8_t(v); p[1] = uint8_t(v >> 8); }
inline void PokeU32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v); p[1] = uint8_t(v >> 8); p[2] = uint8_t(v >> 16); p[3] = uint8_t(v >> 24);
}

} // namespace tabulon
