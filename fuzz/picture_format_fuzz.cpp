// Feeds arbitrary bytes to the picture format recognition, the EPS section lookup and the PNG
// chunk walk: the readers of a clip-art file that run before any decoder.
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/picture/eps_file.h"
#include "core/picture/picture_format.h"
#include "core/picture/png_chunks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    (void)tabulon::RecognisePictureFormat(bytes);
    (void)tabulon::PngChunksComplete(bytes);
    if (const auto postscript = tabulon::EpsPostScript(bytes)) {
        // The section lies within the input.
        const uint8_t* begin = postscript->data();
        if (!postscript->empty() && (begin < data || begin + postscript->size() > data + size)) {
            __builtin_trap();
        }
    }
    return 0;
}
