// Feeds arbitrary bytes to the layout loader. Whatever a file holds, loading must neither
// touch memory it does not own nor allocate without bound; and a layout it accepts must be
// written back as bytes that load again to the same bytes.
//
// Seeds: fuzz/corpus/layout_load/ (layouts the program wrote).
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/model/view_mapping.h"
#include "core/commands/layout_file.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"

using namespace tabulon;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ScriptedUi ui;
    TProgramState state(ui);
    ResetPageView(state.Document, state.PageWidth, state.PageHeight);
    if (!LoadLayoutFromBytes(state, std::span<const uint8_t>(data, size), "fuzz.lof")) return 0;

    const std::vector<uint8_t> saved = SerializeLayout(state.Settings, state.Document);
    ScriptedUi againUi;
    TProgramState again(againUi);
    ResetPageView(again.Document, again.PageWidth, again.PageHeight);
    if (!LoadLayoutFromBytes(again, saved, "saved.lof")) __builtin_trap();
    if (SerializeLayout(again.Settings, again.Document) != saved) __builtin_trap();
    return 0;
}
