/*
 * Checks how layout files are read and written, byte by byte where it matters. Most tests build a
 * document in a second program, serialize it, sometimes damage the bytes, and pass them to Load,
 * which writes a real file and calls LoadLayout on the fixture's state. Three outcomes are told
 * apart: a sound file replaces the document, a truncated one loads with zeros and one message, and
 * a file with a wrong header or an impossible object is refused. For refusals, MakeDocumentToKeep
 * sets up a document beforehand and ExpectDocumentKept confirms that nothing of it changed.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "core/base/byte_reader.h"
#include "core/model/view_mapping.h"
#include "core/commands/layout_file.h"
#include "core/commands/layout_flows.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/strict_ui.h"
#include "support/layout_fixtures.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

using namespace fixtures;

// Offsets from the file format: 202-byte header, 94-byte styles, 40-byte object records.
constexpr size_t kHeader = 202;
// The parts follow one another as header, styles, object records, then the data blocks in the
// order of the records. With one style and two records the data begins at 202 + 94 + 80 = 376.
constexpr size_t kStyle = 94;
constexpr size_t kRecord = 40;

// Neither helper checks its range, so the offset must leave room for the whole value inside the
// vector.
void PokeU32At(std::vector<uint8_t>& b, size_t at, uint32_t v) { PokeU32(b.data() + at, v); }
void PokeU16At(std::vector<uint8_t>& b, size_t at, uint16_t v) { PokeU16(b.data() + at, v); }

// Holds the program that loads. The programs that produce the bytes are separate, so nothing can
// appear in state unless it came through the file.
class LayoutLoad : public ::testing::Test {
protected:
    // Gives the view a known page of 8.5 by 11 inches, which the pixel figures and the
    // byte-for-byte comparisons start from.
    LayoutLoad() { ResetPageView(state.Document, 8.5, 11.0); }

    std::vector<uint8_t> Serialize(TProgramState& from)
    {
        // The header passed on is a copy, so serializing cannot alter the settings of the program
        // being tested.
        LayoutSettings header = from.Settings;
        return SerializeLayout(header, from.Document);
    }

    // Goes through a file on disk because LoadLayout takes a path, and that path is the caption of
    // its messages. Reusing the default name simply overwrites the previous case.
    bool Load(const std::vector<uint8_t>& bytes, const std::string& name = "in.lof")
    {
        const std::string path = dir.File(name);
        WriteBytes(path, bytes);
        return LoadLayout(state, path);
    }

    // A document that a refused load must leave exactly as it is.
    void MakeDocumentToKeep()
    {
        // Adds to whatever is there, so tests that loop clear the objects first;
        // ExpectDocumentKept wants exactly one.
        AddRectangle(state.Document, 100, 100, 900, 500);
        state.Document.FileName = "/somewhere/kept.lof";
        state.Settings.ScreenColor = RGB(1, 2, 3);
        // This and the start label differ from the 0 and 1 that a successful load sets, so a load
        // that reset them before it refused the file would be noticed.
        state.Document.CurrentRecord = 5;
        state.StartLabel = 4;
    }
    void ExpectDocumentKept()
    {
        // ASSERT leaves this helper only, not the calling test, but it does keep At(0) from being
        // reached on an empty list.
        ASSERT_EQ(state.Document.Objects.Count(), 1u);
        EXPECT_EQ(state.Document.Objects.At(0).Kind(), okRectangle);
        EXPECT_EQ(state.Document.FileName, "/somewhere/kept.lof");
        EXPECT_EQ(state.Settings.ScreenColor, RGB(1, 2, 3));
        EXPECT_EQ(state.Document.CurrentRecord, 5);
        EXPECT_EQ(state.StartLabel, 4);
    }

    TempDir dir;
    fixtures::StrictScriptedUi ui;
    TProgramState state{ui};
};

TEST_F(LayoutLoad, EmptyLayoutIsTheHeaderOnlyAndLoadsBackEmpty)
{
    fixtures::StrictScriptedUi otherUi;
    TProgramState source(otherUi);
    const auto bytes = Serialize(source);
    ASSERT_EQ(bytes.size(), 202u);
    // The first word of the file is the header's own size, and the magic follows it at offset 2.
    EXPECT_EQ(PeekU16(bytes.data()), 202);
    EXPECT_EQ(PeekU32(bytes.data() + 2), 20102u);
    // Both counts are stored less one, so an empty list is -1 and a single entry is 0.
    EXPECT_EQ(PeekI32(bytes.data() + 6), -1) << "ObjectCountMinus1";
    EXPECT_EQ(PeekI32(bytes.data() + 10), -1) << "StyleCountMinus1";

    // With an object already in the document, an empty list afterwards shows that loading replaced
    // the contents and did not merely add nothing.
    MakeDocumentToKeep();
    ASSERT_TRUE(Load(bytes));
    EXPECT_TRUE(state.Document.Objects.Empty());
    EXPECT_TRUE(state.Document.StyleList.empty());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(LayoutLoad, RectangleAndTextInTwoStylesHaveTheSizeOfTheFormat)
{
    fixtures::StrictScriptedUi otherUi;
    TProgramState source(otherUi);
    // The two pen widths make two distinct styles, so the file needs two 94-byte entries.
    AddRectangle(source.Document, 1000, 1000, 3000, 2000, StyleWithPen(1));
    // Text takes a fixed block of 256 bytes, however short it is; the five letters here cost as
    // much as a long line.
    AddText(source.Document, {1000, 2500, 1000, 2700}, "Hello", StyleWithPen(3));
    const auto bytes = Serialize(source);
    // 202 + 2 x 94 + 2 x 40 + 4 points x 12 + 256 (hand sum: 774)
    EXPECT_EQ(bytes.size(), 202u + 2 * 94 + 2 * 40 + 48 + 256);
    EXPECT_EQ(bytes.size(), 774u);

    ASSERT_TRUE(Load(bytes));
    const TLabelDocument& d = state.Document;
    ASSERT_EQ(d.Objects.Count(), 2u);
    ASSERT_EQ(d.StyleList.size(), 2u);
    // The styles keep the order of the objects that brought them in: the rectangle's is 0 and the
    // text's is 1.
    EXPECT_EQ(d.StyleList[1].PenWidth, 3);
    const TLabelObject& rect = d.Objects.At(0);
    EXPECT_EQ(rect.Kind(), okRectangle);
    // Points run around the rectangle from its first corner, so the third one is the opposite
    // corner.
    EXPECT_EQ(rect.Point(2).x, 3000.0);
    EXPECT_EQ(rect.Point(2).y, 2000.0);
    const TLabelObject& text = d.Objects.At(1);
    EXPECT_EQ(text.Rec.StyleIndex, 1);
    // The block is read as a terminated string, so the zero after the fifth letter ends it.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.Data.data())), "Hello");
}

TEST_F(LayoutLoad, AfterLoadingTheViewIsTheFilesAndPrintingStartsAfresh)
{
    fixtures::StrictScriptedUi otherUi;
    TProgramState source(otherUi);
    ResetPageView(source.Document, 8.5, 11.0);
    // Zoom 2 halves the visible part of the page: 8.5 inches becomes 4.25, or 4250 units, and 11
    // inches becomes 5500.
    source.Document.Zoom = 2.0;
    ApplyZoom(source.Document);  // view window 0..4250 x 0..5500
    source.Settings.ScreenColor = RGB(10, 20, 30);
    AddRectangle(source.Document, 0, 0, 100, 100);
    const auto bytes = Serialize(source);

    // Leftovers from a layout in use, each different from the value a load should set, so the
    // checks below cannot pass by accident.
    state.Document.CurrentRecord = 9;
    state.StartLabel = 7;
    state.Document.Modified = 1;
    state.Document.CurrentStyle.PenWidth = 5;
    ASSERT_TRUE(Load(bytes));
    const TLabelDocument& d = state.Document;
    EXPECT_EQ(d.ViewWindow.X2, 4250.0);
    EXPECT_EQ(d.ViewWindow.Y2, 5500.0);
    // 8.5 in at 96 pixels per inch = 816 pixels over 4250 world units.
    EXPECT_DOUBLE_EQ(d.Viewport.PixelsPerUnitX, 816.0 / 4250.0);
    // The same sum for the height: 11 inches at 96 pixels make 1056.
    EXPECT_DOUBLE_EQ(d.Viewport.PixelsPerUnitY, 1056.0 / 5500.0);
    EXPECT_EQ(state.Settings.ScreenColor, RGB(10, 20, 30));
    EXPECT_EQ(d.CurrentRecord, 0);
    EXPECT_EQ(state.StartLabel, 1);
    EXPECT_EQ(d.Modified, 0);
    EXPECT_EQ(d.CurrentStyle.PenWidth, 5) << "the current style carries over";
}

// The two header fields that identify a layout, and the message expected when they are overwritten
// with these values.
struct HeaderCase {
    const char* what;
    uint16_t recordSize;
    uint32_t magic;
    const char* message;
};

TEST_F(LayoutLoad, HeaderThatIsNotALayoutIsRefusedWithItsMessage)
{
    // The last case has both fields wrong and expects the message about the magic, which fixes the
    // order of the two checks.
    const HeaderCase cases[] = {
        {"first word 202, other magic", 202, 20103, "Not a valid object data file."},
        {"right magic, other first word", 201, 20102, "Data record size mismatch."},
        {"both wrong: the magic is checked first", 94, 0, "Not a valid object data file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixtures::StrictScriptedUi otherUi;
        TProgramState source(otherUi);
        AddRectangle(source.Document, 0, 0, 10, 10);
        // The rest of the file is sound, so the refusal can come only from the two fields changed
        // next.
        auto bytes = Serialize(source);
        PokeU16At(bytes, 0, c.recordSize);
        PokeU32At(bytes, 2, c.magic);

        ui.messages.clear();
        // Removes the object left by the previous case, so that the document to keep again holds
        // exactly one.
        state.Document.Objects.Clear();
        MakeDocumentToKeep();
        EXPECT_FALSE(Load(bytes));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.message);
        EXPECT_EQ(ui.messages[0].caption, dir.File("in.lof"));
        EXPECT_EQ(ui.messages[0].buttons, MbButtons::Ok);
        ExpectDocumentKept();
    }
}

TEST_F(LayoutLoad, ShortAndMissingFiles)
{
    // Fewer than six bytes cannot hold the magic: not a layout.
    MakeDocumentToKeep();
    EXPECT_FALSE(Load({}));
    // The first word is 202, low byte first, but the magic breaks off after one byte. A right size
    // alone does not make it a layout.
    EXPECT_FALSE(Load({0xCA, 0x00, 0x86}));
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Not a valid object data file.",
                                                    "Not a valid object data file."}));
    ui.messages.clear();
    const std::string missing = dir.File("missing.lof");
    EXPECT_FALSE(LoadLayout(state, missing));
    // The path exists this time, but it must give the same message as a missing file.
    EXPECT_FALSE(LoadLayout(state, dir.Path()));  // a directory does not read
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, missing + ": the file cannot be opened.");
    EXPECT_EQ(ui.messages[0].caption, missing);
    EXPECT_EQ(ui.messages[1].text, dir.Path().string() + ": the file cannot be opened.");
    // Checked once at the end, so it covers all four refused loads above.
    ExpectDocumentKept();
}

// One object whose record announces a block; the block written is DataSize bytes.
std::vector<uint8_t> FileWithOneObject(uint8_t kind, uint16_t count, uint16_t dataSize,
                                       int32_t styleIndex = 0)
{
    fixtures::StrictScriptedUi ui;
    TProgramState source(ui);
    // The kind and box are placeholders for a normal object; the lines below overwrite the fields
    // the case is about.
    TLabelObject& o = AddObject(source.Document, kind, {0, 0, 10, 10}, 1, 1);
    o.Rec.Count = count;
    o.Rec.DataSize = dataSize;
    o.Rec.StyleIndex = styleIndex;
    // The block really is as long as the record says, so the file is not truncated, and a refusal
    // must come from the record's own values.
    o.Data.assign(dataSize, 0);
    LayoutSettings header = source.Settings;
    return SerializeLayout(header, source.Document);
}

// What a single object record claims: its kind, its count, the bytes in its block and the style it
// uses.
struct BlockCase {
    const char* what;
    uint8_t kind;
    uint16_t count;
    uint16_t dataSize;
    int32_t styleIndex;
};

TEST_F(LayoutLoad, ObjectsThatCannotBeDrawnSafelyRefuseTheWholeFile)
{
    // A point takes 12 bytes, so four points need 48 and a block of 47 is refused. Other rows have
    // a matching size but a wrong count: 102 polygon points do make 1224 bytes, yet exceed the
    // limit. The file has one style, so index 0 is the only valid one and 1 and -1 are refused.
    const BlockCase cases[] = {
        {"rectangle: size not count x 12", okRectangle, 4, 47, 0},
        {"rectangle with three points", okRectangle, 3, 36, 0},
        {"square with five points", okSquare, 5, 60, 0},
        {"line with four points", okLine, 4, 48, 0},
        {"circle with one point", okCircle, 1, 12, 0},
        {"arc with two points", okArc, 2, 24, 0},
        {"parabola with four points", okParabola, 4, 48, 0},
        {"polygon with 102 points", okPolygon, 102, 1224, 0},
        {"freehand: size not count x 12", okFreehand, 10, 100, 0},
        {"text block of 255 bytes", okText, 255, 255, 0},
        {"text: count and size disagree", okText, 128, 256, 0},
        {"bar code block of 53 bytes", okBarCode, 53, 53, 0},
        {"serial text block of 87 bytes", okSerialText, 87, 87, 0},
        {"database field block of 55 bytes", okDBField, 55, 55, 0},
        {"clip-art name longer than a path", okClipArt, 300, 300, 0},
        {"clip-art name: size not count", okClipArt, 10, 12, 0},
        {"field-layout name longer than a path", okFieldLayoutName, 257, 257, 0},
        {"record-file name: size not count", okRecordFileName, 20, 40, 0},
        {"unknown kind with a byte block", 99, 13, 13, 0},
        {"style index past the style list", okLine, 2, 24, 1},
        {"negative style index", okLine, 2, 24, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.messages.clear();
        // Each round starts without objects, because MakeDocumentToKeep adds one and the check
        // afterwards counts them.
        state.Document.Objects.Clear();
        MakeDocumentToKeep();
        EXPECT_FALSE(Load(FileWithOneObject(c.kind, c.count, c.dataSize, c.styleIndex)));
        // One bad object gives one message for the whole file; nothing is loaded in part.
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, dir.File("in.lof") + ": the layout file is damaged.");
        EXPECT_EQ(ui.messages[0].caption, dir.File("in.lof"));
        ExpectDocumentKept();
    }
}

TEST_F(LayoutLoad, ObjectsWithinTheirKindsLimitsAreKept)
{
    // The accepted side of the limits above: 101 polygon points (1212 bytes) where 102 are
    // refused, and a 256-byte name where 257 is too long. An unknown kind passes when its size is
    // count x 12.
    const BlockCase cases[] = {
        {"freehand stroke of one point", okFreehand, 1, 12, 0},
        {"polygon of 101 points", okPolygon, 101, 1212, 0},
        {"clip-art name without a terminator", okClipArt, 5, 5, 0},
        {"clip-art name filling a path buffer", okClipArt, 256, 256, 0},
        {"record-file name edited to a 256-byte block", okRecordFileName, 256, 256, 0},
        {"unknown kind holding points", 99, 4, 48, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.messages.clear();
        // No clearing is needed between cases, since a successful load replaces the objects of the
        // previous one.
        ASSERT_TRUE(Load(FileWithOneObject(c.kind, c.count, c.dataSize)));
        EXPECT_TRUE(ui.messages.empty());
        ASSERT_EQ(state.Document.Objects.Count(), 1u);
        EXPECT_EQ(state.Document.Objects.At(0).Kind(), c.kind);
        // The block is kept at the size it was read with, even for a name with no terminator.
        EXPECT_EQ(state.Document.Objects.At(0).Data.size(), c.dataSize);
    }
}

TEST_F(LayoutLoad, RecordsWithoutDataAreDroppedAndOwnNoBytes)
{
    fixtures::StrictScriptedUi otherUi;
    TProgramState source(otherUi);
    TLabelObject& empty = AddRectangle(source.Document, 0, 0, 1, 1);
    AddRectangle(source.Document, 10, 20, 30, 40);
    TLabelObject& noCount = AddRectangle(source.Document, 0, 0, 1, 1);
    AddText(source.Document, {0, 0, 0, 0}, "after");
    // A DataSize of 0 and a Count of 0: both records are skipped, and the data section holds
    // nothing for them, so the following blocks must still be found.
    empty.Rec.DataSize = 0;
    // The bytes are removed together with the size. Left in place, they would not match the record
    // that says there are none.
    empty.Data.clear();
    noCount.Rec.Count = 0;
    noCount.Rec.DataSize = 0;
    noCount.Data.clear();
    ASSERT_TRUE(Load(Serialize(source)));
    // Four records were written and two come back, so the second record of the file is now object
    // 0.
    ASSERT_EQ(state.Document.Objects.Count(), 2u);
    // The last corner of the rectangle from 10, 20 to 30, 40. Had a dropped record been given
    // bytes of its own, the points read here would be shifted.
    EXPECT_EQ(state.Document.Objects.At(0).Point(3).x, 10.0);
    EXPECT_EQ(state.Document.Objects.At(0).Point(3).y, 40.0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(state.Document.Objects.At(1).Data.data())),
              "after");
}

TEST_F(LayoutLoad, ReadingStopsAtTheEndOfTheFile)
{
    fixtures::StrictScriptedUi otherUi;
    TProgramState source(otherUi);
    AddRectangle(source.Document, 10, 20, 30, 40);
    AddText(source.Document, {0, 0, 0, 0}, "truncated text");
    const auto whole = Serialize(source);
    // 202 + 94 + 80 = 376. Together with 48 bytes of points and 256 of text, the whole file has
    // 680.
    const size_t dataStart = kHeader + kStyle + 2 * kRecord;
    ASSERT_EQ(whole.size(), dataStart + 48 + 256);

    {
        SCOPED_TRACE("cut in the text block: its missing bytes stay zero");
        // Keeps all the points and the first four letters of the text, 428 bytes in all.
        std::vector<uint8_t> cut(whole.begin(), whole.begin() + dataStart + 48 + 4);
        ASSERT_TRUE(Load(cut));
        ASSERT_EQ(state.Document.Objects.Count(), 2u);
        const TLabelObject& object = state.Document.Objects.At(1);
        // The size announced by the record is remembered although only four bytes are held. Saving
        // needs it to write the block at full length.
        ASSERT_EQ(object.BlockSize(), 256u);
        EXPECT_EQ(object.Data.size(), 4u) << "only the bytes the file holds take memory";
        EXPECT_EQ(std::string(object.Data.begin(), object.Data.end()), "trun");
        std::vector<uint8_t> padded = cut;
        // Extends the cut file to its full 680 bytes with zeros, which is what saving the loaded
        // layout must produce.
        padded.resize(whole.size(), 0);
        EXPECT_EQ(Serialize(state), padded) << "saved as a whole zero-filled block";
    }
    {
        SCOPED_TRACE("cut in the first point: the rest of the points are zero");
        // A coordinate is a six-byte real, so the first x survives whole and everything after it
        // is missing.
        std::vector<uint8_t> cut(whole.begin(), whole.begin() + dataStart + 6);
        ASSERT_TRUE(Load(cut));
        ASSERT_EQ(state.Document.Objects.Count(), 2u);
        EXPECT_EQ(state.Document.Objects.At(0).Point(0).x, 10.0);
        EXPECT_EQ(state.Document.Objects.At(0).Point(0).y, 0.0);
        EXPECT_EQ(state.Document.Objects.At(0).Point(3).x, 0.0);
    }
    {
        SCOPED_TRACE("cut after the first record: the second is a zero record, dropped");
        // The file ends at 336 bytes, after the rectangle's record. That object is kept with all
        // its points at zero, while the missing second record reads as zeros, has no data and is
        // dropped.
        std::vector<uint8_t> cut(whole.begin(), whole.begin() + kHeader + kStyle + kRecord);
        ASSERT_TRUE(Load(cut));
        ASSERT_EQ(state.Document.Objects.Count(), 1u);
        EXPECT_EQ(state.Document.Objects.At(0).Kind(), okRectangle);
        EXPECT_EQ(state.Document.Objects.At(0).Point(0).x, 0.0);
    }
}

// A file cut anywhere after its magic loads with zeros for what is missing, and says so once;
// the layout is not counted as changed, so nothing writes the completed copy over the file
// unless Save is chosen.
TEST_F(LayoutLoad, ATruncatedFileIsLoadedAndSaidToBeSoOnce)
{
    fixtures::StrictScriptedUi otherUi;
    TProgramState source(otherUi);
    AddRectangle(source.Document, 10, 20, 30, 40);
    AddText(source.Document, {0, 0, 0, 0}, "cut text");
    const auto whole = Serialize(source);
    const size_t dataStart = kHeader + kStyle + 2 * kRecord;
    ASSERT_EQ(whole.size(), dataStart + 48 + 256);
    // Each length lands in a different part of the file, so every stage of the reading has to
    // notice the end. The whole file comes first, to show that the message is not given without
    // reason.
    const struct Case {
        const char* what;
        size_t length;
        bool truncated;
    } cases[] = {
        {"the whole file", whole.size(), false},
        {"cut in the header", 100, true},
        {"cut in the style", kHeader + 10, true},
        {"cut in the second record", kHeader + kStyle + kRecord + 1, true},
        {"cut after the records", dataStart, true},
        {"cut in the points", dataStart + 20, true},
        {"one byte of text missing", whole.size() - 1, true},
    };
    const std::string path = dir.File("in.lof");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.messages.clear();
        const std::vector<uint8_t> bytes(whole.begin(), whole.begin() + std::ptrdiff_t(c.length));
        // Set before each load, so the 0 checked afterwards must come from the load itself.
        state.Document.Modified = 1;
        ASSERT_TRUE(Load(bytes));
        EXPECT_EQ(state.Document.Modified, 0);
        if (!c.truncated) {
            EXPECT_TRUE(ui.messages.empty());
            continue;
        }
        // One message, even when the cut takes away styles, records and data together.
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, path + " is shorter than its header says; the missing objects were made empty.");
        EXPECT_EQ(ui.messages[0].caption, path);
        EXPECT_EQ(ui.messages[0].buttons, MbButtons::Ok);
    }
}

TEST_F(LayoutLoad, ATruncatedFileOpenedInTheProgramIsLeftAsItIsUnlessSaved)
{
    fixtures::StrictScriptedUi otherUi;
    TProgramState source(otherUi);
    AddRectangle(source.Document, 10, 20, 30, 40);
    AddText(source.Document, {0, 0, 0, 0}, "cut text");
    auto bytes = Serialize(source);
    // All 100 bytes come out of the 256-byte text block, well past the end of its eight letters,
    // so the text itself is intact.
    bytes.resize(bytes.size() - 100);
    const std::string path = dir.File("CUT.LOF");
    WriteBytes(path, bytes);

    ASSERT_TRUE(OpenLayoutPath(state, path));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, path + " is shorter than its header says; the missing objects were made empty.");
    // Closing asks nothing (the strict UI fails on a question) and writes nothing.
    EXPECT_TRUE(DesignWindowCanClose(state));
    // Modified is 0 after the load, so the close finds nothing to save.
    EXPECT_TRUE(CloseDesignWindowCommand(state));
    // Compares the contents, so a rewrite at the same length would be noticed too.
    EXPECT_EQ(ReadBytes(path), bytes);
    // Save is the user's choice: it writes the completed layout.
    ASSERT_TRUE(SaveLayoutCommand(state));
    // The text block is written in full again, which brings back the 100 bytes that were cut off.
    // No dialog is scripted for this save, so the document must still have its name after the
    // close.
    EXPECT_EQ(ReadBytes(path).size(), bytes.size() + 100);
}

// The counts in the header are not to be trusted for reserving memory or for looping: reading is
// bounded by the bytes that are there.
TEST_F(LayoutLoad, CountsOfTwoBillionCostNothing)
{
    fixtures::StrictScriptedUi otherUi;
    TProgramState source(otherUi);
    AddRectangle(source.Document, 10, 20, 30, 40);
    auto bytes = Serialize(source);

    // Records run on to the end of the file: a hundred zero records, all dropped.
    std::vector<uint8_t> zeros(bytes.begin(), bytes.begin() + kHeader);
    // The header still announces one style, so the first 94 of the zero bytes are read as that
    // style and the records start after it.
    zeros.resize(kHeader + 100 * kRecord);
    PokeU32At(zeros, 6, 0x7FFFFFFF);  // ObjectCountMinus1: the count is 2^31
    ASSERT_TRUE(Load(zeros));
    EXPECT_TRUE(state.Document.Objects.Empty());

    // Every byte after the header now counts as styles; no object records are left.
    auto styles = bytes;
    // Offset 10 holds the style count less one. The record and points that follow the real style
    // are now read as more styles.
    PokeU32At(styles, 10, 2000000000);
    ASSERT_TRUE(Load(styles));
    EXPECT_TRUE(state.Document.Objects.Empty());
    // Rounds up, so a style cut short by the end of the file still counts. The 182 bytes after the
    // header make one whole style and one of 88 bytes, which gives 2.
    EXPECT_EQ(state.Document.StyleList.size(), (bytes.size() - kHeader + kStyle - 1) / kStyle);

    // With nothing after the header, the huge counts must produce neither styles nor objects.
    std::vector<uint8_t> headerOnly(bytes.begin(), bytes.begin() + kHeader);
    PokeU32At(headerOnly, 6, 2000000000);
    PokeU32At(headerOnly, 10, 2000000000);
    ASSERT_TRUE(Load(headerOnly));
    EXPECT_TRUE(state.Document.Objects.Empty());
    EXPECT_TRUE(state.Document.StyleList.empty());
}

// Puts odd values into bytes that have no visible meaning to the document and expects them all
// back. A load that kept only decoded values would lose them on saving.
TEST_F(LayoutLoad, WhatIsReadIsWrittenBackByteForByte)
{
    fixtures::StrictScriptedUi otherUi;
    TProgramState source(otherUi);
    ResetPageView(source.Document, 8.5, 11.0);
    AddRectangle(source.Document, 1000, 1000, 3000, 2000);
    AddText(source.Document, {1000, 2500, 1000, 2700}, "Hi", StyleWithPen(2));
    auto bytes = Serialize(source);
    // Two styles put the records at 390, and two records put the data at 470.
    const size_t styles = kHeader, records = kHeader + 2 * kStyle, data = records + 2 * kRecord;
    // Overwrites bytes in place and never lengthens the file, so all the offsets above stay valid.
    auto junk = [&](size_t at, std::initializer_list<uint8_t> b) {
        std::copy(b.begin(), b.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    };
    // Header: the reserved fields, the bytes after the scale text's terminator, and reals
    // with exponent byte 0 (value 0) but a fraction that is not.
    junk(14, {0xEF, 0xBE, 0xAD, 0xDE});
    junk(22, {1, 2, 3, 4, 5, 6, 7, 8});
    junk(52, {0x34, 0x12, 0x78, 0x56});
    junk(56 + 6 * 6, {0x00, 0x11, 0x22, 0x33, 0x44, 0x55});   // the view window's first spare value
    junk(128, {0x00, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE});          // reserved real
    junk(146, {0x99, 0x88, 0x77, 0x66});
    junk(158 + 4, {'j', 'u', 'n', 'k'});                      // after "0.5\0"
    // Styles: after the face name's terminator, and the 12 reserved bytes.
    junk(styles + 18 + 6, {'x', 'y', 'z'});
    junk(styles + 82, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // Object records: undo bookkeeping and a bound with exponent 0.
    junk(records + 5, {0x04, 0x78, 0x56, 0x34, 0x12});
    // The bounds start at offset 16 of the record with six bytes each, so 6 further on is the
    // second of them. Its value reads as 0, and writing a plain 0 back would lose the other five
    // bytes.
    junk(records + 16 + 6, {0x00, 0x01, 0x02, 0x03, 0x04, 0x05});  // y1 of the rectangle
    // Data: a point with an exponent-0 coordinate, text after its terminator.
    junk(data + 12, {0x00, 0xF0, 0xE0, 0xD0, 0xC0, 0xB0});
    // The 48 bytes skipped are the rectangle's points; the next three are "Hi" and its terminator.
    junk(data + 48 + 3, {'r', 'e', 's', 't'});

    ASSERT_TRUE(Load(bytes));
    const std::string out = dir.File("out.lof");
    // Saved straight after loading, with nothing edited, so any difference comes from reading or
    // writing.
    ASSERT_TRUE(SaveLayout(state, out));
    EXPECT_EQ(ReadBytes(out), bytes);
}

TEST_F(LayoutLoad, TheTextOptionBitsOfTheFlagsByteRoundTrip)
{
    fixtures::StrictScriptedUi otherUi;
    TProgramState source(otherUi);
    ResetPageView(source.Document, 8.5, 11.0);
    // Neither flag, each alone, and both together, so a bit that was lost or mixed up with the
    // other would show.
    const uint8_t flags[] = {0, kCloseUpFlag, kShrinkToFitFlag, kCloseUpFlag | kShrinkToFitFlag};
    for (const uint8_t f : flags) {
        AddText(source.Document, {1000, 2500, 1000, 2700}, "Hi").Rec.Flags = f;
    }
    const auto bytes = Serialize(source);
    // The flags byte is the 12th of each 40-byte object record, after the one style.
    const size_t records = kHeader + kStyle;
    for (size_t i = 0; i < std::size(flags); ++i) {
        // For the third object this is 296 + 80 + 11 = 387.
        EXPECT_EQ(bytes.at(records + i * kRecord + 11), flags[i]) << i;
    }
    ASSERT_TRUE(Load(bytes));
    ASSERT_EQ(state.Document.Objects.Count(), std::size(flags));
    for (size_t i = 0; i < std::size(flags); ++i) EXPECT_EQ(state.Document.Objects.At(i).Rec.Flags, flags[i]) << i;
    const std::string out = dir.File("flags.lof");
    ASSERT_TRUE(SaveLayout(state, out));
    EXPECT_EQ(ReadBytes(out), bytes);

    // Without the options the byte stays 0, as in every file before them.
    TProgramState plain(otherUi);
    // Prepared like the source above, so the flags are the only thing left out.
    ResetPageView(plain.Document, 8.5, 11.0);
    AddText(plain.Document, {1000, 2500, 1000, 2700}, "Hi");
    // This document has one style as well, so its first record begins at the same offset.
    EXPECT_EQ(Serialize(plain).at(records + 11), 0);
}

} // namespace
} // namespace tabulon
