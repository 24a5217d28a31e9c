// libFuzzer target: the checks an EPS picture passes before Ghostscript sees it: the DOS
// binary header and the PostScript section it names, and whether the PostScript is complete.
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/picture/eps_file.h"
#include "core/picture/picture_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    tabulon::RecognisePictureFormat(bytes);
    tabulon::LooksLikeDosEps(bytes);
    if (const auto postscript = tabulon::EpsPostScript(bytes)) {
        // The section lies within the file: reading all of it must stay there.
        volatile uint8_t sum = 0;
        for (const uint8_t b : *postscript) sum = uint8_t(sum + b);
        tabulon::EpsPostScriptComplete(*postscript);
    }
    return 0;
}
