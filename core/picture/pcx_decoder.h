#pragma once
// ZSoft PCX pictures: 1-bit planes (2, 4, 8 or 16 colours), packed 1, 2 and 4-bit pixels,
// 8-bit pixels with the 256-colour palette at the end of the file, and 8-bit planes for
// 24-bit RGB (3 planes) or RGB with alpha (4 planes); run-length encoded or raw.
#include <cstdint>
#include <span>

#include "core/picture/decode_result.h"

namespace tabulon {

// True when the bytes start with a PCX header: the 0x0A mark, a known version and encoding,
// a valid pixel depth and an extent whose corners are in order.
bool LooksLikePcx(std::span<const uint8_t> bytes);

DecodeResult DecodePcx(std::span<const uint8_t> bytes);

} // namespace tabulon
