#pragma once
// GEM bit images (".IMG"): monochrome pictures, and colour pictures of 1 to 8 planes with the
// palette of the extended "XIMG" header (RGB colour model).
#include <cstdint>
#include <span>

#include "core/picture/decode_result.h"

namespace tabulon {

// True when the bytes start with a GEM image header: version 1 to 3, a header of at least
// eight words that fits the file (and, without the XIMG mark, of at most 64), 1 to 32 planes
// and a non-empty extent.
bool LooksLikeGemImg(std::span<const uint8_t> bytes);

DecodeResult DecodeGemImg(std::span<const uint8_t> bytes);

} // namespace tabulon
