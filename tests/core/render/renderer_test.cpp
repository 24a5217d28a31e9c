/*
 * Draws small documents through DrawObjects onto a recording surface and compares the logged calls
 * with pixel positions worked out by hand. The fixture holds the document, the surface and the
 * render context, so a test adds objects, sets the context, draws in one mode and reads the log.
 * Text drawing also writes the measured box back into the object, so a pass can change the
 * document as well as the surface. The database field tests share one record and one mixed object
 * list, whose order decides which value each field prints.
 */
#include "core/render/renderer.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <map>

#include "core/model/object_params.h"
#include "support/drawing_fixture.h"

namespace tabulon {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::DrawingFixture;

class RendererTest : public DrawingFixture {
protected:
    // Filled in by each test before it calls Draw, which passes it on as it stands at that moment.
    TRenderContext context;

    void Draw(int mode, int32_t counter = -1) { DrawObjects(surface, doc, mode, counter, context); }
};

// World units map to pixels at 96 per 1000: 250 -> 24, 500 -> 48, 1000 -> 96, 1500 -> 144.
TEST_F(RendererTest, ShapesFromBoundsAndPoints)
{
    const RealRect box{250, 500, 1000, 1500};
    Add(okRectangle, box, 4, kPointSize);
    Add(okSquare, box, 4, kPointSize);
    Add(okRoundRect, box, 4, kPointSize);
    Add(okEllipse, box, 2, kPointSize);
    Add(okCircle, box, 2, kPointSize);
    AddPoints(okLine, {{250, 250}, {1000, 500}});
    AddPoints(okHVLine, {{500, 250}, {500, 1000}});
    AddPoints(okFreehand, {{0, 0}, {250, 250}, {500, 0}});
    AddPoints(okPolygon, {{0, 0}, {1000, 0}, {500, 500}});
    context.RoundCornerX = 7;
    context.RoundCornerY = 9;

    Draw(kModeCanvas);
    EXPECT_EQ(surface.log.front(), "SetRop2 13");  // copy
    EXPECT_THAT(Marks(), ElementsAre("Rectangle 24,48,96,144", "Rectangle 24,48,96,144",
                                     "RoundRect 24,48,96,144,7,9", "Ellipse 24,48,96,144",
                                     "Ellipse 24,48,96,144", "MoveTo 24,24", "LineTo 96,48",
                                     "MoveTo 48,24", "LineTo 48,96", "MoveTo 0,0", "LineTo 24,24",
                                     "LineTo 48,0", "Polygon 0,0 96,0 48,48"));
}

TEST_F(RendererTest, EveryObjectGetsItsStyleAndStockObjectsAfter)
{
    // Differs from the start-up style in pen colour and width, so the log shows which style an
    // object took; RGB(255, 0, 0) is logged as 255.
    TObjectStyle red = StartupStyle();
    red.PenColor = RGB(255, 0, 0);
    red.PenWidth = 2;
    doc.StyleList.push_back(red);
    Add(okRectangle, {0, 0, 1000, 1000}, 4, kPointSize, 1);
    Add(okEllipse, {0, 0, 1000, 1000}, 2, kPointSize, 0);

    Draw(kModeCanvas);
    // Each object sets its own brush and pen, draws, and then puts the stock pen and brush back.
    // The ellipse with style 0 therefore shows no trace of the red pen used just before it.
    EXPECT_THAT(surface.log,
                ElementsAre("SetRop2 13", "SetBrush 0,8421376,0", "SetPen 0,2,255",
                            "Rectangle 0,0,96,96", "SetPen 0,1,0", "SetBrush 2,0,0",
                            "SetBrush 0,8421376,0", "SetPen 0,1,0", "Ellipse 0,0,96,96",
                            "SetPen 0,1,0", "SetBrush 2,0,0"));
}

TEST_F(RendererTest, KindsThatDrawNothingAndUnknownKinds)
{
    AddBytes(okFieldLayoutName, {}, {'A', '.', 'L', 'B', 'G'});
    AddBytes(okRecordFileName, {}, {'A', '.', 'L', 'D', 'B'});
    AddBytes(okClipArt, {0, 0, 1000, 1000}, {'P', '.', 'B', 'M', 'P', 0});
    // A kind this program does not know, read from a file, shows as its box.
    Add(99, {250, 250, 500, 500}, 4, 1);

    Draw(kModeCanvas);
    // Only kind 99 leaves a mark: 250 -> 24 and 500 -> 48. The clip art has a box as well, yet
    // nothing is drawn for it.
    EXPECT_THAT(Marks(), ElementsAre("Rectangle 24,24,48,48"));
}

TEST_F(RendererTest, DamagedBlocksAreReadWithinTheirSize)
{
    // Makes list entry 0 differ from the start-up style, whose pen is 1 wide. Without this a bad
    // style index that fell back to entry 0 could not be told from one that fell back to the
    // start-up style.
    doc.StyleList[0].PenWidth = 2;
    // Count says 5 points, the block holds 2.
    TLabelObject& freehand = AddPoints(okFreehand, {{0, 0}, {1000, 1000}});
    freehand.Rec.Count = 5;
    // A line with one point, an arc with two.
    AddPoints(okLine, {{0, 0}});
    AddPoints(okArc, {{0, 0}, {1000, 0}});
    // A text block without a terminator.
    AddBytes(okText, {0, 1000, 0, 1000}, {'A', 'B', 'C'});
    // A serial block of 10 bytes: the rest reads as zero.
    AddBytes(okSerialText, {0, 2000, 0, 2000}, {'N', 'o', 0, 0, 0, 0, 0, 0, 0, 0});
    // A style index past the list is drawn in the start-up style.
    Add(okRectangle, {0, 0, 250, 250}, 4, kPointSize, 7);
    Add(okRectangle, {0, 0, 250, 250}, 4, kPointSize, -1);
    // An empty database-field block.
    Add(okDBField, {0, 0, 250, 250}, 0, 1);

    Draw(kModeCanvas);
    const auto marks = Marks();
    EXPECT_EQ(marks[0], "MoveTo 0,0");
    // The block ends after its second point, so one line is drawn however many points Count
    // claims.
    EXPECT_EQ(marks[1], "LineTo 96,96");
    // Nothing for the line and the arc that lack points: the text comes next.
    EXPECT_EQ(marks[2], "DrawText 0,80,24,96,272 ABC");
    // Three characters of 8 pixels make ABC 24 wide. The short serial block has a prefix but an
    // empty start and suffix, leaving the two commas between them. The empty field draws an empty
    // name, 5 pixels in from the left edge.
    EXPECT_THAT(surface.Calls("DrawText"),
                ElementsAre("DrawText 0,80,24,96,272 ABC", "DrawText 0,176,32,192,272 No,,",
                            "DrawText 5,8,5,24,272 "));
    // Both rectangles with the start-up pen, not entry 0's.
    size_t rectangles = 0;
    // Starts at 1 because each rectangle is judged by the entry before it, which must be the pen
    // it was drawn with.
    for (size_t i = 1; i < surface.log.size(); ++i) {
        if (surface.log[i].rfind("Rectangle", 0) != 0) continue;
        ++rectangles;
        EXPECT_EQ(surface.log[i - 1], "SetPen 0,1,0");
    }
    // Without this count the loop would also pass if neither rectangle had been drawn.
    EXPECT_EQ(rectangles, 2u);
}

TEST_F(RendererTest, PolygonDrawsAtMostThePointTable)
{
    TLabelObject& poly = Add(okPolygon, {}, 150, kPointSize);
    for (int i = 0; i < 150; ++i) poly.SetPoint(i, i, 0);

    Draw(kModeCanvas);
    const auto polys = surface.Calls("Polygon");
    ASSERT_EQ(polys.size(), 1u);
    // Each point is logged after one space, so 101 spaces mean that 101 of the 150 points were
    // drawn.
    EXPECT_EQ(std::count(polys[0].begin(), polys[0].end(), ' '), 101);
}

TEST_F(RendererTest, TextAnchorsAtBottomLeftAndItsBoxFollowsTheDrawing)
{
    // Start-up font: 16 high, 8 wide per character on the recording surface.
    TLabelObject& text = AddText({1000, 1000, 1000, 2000}, "Hello");

    Draw(kModeCanvas);
    // Measured from the anchor (96, 192), then drawn in the box above it: 5 x 8 = 40 wide.
    EXPECT_THAT(surface.Calls("MeasureText"), ElementsAre("MeasureText 96,192,136,208 Hello"));
    EXPECT_THAT(surface.Calls("DrawText"), ElementsAre("DrawText 96,176,136,192,272 Hello"));
    EXPECT_EQ(surface.bkMode, BackgroundMode::Transparent);
    // 40 px x 1000 / 96 = 416.67 -> 417 world units; 16 px -> 166.67 -> 167.
    EXPECT_EQ(text.Rec.Bounds.Value(), (RealRect{1000, 1833, 1417, 2000}));

    // Moved: the bottom-left corner stays the anchor, right and top are recomputed.
    text.Rec.Bounds.Assign({2000, 0, 2000, 3000});
    // Calls looks through the whole log, so the first pass has to go before the second is checked.
    surface.log.clear();
    Draw(kModeCanvas);
    // The new anchor is 2000 -> 192 and 3000 -> 288; the text is still 40 by 16 pixels, which
    // gives right 232 and top 272.
    EXPECT_THAT(surface.Calls("DrawText"), ElementsAre("DrawText 192,272,232,288,272 Hello"));
    EXPECT_EQ(text.Rec.Bounds.Value(), (RealRect{2000, 2833, 2417, 3000}));
}

TEST_F(RendererTest, TextBoxInWorldUnitsDoesNotDependOnZoomOrPrinter)
{
    TLabelObject& text = AddText({1000, 1000, 1000, 2000}, "Hello");

    // 200 %: font 32 x 16, the box 80 x 32 pixels; 80 x 500 / 96 = 416.67 -> 417.
    doc.Zoom = 2.0;
    // Zoom is set first, since ApplyZoom works from the document as it stands when called.
    ApplyZoom(doc);
    Draw(kModeCanvas);
    EXPECT_EQ(surface.font.Height, 32);
    EXPECT_EQ(surface.font.Width, 16);
    EXPECT_EQ(text.Rec.Bounds.Value(), (RealRect{1000, 1833, 1417, 2000}));

    // A 300 dpi cell: font 16 x 3.125 = 50 by 25, box 125 x 50 pixels;
    // 125 x 8500 / 2550 = 416.67 -> 417, 50 x 11000 / 3300 = 166.67 -> 167.
    doc.Viewport = {0, 0, 2550, 3300, 2550.0 / 8500.0, 3300.0 / 11000.0};
    // The window covers the whole page, and its units per pixel are the inverse of the viewport's
    // pixels per unit: 2550 / 8500 = 0.3 against 8500 / 2550 = 3.33. The two must agree, or the
    // box measured in pixels would not come back to the same world units.
    doc.ViewWindow = doc.PageExtent;
    doc.ViewWindow.UnitsPerPixelX = 8500.0 / 2550.0;
    doc.ViewWindow.UnitsPerPixelY = 11000.0 / 3300.0;
    Draw(kModePrint, 0);
    EXPECT_EQ(surface.font.Height, 50);
    EXPECT_EQ(surface.font.Width, 25);
    EXPECT_EQ(text.Rec.Bounds.Value(), (RealRect{1000, 1833, 1417, 2000}));
}

// Numbers count up from 1 in steps of 1, padded with zeros to six digits, between a prefix and a
// suffix.
TSerialTextParams SerialParams()
{
    TSerialTextParams p;
    p.Prefix.SetText("No ");
    p.Start.SetText("1");
    p.Length.SetText("6");
    p.Increment.SetText("1");
    p.Suffix.SetText("!");
    p.PadZero = 1;
    return p;
}

TEST_F(RendererTest, SerialTextShowsItsDefinitionOnTheCanvasAndItsNumberInPrint)
{
    const auto block = WriteSerialTextParams(SerialParams());
    TLabelObject& serial =
        AddBytes(okSerialText, {0, 1000, 0, 1000}, {block.begin(), block.end()});
    TSerialTextParams form;
    // The context only points at the form, so the form has to outlive the draw calls that follow.
    context.SerialForm = &form;

    Draw(kModeCanvas, -1);
    // The canvas joins prefix, start and suffix with commas instead of making a number.
    EXPECT_THAT(surface.Calls("DrawText"), ElementsAre("DrawText 0,80,56,96,272 No ,1,!"));
    EXPECT_EQ(form, SerialParams());  // the working block takes the drawn block
    // "No ,1,!": 7 characters, 56 px -> 583.33 -> 583 world units.
    EXPECT_EQ(serial.Rec.Bounds.Value(), (RealRect{0, 833, 583, 1000}));

    surface.log.clear();
    Draw(kModePrint, 4);
    // Counter 4 gives 1 + 4 x 1 = 5, padded to 000005. With prefix and suffix that is ten
    // characters, hence 80 pixels.
    EXPECT_THAT(surface.Calls("DrawText"), ElementsAre("DrawText 0,80,80,96,272 No 000005!"));
}

class FakeRecord : public RecordAccess {
public:
    // Keyed by field number from 0. A number without an entry reads as empty text, so a test can
    // leave out fields to get empty ones.
    std::map<int, std::string> fields;
    std::string FieldText(int k) const override
    {
        const auto it = fields.find(k);
        return it == fields.end() ? std::string() : it->second;
    }
};

// The block of a field with the given name; the fixed length and height only complete the
// definition.
std::vector<uint8_t> DbFieldBlock(const std::string& name)
{
    TDbFieldParams p;
    p.Name.SetText(name);
    p.Length.SetText("12");
    p.Height.SetText("20");
    const auto b = WriteDbFieldParams(p);
    return {b.begin(), b.end()};
}

class DbFieldRenderTest : public RendererTest {
protected:
    FakeRecord record;

    // Fields stand at list places 0, 2 and 4, the rectangle at 1 and the text at 3. Tests reach
    // into these places by number, so the order of the calls matters.
    DbFieldRenderTest()
    {
        record.fields = {{0, "Ada"}, {1, "Bo"}, {2, "Cy"}};
        context.Records = &record;
        // Three fields, with other objects between them that do not count.
        AddBytes(okDBField, {0, 0, 1000, 250}, DbFieldBlock("Name"));
        Add(okRectangle, {0, 0, 250, 250}, 4, kPointSize);
        AddBytes(okDBField, {0, 500, 1000, 750}, DbFieldBlock("Street"));
        AddText({0, 1000, 0, 1000}, "x");
        AddBytes(okDBField, {0, 1000, 1000, 1250}, DbFieldBlock("City"));
    }
};

TEST_F(DbFieldRenderTest, PrintShowsFieldNOfTheRecordForTheNthField)
{
    Draw(kModePrint, 0);
    // Values follow list order and not the field names. Each text sits on the bottom edge of its
    // own box, as with 750 -> 72, and starts at the left edge without the canvas's inset.
    EXPECT_THAT(surface.Calls("DrawText"),
                ElementsAre("DrawText 0,8,24,24,272 Ada", "DrawText 0,56,16,72,272 Bo",
                            "DrawText 0,80,8,96,272 x", "DrawText 0,104,16,120,272 Cy"));
}

TEST_F(DbFieldRenderTest, DeletingTheFirstFieldShiftsTheOthers)
{
    // Street is now the first field and takes Ada, and City takes Bo, because numbers are counted
    // afresh from the list.
    DeleteObjectAt(doc.Objects, 0);
    Draw(kModePrint, 0);
    EXPECT_THAT(surface.Calls("DrawText"),
                ElementsAre("DrawText 0,56,24,72,272 Ada", "DrawText 0,80,8,96,272 x",
                            "DrawText 0,104,16,120,272 Bo"));
}

TEST_F(DbFieldRenderTest, EmptyFieldsAndAMissingRecordPrintNothing)
{
    record.fields = {{1, "Bo"}};
    Draw(kModePrint, 0);
    // Name and City have no value and leave no DrawText call at all, not one with empty text.
    EXPECT_THAT(surface.Calls("DrawText"),
                ElementsAre("DrawText 0,56,16,72,272 Bo", "DrawText 0,80,8,96,272 x"));

    surface.log.clear();
    // With no record source the plain text still prints; only the fields fall silent.
    context.Records = nullptr;
    Draw(kModePrint, 0);
    EXPECT_THAT(surface.Calls("DrawText"), ElementsAre("DrawText 0,80,8,96,272 x"));
}

TEST_F(DbFieldRenderTest, CanvasFramesTheBoxWithTheNameAndTheDatabaseWindowShowsNothing)
{
    // Taken off from the end, so that the places still to be detached do not shift.
    doc.Objects.Detach(4);
    doc.Objects.Detach(3);
    doc.Objects.Detach(2);
    doc.Objects.Detach(1);
    Draw(kModeCanvas);
    // Frame from (L, B) round to (L, B); the name 5 pixels right of the left edge.
    EXPECT_THAT(Marks(), ElementsAre("MoveTo 0,24", "LineTo 96,24", "LineTo 96,0", "LineTo 0,0",
                                     "LineTo 0,24", "DrawText 5,8,37,24,272 Name"));
    // Unlike a text object, whose box follows what was drawn, a field keeps its bounds.
    EXPECT_EQ(doc.Objects.At(0).Rec.Bounds.Value(), (RealRect{0, 0, 1000, 250}));

    surface.log.clear();
    Draw(kModeDatabase);
    EXPECT_THAT(Marks(), IsEmpty());
}

TEST_F(RendererTest, OnlyTwentyOneFieldsPrint)
{
    FakeRecord record;
    // The record holds more values than there are fields, so what stops the printing is the limit
    // on fields and not a lack of data.
    for (int k = 0; k < 30; ++k) record.fields[k] = "f" + std::to_string(k);
    context.Records = &record;
    for (int k = 0; k < 23; ++k) AddBytes(okDBField, {0, 1000, 1000, 1250}, DbFieldBlock("F"));
    Draw(kModePrint, 0);
    const auto texts = surface.Calls("DrawText");
    ASSERT_EQ(texts.size(), 21u);
    // Numbers start at 0, so the 21st and last field printed is f20.
    EXPECT_EQ(texts.back(), "DrawText 0,104,24,120,272 f20");
}

TEST_F(DbFieldRenderTest, ATextTemplateShowsTheRecordInPrintAndItselfElsewhere)
{
    // Zeroing the whole block first leaves the copied template terminated.
    doc.Objects.At(3).Data.assign(kTextBlockSize, 0);
    const std::string templ = "{CITY}, {name}";
    std::copy(templ.begin(), templ.end(), doc.Objects.At(3).Data.begin());
    std::vector<std::string> unknown;
    context.UnknownField = [&](const std::string& r) { unknown.push_back(r); };
    Draw(kModePrint, 0);
    // CITY is the third field and name the first, found without regard to case. The leading space
    // in the pattern ties the match to the start of the drawn text.
    EXPECT_THAT(surface.Calls("DrawText"), ::testing::Contains(::testing::HasSubstr(" Cy, Ada")));
    surface.log.clear();
    Draw(kModeCanvas);
    EXPECT_THAT(surface.Calls("DrawText"), ::testing::Contains(::testing::HasSubstr(" {CITY}, {name}")));
    // Covers both passes, since the log is cleared but this list is not.
    EXPECT_THAT(unknown, IsEmpty());
    // Its labels differ, so it is not drawn once for the whole page.
    EXPECT_EQ(LabelIndependentPrefix(doc), 0u);
}

} // namespace
} // namespace tabulon
