// Feeds arbitrary bytes to the TGA decoder and its content test.
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/picture/tga_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    (void)tabulon::LooksLikeTga(bytes);
    const tabulon::DecodeResult r = tabulon::DecodeTga(bytes);
    if (r.Ok() && r.image.argb.size() != size_t(r.image.width) * size_t(r.image.height)) __builtin_trap();
    return 0;
}
