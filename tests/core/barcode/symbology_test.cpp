/*
 * Checks the rules that tie a symbology to its dialog settings, to its radio button flags and to
 * the admission of new data. The first two tests work on parameter blocks and program state
 * directly; the last builds blocks with the shared Params helper and reads refusals back from a
 * scripted user interface.
 */
#include "core/barcode/symbology.h"

#include <gtest/gtest.h>

#include "core/commands/barcode_creation.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "tests/core/barcode/barcode_test_support.h"

namespace tabulon {
namespace {

TEST(SymbologySettings, WhichBoxesEachSymbologyShowsAndUses)
{
    // check digit (show, use), start/stop, X and Y scale, ratio.
    struct Row { uint8_t symbology; TSymbologySettings settings; const char* name; } rows[] = {
        {kSymCode39, {true, true, true, true, true, true, true, false}, "Code 39: fixed ratio"},
        {kSymUpcA, {false, false, false, false, true, true, false, false}, "UPC-A"},
        {kSymInterleaved2of5, {true, true, false, false, true, true, true, true}, "I 2/5"},
        {kSymPostnet, {false, false, false, false, false, false, false, false}, "POSTNET"},
    };
    // The rows are filled by position and compared as a whole, so reordering the boolean fields
    // would still compile but shift every flag's meaning.
    for (const auto& r : rows) EXPECT_EQ(SymbologySettings(r.symbology), r.settings) << r.name;
}

TEST(SymbologySettings, SelectedRadioButtonIsTheSymbologyNumber)
{
    TBarCodeParams p;
    EXPECT_EQ(SelectedSymbology(p), kSymCode39) << "none selected";
    for (TSymbology s : {kSymCode39, kSymUpcA, kSymInterleaved2of5, kSymPostnet}) {
        SelectSymbology(p, s);
        EXPECT_EQ(SelectedSymbology(p), s);
        // The same block is reused for each symbology, so selecting must also clear the previous
        // flag; otherwise the sum would be 2 on the second pass.
        EXPECT_EQ(p.Code39 + p.UpcA + p.I2of5 + p.Postnet, 1);
    }
    ScriptedUi ui;
    TProgramState state(ui);
    EXPECT_EQ(SelectedSymbology(state.Dialogs.BarCodeForm), kSymCode39) << "the dialog starts on Code 39";
}

TEST(AdmitNewBarCode, UpcANeedsElevenCharacters)
{
    struct Row { const char* data; TSymbology symbology; bool admitted; bool message; } rows[] = {
        {"03600029145", kSymUpcA, true, false},
        {"0360002914", kSymUpcA, false, true},
        {"036000291452", kSymUpcA, false, true},
        {"0360002914A", kSymUpcA, true, false},  // eleven characters, not digits, are enough
        {"", kSymUpcA, false, false},            // empty data creates nothing, silently
        {"", kSymCode39, false, false},
        {"ABC", kSymCode39, true, false},
        {"1", kSymInterleaved2of5, true, false},
        {"12345", kSymPostnet, true, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.data);
        // A new interface per row keeps an earlier row's message out of the count.
        ScriptedUi ui;
        EXPECT_EQ(AdmitNewBarCode(testing::Params(r.data, r.symbology), ui), r.admitted) << r.data;
        // Stops the test on a wrong count, since messages[0] is read below.
        ASSERT_EQ(ui.messages.size(), r.message ? 1u : 0u) << r.data;
        if (!r.message) continue;
        EXPECT_EQ(ui.messages[0].text, "Needs 11 digits");
        // The match is exact, including the two spaces before "bar".
        EXPECT_EQ(ui.messages[0].caption, "UPC A  bar code");
        EXPECT_EQ(ui.messages[0].buttons, MbButtons::Ok);
        EXPECT_EQ(ui.messages[0].icon, MbIcon::Stop);
    }
}

} // namespace
} // namespace tabulon
