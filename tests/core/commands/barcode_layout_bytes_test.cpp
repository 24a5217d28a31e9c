// Bar codes of any Symbology byte, the added ones and numbers no symbology has, travel
// through a layout file's load and save with every byte kept.
#include <gtest/gtest.h>

#include "core/commands/layout_file.h"
#include "core/model/object_params.h"
#include "core/model/view_mapping.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/layout_fixtures.h"

namespace tabulon {
namespace {

TEST(BarCodeLayoutBytes, EverySymbologyByteSurvivesLoadAndSave)
{
    for (const uint8_t symbology : {0, 3, 4, 15, 16, 17, 200, 255}) {
        SCOPED_TRACE(int(symbology));
        ScriptedUi ui;
        TProgramState source(ui);
        ResetPageView(source.Document, 8.5, 11.0);
        TBarCodeParams p;
        p.Data.SetText("{1}");
        p.Ratio.SetText("Q7");
        TLabelObject& o = fixtures::AddBlock(source.Document, okBarCode, {100, 900, 800, 950},
                                             WriteBarCodeParams(p));
        o.Rec.Symbology = symbology;
        LayoutSettings header = source.Settings;
        const std::vector<uint8_t> bytes = SerializeLayout(header, source.Document);

        TProgramState loaded(ui);
        ResetPageView(loaded.Document, 8.5, 11.0);
        ASSERT_TRUE(LoadLayoutFromBytes(loaded, bytes, "in.lof"));
        ASSERT_EQ(loaded.Document.Objects.Count(), 1u);
        EXPECT_EQ(loaded.Document.Objects.At(0).Rec.Symbology, symbology);
        LayoutSettings again = loaded.Settings;
        EXPECT_EQ(SerializeLayout(again, loaded.Document), bytes);
    }
}

} // namespace
} // namespace tabulon
