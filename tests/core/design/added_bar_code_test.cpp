// A bar code of an added symbology as the design window makes, draws, edits, saves and
// reads it back: its Symbology byte and its options in the ratio text go every way.
#include <gtest/gtest.h>

#include "core/barcode/added_symbologies.h"
#include "core/barcode/symbol_options.h"
#include "core/commands/layout_file.h"
#include "core/commands/text_object_edit.h"
#include "design_fixture.h"
#include "support/temp_dir.h"

namespace tabulon::testing {
namespace {

using namespace design;

using AddedBarCode = DesignFixture;

size_t Filled(const RecordingSurface& s) { return s.Calls("Rectangle ").size() + s.Calls("Polygon ").size(); }

TEST_F(AddedBarCode, MadeDrawnEditedSavedAndReadBackWithItsSymbologyAndOptions)
{
    Tool(cmBarCodeTool);
    ScriptedUi::BarCodeChoice qr;
    qr.params = state.Dialogs.BarCodeForm;
    qr.params.Data.SetText("HELLO WORLD");
    WriteSymbolOptions(qr.params, {3, 5});  // Q, version 5: 37 x 37 modules
    qr.symbology = kSymQrCode;
    ui.barCodes.push_back(qr);
    canvas.log.clear();
    Click({96, 192});
    ASSERT_EQ(doc.Objects.Count(), 1u);
    TLabelObject& o = Object(0);
    EXPECT_EQ(o.Rec.Symbology, kSymQrCode);
    EXPECT_EQ(ReadBarCodeParams(o.Data).Ratio.Text(), "Q5");
    // Drawn at once, and its room is the square symbol's.
    EXPECT_GT(Filled(canvas), 37u);
    const RealRect b = Bounds(0);
    EXPECT_NEAR(b.x2 - b.x1, b.y2 - b.y1, 30);

    // The next new bar code opens on the symbology last used, not on Code 39 with "Q5" for
    // its ratio.
    Tool(cmBarCodeTool);
    ui.barCodes.push_back(std::nullopt);
    Click({300, 300});
    ASSERT_EQ(ui.barCodeRequests.size(), 2u);
    EXPECT_EQ(ui.barCodeRequests[1].symbology, kSymQrCode);

    fixtures::TempDir dir;
    const std::string path = dir.File("QR.LOF");
    ASSERT_TRUE(SaveLayout(state, path));
    ScriptedUi otherUi;
    TProgramState other(otherUi);
    ASSERT_TRUE(LoadLayout(other, path));
    ASSERT_EQ(other.Document.Objects.Count(), 1u);
    TLabelObject& loaded = other.Document.Objects.At(0);
    EXPECT_EQ(loaded.Rec.Symbology, kSymQrCode);
    EXPECT_EQ(loaded.Data, o.Data);

    // Editing opens the dialog on its symbology and options; DataMatrix replaces them.
    loaded.Rec.Flags |= kSelectedFlag;
    ScriptedUi::BarCodeChoice dm;
    dm.params = ReadBarCodeParams(loaded.Data);
    WriteSymbolOptions(dm.params, {0, 6});  // 20 x 20
    dm.symbology = kSymDataMatrix;
    otherUi.barCodes.push_back(dm);
    EXPECT_TRUE(EditSelectedObjects(other, {10, 10}));
    ASSERT_EQ(otherUi.barCodeRequests.size(), 1u);
    EXPECT_EQ(otherUi.barCodeRequests[0].symbology, kSymQrCode);
    EXPECT_EQ(ReadSymbolOptions(otherUi.barCodeRequests[0].params), (TSymbolOptions{3, 5}));
    EXPECT_EQ(loaded.Rec.Symbology, kSymDataMatrix);
    ASSERT_TRUE(SaveLayout(other, path));
    TProgramState third(otherUi);
    ASSERT_TRUE(LoadLayout(third, path));
    EXPECT_EQ(third.Document.Objects.At(0).Rec.Symbology, kSymDataMatrix);
    EXPECT_EQ(ReadBarCodeParams(third.Document.Objects.At(0).Data).Ratio.Text(), "A6");
}

} // namespace
} // namespace tabulon::testing
