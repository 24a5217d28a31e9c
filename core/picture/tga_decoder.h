#pragma once
// Truevision TGA pictures: colour-mapped (8 or 16-bit indices into a 15, 16, 24 or 32-bit
// colour map), true colour (15, 16, 24 and 32-bit) and grey (8-bit, or 16-bit grey with
// alpha), uncompressed or run-length encoded, stored from any of the four corners.
#include <cstdint>
#include <span>

#include "core/picture/decode_result.h"

namespace tabulon {

// True when the bytes start with a consistent TGA header. The format has no signature, so
// this is weaker than the other formats' tests and a dispatcher asks it last.
bool LooksLikeTga(std::span<const uint8_t> bytes);

DecodeResult DecodeTga(std::span<const uint8_t> bytes);

} // namespace tabulon
