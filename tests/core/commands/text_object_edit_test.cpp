/*
 * Runs the font command and the editing of selected objects on a program state whose dialogs are
 * scripted. A test queues the answers the user would give in ui, one queue for each kind of
 * dialog, calls ApplyFontToSelection or EditSelectedObjects, and then compares the requests the
 * dialogs recorded with the objects, the style list and the working blocks in state.Dialogs. The
 * queues must be filled before the call, in the order the objects will ask. The fixture starts
 * with styles 0 and 1, so a style made by a command shows up as index 2.
 */
#include "core/commands/text_object_edit.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "core/base/fixed_text.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/strict_ui.h"

namespace tabulon {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

class TextObjectEditTest : public ::testing::Test {
protected:
    // Declaration order matters here: state is constructed from ui, and doc is a reference into
    // state.
    fixtures::StrictScriptedUi ui;
    TProgramState state{ui};
    TLabelDocument& doc = state.Document;

    // The two styles differ in pen and face, so a test can tell from a font request which style
    // the dialog opened on (Arial is style 0, Courier New style 1), and from a red pen that a new
    // style was derived from style 1.
    TextObjectEditTest()
    {
        TObjectStyle plain = StartupStyle();
        TObjectStyle red = StartupStyle();
        red.PenColor = RGB(255, 0, 0);
        red.Font.SetFace("Courier New");
        doc.StyleList = {plain, red};
    }

    // Appends an object to the document and returns a reference to it, so that a test can check
    // the object after a command has run.
    TLabelObject& Add(uint8_t kind, uint32_t size, int32_t style, bool selected = true)
    {
        auto o = NewObject(kind, 0, 0, 100, 100, size, 1);
        o->Rec.StyleIndex = style;
        // This assigns the whole flag word, so a test that wants further flags has to OR them in
        // afterwards to keep the object selected.
        if (selected) o->Rec.Flags = kSelectedFlag;
        // Taken before the move, because o no longer points at the object once the list owns it.
        TLabelObject& ref = *o;
        doc.Objects.Append(std::move(o));
        return ref;
    }

    TLabelObject& AddText(const std::string& text, int32_t style, bool selected = true)
    {
        TLabelObject& o = Add(okText, kTextBlockSize, style, selected);
        WriteFixedText(o.Data.data(), o.Data.size(), text);
        return o;
    }

    // Builds the answer of an accepted font dialog. It starts from the startup font, so only the
    // face and the colour differ from style 0.
    static ScriptedUi::FontChoice Font(const std::string& face, TColorRef color)
    {
        ScriptedUi::FontChoice f;
        f.font = StartupStyle().Font;
        f.font.SetFace(face);
        f.color = color;
        return f;
    }
};

// Without a selected text-like object the chosen font goes into CurrentStyle alone: the call
// returns false and no style is added.
TEST_F(TextObjectEditTest, FontCommandWithNothingSelectedChangesOnlyTheCurrentStyle)
{
    // Two ways to be passed over: this text is of the right kind but not selected, the rectangle
    // below is selected but of the wrong kind.
    AddText("not selected", 1, false);
    Add(okRectangle, 48, 1);  // selected, but not text-like
    ui.fonts.push_back(Font("Times New Roman", RGB(0, 0, 255)));

    EXPECT_FALSE(ApplyFontToSelection(doc, ui));
    EXPECT_EQ(doc.CurrentStyle.Font.Face(), "Times New Roman");
    EXPECT_EQ(doc.CurrentStyle.TextColor, RGB(0, 0, 255));
    EXPECT_THAT(doc.StyleList, SizeIs(2));
    EXPECT_EQ(doc.Objects.At(0).Rec.StyleIndex, 1);
    EXPECT_EQ(doc.Objects.At(1).Rec.StyleIndex, 1);
    // The dialog opened on the current style as it was.
    ASSERT_THAT(ui.fontRequests, SizeIs(1));
    EXPECT_EQ(ui.fontRequests[0].font.Face(), "Arial");
}

TEST_F(TextObjectEditTest, FontCommandOpensOnTheLastSelectedTextAndRestylesThemAll)
{
    // Style 0 here and style 1 on the later ones, so that the face in the request shows which
    // object decided: Arial would mean the first, Courier New means the last.
    TLabelObject& a = AddText("a", 0);
    TLabelObject& serial = Add(okSerialText, kSerialTextBlockSize, 1);
    TLabelObject& field = Add(okDBField, kDbFieldBlockSize, 1);
    TLabelObject& rect = Add(okRectangle, 48, 0);
    ui.fonts.push_back(Font("Times New Roman", RGB(0, 0, 255)));

    EXPECT_TRUE(ApplyFontToSelection(doc, ui));
    // The last one (the database field, style 1) won.
    EXPECT_EQ(ui.fontRequests[0].font.Face(), "Courier New");
    // One style is added for all three objects. It takes its red pen from style 1, so the first
    // text, which had style 0, changes its pen along with its font.
    ASSERT_THAT(doc.StyleList, SizeIs(3));
    EXPECT_EQ(doc.StyleList[2].PenColor, RGB(255, 0, 0));
    EXPECT_EQ(doc.StyleList[2].Font.Face(), "Times New Roman");
    EXPECT_EQ(a.Rec.StyleIndex, 2);
    EXPECT_EQ(serial.Rec.StyleIndex, 2);
    EXPECT_EQ(field.Rec.StyleIndex, 2);
    EXPECT_EQ(rect.Rec.StyleIndex, 0);
    EXPECT_EQ(doc.DbFieldsChanged, 1);
}

// The style of the selected text is copied into CurrentStyle before the dialog opens, so Cancel
// leaves CurrentStyle equal to style 1 while the object and the list stay as they were.
TEST_F(TextObjectEditTest, FontCommandCancelledChangesNothingButTheCurrentStyleCopy)
{
    TLabelObject& a = AddText("a", 1);
    ui.fonts.push_back(std::nullopt);  // Cancel
    EXPECT_FALSE(ApplyFontToSelection(doc, ui));
    EXPECT_EQ(a.Rec.StyleIndex, 1);
    EXPECT_THAT(doc.StyleList, SizeIs(2));
    EXPECT_EQ(doc.CurrentStyle, doc.StyleList[1]);
}

TEST_F(TextObjectEditTest, DoubleClickOnTextEditsTextThenFont)
{
    TLabelObject& text = AddText("Old", 1);
    ui.texts.push_back("New text");
    ui.fonts.push_back(Font("Times New Roman", RGB(0, 128, 0)));

    EXPECT_TRUE(EditSelectedObjects(state, {40, 50}));
    ASSERT_THAT(ui.textRequests, SizeIs(1));
    EXPECT_EQ(ui.textRequests[0].text, "Old");
    EXPECT_EQ(ui.textRequests[0].at, (IntPoint{40, 50}));
    // The block keeps its full 256 bytes although the new text has only 8 characters.
    EXPECT_EQ(text.Data.size(), 256u);
    EXPECT_EQ(text.Rec.DataSize, 256);
    EXPECT_EQ(ReadFixedText(text.Data.data(), 256), "New text");
    EXPECT_EQ(ReadFixedText(state.Dialogs.TextForm.data(), 256), "New text");
    // The font dialog opened on the object's style; the new style keeps its pen.
    EXPECT_EQ(ui.fontRequests[0].font.Face(), "Courier New");
    EXPECT_EQ(text.Rec.StyleIndex, 2);
    EXPECT_EQ(doc.StyleList[2].TextColor, RGB(0, 128, 0));
    EXPECT_EQ(doc.StyleList[2].PenColor, RGB(255, 0, 0));
}

TEST_F(TextObjectEditTest, TheTextDialogShowsAndSetsShrinkToFit)
{
    TLabelObject& text = AddText("{LAST}, {FIRST}", 1);
    text.Rec.Flags |= kShrinkToFitFlag;
    ui.texts.push_back("{LAST}");
    // The option answer that goes with the text above; 0 means the box was cleared.
    ui.textOptions.push_back(0);
    ui.fonts.push_back(std::nullopt);
    EXPECT_TRUE(EditSelectedObjects(state, {0, 0}));
    // The template is edited as typed, braces and all.
    EXPECT_EQ(ui.textRequests.at(0).text, "{LAST}, {FIRST}");
    // Only the option bit reaches the dialog, although the object's flags hold the selection bit
    // as well.
    EXPECT_EQ(ui.textOptionRequests, (std::vector<uint8_t>{kShrinkToFitFlag}));
    // The whole flag word is compared: clearing the option must not drop the selection, which the
    // second call below depends on.
    EXPECT_EQ(text.Rec.Flags, kSelectedFlag);
    EXPECT_EQ(ReadFixedText(text.Data.data(), 256), "{LAST}");

    ui.texts.push_back("{LAST}");
    ui.textOptions.push_back(kShrinkToFitFlag);
    ui.fonts.push_back(std::nullopt);
    EXPECT_TRUE(EditSelectedObjects(state, {0, 0}));
    EXPECT_EQ(text.Rec.Flags, kSelectedFlag | kShrinkToFitFlag);
    EXPECT_EQ(state.Dialogs.TextFormOptions, kShrinkToFitFlag);
}

TEST_F(TextObjectEditTest, CancelledTextDialogOpensNoFontDialog)
{
    TLabelObject& text = AddText("Old", 1);
    ui.texts.push_back(std::nullopt);  // Cancel
    // False because the only selected object was cancelled. No font answer is queued, since the
    // font dialog belongs to an accepted text.
    EXPECT_FALSE(EditSelectedObjects(state, {0, 0}));
    EXPECT_THAT(ui.fontRequests, IsEmpty());
    EXPECT_EQ(ReadFixedText(text.Data.data(), 256), "Old");
    // The object was copied into the working block before the dialog opened.
    EXPECT_EQ(ReadFixedText(state.Dialogs.TextForm.data(), 256), "Old");
}

TEST_F(TextObjectEditTest, FileNameObjectsKeepTheirOwnFormWhenEdited)
{
    // Eight bytes are exactly the characters of the name below, which leaves no room for a
    // terminator, so the name is copied in directly and not through WriteFixedText.
    TLabelObject& name = Add(okFieldLayoutName, 8, 0);
    const std::string lbg = "ADDR.LBG";
    std::copy(lbg.begin(), lbg.end(), name.Data.begin());
    ui.texts.push_back("OTHER.LBG");
    ui.fonts.push_back(std::nullopt);  // the font dialog that follows, cancelled

    EXPECT_TRUE(EditSelectedObjects(state, {0, 0}));
    EXPECT_EQ(ui.textRequests[0].text, "ADDR.LBG");
    // Its characters alone, no terminator, as the loader accepts a file-name object.
    EXPECT_EQ(name.Rec.Count, 9);
    // The block follows the length of the name: 8 bytes before the edit, 9 for the new one.
    EXPECT_EQ(name.Rec.DataSize, 9);
    EXPECT_EQ(std::string(name.Data.begin(), name.Data.end()), "OTHER.LBG");

    // An empty text keeps the old name.
    ui.texts.push_back("");
    ui.fonts.push_back(std::nullopt);
    EXPECT_TRUE(EditSelectedObjects(state, {0, 0}));
    EXPECT_EQ(std::string(name.Data.begin(), name.Data.end()), "OTHER.LBG");
}

// The object holds CR LF while the dialog works with LF alone, so the text is converted in both
// directions.
TEST_F(TextObjectEditTest, EditedTextKeepsItsLineBreaksAsCrLf)
{
    TLabelObject& text = AddText("one\r\ntwo", 0);
    ui.texts.push_back("one\ntwo\nthree");
    ui.fonts.push_back(std::nullopt);  // the font dialog that follows, cancelled
    EXPECT_TRUE(EditSelectedObjects(state, {0, 0}));
    EXPECT_EQ(ui.textRequests[0].text, "one\ntwo");
    EXPECT_EQ(ReadFixedText(text.Data.data(), 256), "one\r\ntwo\r\nthree");
    EXPECT_EQ(text.Rec.DataSize, kTextBlockSize);
}

TEST_F(TextObjectEditTest, DoubleClickOnBarCodeEditsItsBlockFiveRowsBelowTheCursor)
{
    TLabelObject& bar = Add(okBarCode, kBarCodeBlockSize, 0);
    TBarCodeParams p;
    p.Data.SetText("ABC");
    p.Code39 = 1;
    auto block = WriteBarCodeParams(p);
    bar.Data.assign(block.begin(), block.end());

    // Cancel: nothing changes, but the working block holds the object's parameters, and the
    // object is still reported as changed.
    ui.barCodes.push_back(std::nullopt);
    // The position checked below is the cursor's with 5 added to y: (40, 50) gives (40, 55).
    EXPECT_TRUE(EditSelectedObjects(state, {40, 50}));
    EXPECT_EQ(ui.barCodeRequests[0].at, (IntPoint{40, 55}));
    EXPECT_EQ(ui.barCodeRequests[0].params, p);
    EXPECT_EQ(state.Dialogs.BarCodeForm, p);

    // UPC-A needs its 11 digits when edited too: refused, the object stays as it was.
    ScriptedUi::BarCodeChoice upc;
    upc.params.Data.SetText("123");
    upc.params.UpcA = 1;
    upc.symbology = 1;
    ui.barCodes.push_back(upc);
    // The refusal is shown in a message box, which takes its answer from this queue.
    ui.answers.push_back(MbResult::Ok);
    EXPECT_FALSE(EditSelectedObjects(state, {40, 50}));
    ASSERT_THAT(ui.messages, SizeIs(1));
    EXPECT_EQ(ui.messages[0].text, "Needs 11 digits");
    EXPECT_EQ(ui.messages[0].caption, "UPC A  bar code");
    EXPECT_EQ(bar.Rec.Symbology, 0);
    // The refused digits never reached the object: its block still reads as the parameters it
    // started with.
    EXPECT_EQ(ReadBarCodeParams(bar.Data), p);

    // The same choice with 11 digits passes. UpcA and symbology are still set from the refused
    // attempt.
    upc.params.Data.SetText("03600029145");
    ui.barCodes.push_back(upc);
    EXPECT_TRUE(EditSelectedObjects(state, {40, 50}));
    EXPECT_EQ(bar.Rec.Symbology, 1);
    EXPECT_EQ(ReadBarCodeParams(bar.Data), upc.params);
    EXPECT_EQ(bar.Rec.DataSize, kBarCodeBlockSize);
    EXPECT_EQ(state.Dialogs.BarCodeForm, upc.params);
    // Covers all three calls: a bar code has no font dialog after its own.
    EXPECT_THAT(ui.fontRequests, IsEmpty());
}

TEST_F(TextObjectEditTest, ShapesOpenThePaletteOnTheirOwnStyle)
{
    TLabelObject& rect = Add(okRectangle, 48, 1);
    // Differs from style 1 in the fill colour only, so the choice cannot be mistaken for a style
    // already in the list.
    TObjectStyle chosen = doc.StyleList[1];
    chosen.FillColor = RGB(255, 255, 0);
    ui.palettes.push_back({chosen, true});

    EXPECT_TRUE(EditSelectedObjects(state, {0, 0}));
    ASSERT_THAT(ui.paletteRequests, SizeIs(1));
    EXPECT_EQ(ui.paletteRequests[0], doc.StyleList[1]);
    EXPECT_EQ(rect.Rec.StyleIndex, 2);
    EXPECT_EQ(doc.StyleList[2], chosen);

    // Cancel: the object keeps its style, and the series ends there.
    TLabelObject& second = Add(okEllipse, 24, 0);
    TObjectStyle other = chosen;
    other.FillColor = RGB(0, 0, 255);
    ui.palettes.push_back({other, false});
    EXPECT_FALSE(EditSelectedObjects(state, {0, 0}));
    EXPECT_EQ(rect.Rec.StyleIndex, 2);
    EXPECT_EQ(second.Rec.StyleIndex, 0);
    // One request from the first call and one from the second, where the rectangle comes first in
    // the list and is cancelled. A third would mean that the ellipse had still been asked.
    EXPECT_THAT(ui.paletteRequests, SizeIs(2));
}

// Walks a mixed list: clip art opens nothing, the unselected text is skipped, and the serial text
// and the field each open their own dialog followed by the font dialog.
TEST_F(TextObjectEditTest, EachSelectedObjectOpensItsOwnDialogInListOrder)
{
    Add(okClipArt, 6, 0);  // clip art: nothing
    TLabelObject& serial = Add(okSerialText, kSerialTextBlockSize, 1);
    AddText("skip me", 0, false);
    TLabelObject& field = Add(okDBField, kDbFieldBlockSize, 0);
    field.Rec.Flags |= kShrinkToFitFlag;
    // The serial text and the field open their own dialogs first, on their blocks and
    // options, then the font dialog.
    TSerialTextParams serialAnswer;
    serialAnswer.Start.SetText("7");
    serialAnswer.Options = kShrinkToFitFlag;
    ui.serialTexts.push_back(serialAnswer);
    TDbFieldParams fieldAnswer;
    fieldAnswer.Name.SetText("City");
    fieldAnswer.Options = kCloseUpFlag;
    ui.dbFields.push_back(fieldAnswer);
    // The first font answer goes to the serial text, the second, a Cancel, to the field, because
    // the objects are edited in list order.
    ui.fonts.push_back(Font("Serif", 0));
    ui.fonts.push_back(std::nullopt);

    EXPECT_TRUE(EditSelectedObjects(state, {0, 0}));
    ASSERT_THAT(ui.serialTextRequests, SizeIs(1));
    EXPECT_EQ(ui.serialTextRequests[0].params.Options, 0);
    // The expected side is written to a block and read back too, so anything the block does not
    // keep cannot make the two differ.
    EXPECT_EQ(ReadSerialTextParams(serial.Data), ReadSerialTextParams(WriteSerialTextParams(serialAnswer)));
    EXPECT_EQ(serial.Rec.Flags & kTextOptionFlags, kShrinkToFitFlag);
    ASSERT_THAT(ui.dbFieldRequests, SizeIs(1));
    EXPECT_EQ(ui.dbFieldRequests[0].params.Options, kShrinkToFitFlag);
    EXPECT_EQ(ReadDbFieldParams(field.Data).Name.Text(), "City");
    // The check boxes set and clear their bits; the selection stays.
    EXPECT_EQ(field.Rec.Flags, kCloseUpFlag | kSelectedFlag);
    ASSERT_THAT(ui.fontRequests, SizeIs(2));
    EXPECT_EQ(ui.fontRequests[0].font.Face(), "Courier New");  // the serial text's style
    EXPECT_EQ(ui.fontRequests[1].font.Face(), "Arial");        // the field's style
    EXPECT_THAT(ui.textRequests, IsEmpty());
    EXPECT_THAT(ui.paletteRequests, IsEmpty());
    // The accepted font gave the serial text a new style; the cancelled one left the field on
    // style 0.
    EXPECT_EQ(serial.Rec.StyleIndex, 2);
    EXPECT_EQ(field.Rec.StyleIndex, 0);
    // Afterwards CurrentStyle is the last edited object's style.
    EXPECT_EQ(doc.CurrentStyle, doc.StyleList[0]);
    // The field counts as changed through its own dialog, although its font dialog was cancelled.
    EXPECT_EQ(doc.DbFieldsChanged, 1);
}

} // namespace
} // namespace tabulon
