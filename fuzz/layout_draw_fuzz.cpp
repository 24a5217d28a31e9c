// A layout from arbitrary bytes, loaded, and when the loader accepts it drawn as the command
// line renders it: onto the tests' recording surface at print resolution and onto a small
// image through the Qt surface, with a record whose fields hold text, and once more on the
// canvas with its outlines. A file the loader takes must be one that draws: no memory
// fault, no unbounded allocation, no endless loop in any object's drawing.
//
// Seeds: fuzz/corpus/layout_draw/ (layouts the program wrote, one object of each kind).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/commands/layout_file.h"
#include "core/model/view_mapping.h"
#include "core/print/layout_picture.h"
#include "core/program/program_render_context.h"
#include "core/program/program_state.h"
#include "core/render/renderer.h"
#include "core/render/style_drawing.h"
#include "core/ui/scripted_ui.h"
#include "gui_application.h"
#include "qt/surface/image_surface.h"
#include "support/recording_surface.h"

using namespace tabulon;

namespace {

class SilentUi : public ScriptedUi {
public:
    void ConsoleLine(std::string_view) override {}
};

// Field k holds a name and a number, as an address list would.
class SampleRecord : public RecordAccess {
public:
    std::string FieldText(int k) const override
    {
        return k < 0 || k > 20 ? std::string() : "Field " + std::to_string(k + 1) + " 12345";
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::StartGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SilentUi ui;
    TProgramState state(ui);
    ResetPageView(state.Document, state.PageWidth, state.PageHeight);
    if (!LoadLayoutFromBytes(state, std::span<const uint8_t>(data, size), "fuzz.lof")) return 0;
    const SampleRecord record;

    RecordingSurface recording;
    DrawLayoutPicture(recording, state, 300, &record);
    if (recording.Calls("Save").size() != recording.Calls("Restore").size()) __builtin_trap();
    for (const TRasterImage& image : recording.rasters) {
        if (image.argb.size() != size_t(image.width) * size_t(image.height)) __builtin_trap();
    }

    // The whole page at 20 dpi: an image small enough for many runs a second.
    const TPictureSize pictureSize = LayoutPictureSize(state, 20);
    ImageSurface picture(pictureSize.Width, pictureSize.Height, 20);
    DrawLayoutPicture(picture.surface, state, 20, &record);
    picture.surface.End();

    RecordingSurface canvas;
    DrawObjects(canvas, state.Document, kModeCanvas, -1, RenderContextFor(state, nullptr));
    if (canvas.Calls("Save").size() != canvas.Calls("Restore").size()) __builtin_trap();
    return 0;
}
