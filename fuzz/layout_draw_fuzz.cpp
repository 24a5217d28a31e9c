// A layout from arbitrary bytes, loaded, and when the loader accepts it drawn as the command
// line renders it: onto the tests' recording surface at print resolution and onto a small
// image through the Qt surface, with a record whose fields hold text, as a page of labels of
// a few records, and once more on the canvas. A file the loader takes must be one that draws: no memory
// fault, no unbounded allocation, no endless loop in any object's drawing.
//
// Seeds: fuzz/corpus/layout_draw/ (layouts the program wrote, one object of each kind).
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "core/commands/layout_file.h"
#include "core/model/view_mapping.h"
#include "core/print/layout_picture.h"
#include "core/print/page_composition.h"
#include "core/print/record_source.h"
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

// A few records of three text fields in memory, for a whole page of labels.
class SampleRecords : public RecordSource {
public:
    SampleRecords()
    {
        layout_.FieldCount = 3;
        for (int k = 0; k < 3; ++k) layout_.Fields[size_t(k)].Length = 20;
        layout_.RecordLength = 4 + 60;
        layout_.RecordCount = 5;
        layout_.FileBytes = layout_.RecordCount * layout_.RecordLength;
    }
    int32_t RecordCount() const override { return layout_.RecordCount; }
    const TDbLayout& Layout() const override { return layout_; }
    bool Read(TRecordBuffer& buffer, int32_t& index, int step, bool filterOn, const RecordFilter& matches) override
    {
        for (;;) {
            buffer.fill(0);
            if (index < 0 || index >= layout_.RecordCount) return true;
            buffer[0] = uint8_t(index + 1);
            for (int k = 0; k < 3; ++k) {
                const std::string text = "Record " + std::to_string(index) + " field " + std::to_string(k);
                std::copy(text.begin(), text.end(), buffer.begin() + 4 + 20 * k);
            }
            if (!filterOn || !matches || matches(layout_, buffer) || step == 0) return true;
            index += step;
        }
    }

private:
    TDbLayout layout_;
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

    // A page of labels on the default stock, as print composes it.
    SampleRecords records;
    RecordingSurface page;
    TComposeOptions compose;
    (void)ComposePage(state, records, page, {0, 0, 850, 1100}, 1, compose);
    if (page.Calls("Save").size() != page.Calls("Restore").size()) __builtin_trap();

    RecordingSurface canvas;
    DrawObjects(canvas, state.Document, kModeCanvas, -1, RenderContextFor(state, nullptr));
    if (canvas.Calls("Save").size() != canvas.Calls("Restore").size()) __builtin_trap();
    return 0;
}
