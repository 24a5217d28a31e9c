// WordPerfect Graphics pictures through libwpg and their SVG, decoded as the image library
// decodes clip art and drawn when accepted.
#include <cstddef>
#include <cstdint>

#include "gui_application.h"
#include "picture_draw.h"

using namespace tabulon;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::StartGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::DecodeAndDraw({data, size}, {PictureFormat::Wpg});
    return 0;
}
