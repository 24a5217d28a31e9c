#include "core/picture/eps_file.h"

#include "core/base/byte_reader.h"

namespace tabulon {

bool LooksLikeDosEps(std::span<const uint8_t> bytes)
{
    return bytes.size() >= 4 && bytes[0] == 0xC5 && bytes[1] == 0xD0 && bytes[2] == 0xD3 &&
           bytes[3] == 0xC6;
}

std::optional<std::span<const uint8_t>> EpsPostScript(std::span<const uint8_t> bytes)
{
    if (!LooksLikeDosEps(bytes)) return bytes;
    if (bytes.size() < kDosEpsHeaderSize) return std::nullopt;
    const uint64_t offset = PeekU32(bytes.data() + 4);
    const uint64_t length = PeekU32(bytes.data() + 8);
    if (length == 0 || offset < kDosEpsHeaderSize || offset + length > bytes.size()) return std::nullopt;
    return bytes.subspan(size_t(offset), size_t(length));
}

} // namespace tabulon
