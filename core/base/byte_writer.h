/*
 * Appends to a vector the caller owns, so each value lands after whatever that vector already
 * holds; the wider integers go through the 16-bit write.
 */
#pragma once
// Little-endian writing of fixed records into a growing byte buffer.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/base/real48.h"

namespace tabulon {

class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}

    void Bytes(const uint8_t* p, size_t n) { out_.insert(out_.end(), p, p + n); }
    void Zeros(size_t n) { out_.insert(out_.end(), n, 0); }
    void U8(uint8_t v) { out_.push_back(v); }
    void U16(uint16_t v) { out_.push_back(uint8_t(v)); out_.push_back(uint8_t(v >> 8)); }
    void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
    // Low half first: 0x11223344 goes out as 44 33 22 11.
    void U32(uint32_t v) { U16(uint16_t(v)); U16(uint16_t(v >> 16)); }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void Real(const Real48& r) { Bytes(r.Bytes().data(), 6); }
    size_t Size() const { return out_.size(); }

private:
    // Held by reference, so the vector must outlive the writer.
    std::vector<uint8_t>& out_;
};

} // namespace tabulon
