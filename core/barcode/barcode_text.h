#pragma once
// The human-readable text of a bar code in fixed storage, so that encoding a symbol on every
// redraw allocates nothing. Holds the data as typed plus the check and start/stop characters.
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "core/model/object_params.h"

namespace tabulon {

class TBarCodeText {
public:
    // 16 data bytes (a full field has no terminator), a check character, a start and a stop
    // character, with room to spare.
    static constexpr size_t kCapacity = 24;

    void Clear() { length_ = 0; }
    // Characters past the capacity are dropped.
    void Append(char c)
    {
        if (length_ < kCapacity) chars_[length_++] = c;
    }
    void Append(std::string_view s)
    {
        for (char c : s) Append(c);
    }
    size_t Length() const { return length_; }
    char operator[](size_t i) const { return chars_[i]; }
    std::string_view View() const { return {chars_.data(), length_}; }

private:
    std::array<char, kCapacity> chars_{};
    size_t length_ = 0;
};

// The text of a fixed field up to its terminator (or the field's end), without copying it.
template <size_t N>
std::string_view FieldView(const FixedField<N>& field)
{
    const void* zero = std::memchr(field.bytes.data(), 0, N);
    const size_t n =
        zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - field.bytes.data()) : N;
    return {reinterpret_cast<const char*>(field.bytes.data()), n};
}

// The data text of a parameter block.
inline std::string_view BarCodeData(const TBarCodeParams& params) { return FieldView(params.Data); }

} // namespace tabulon
