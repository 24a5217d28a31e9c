// The palette's entries as they are drawn, and its background-mode buttons.
#include <gtest/gtest.h>

#include "core/design/palette_entry.h"
#include "tests/support/recording_surface.h"

namespace tabulon {
namespace {

// Draws palette entries onto a recording surface and compares the calls it logged with expected
// text, then checks how the background buttons map to a style's BackMode. Drawn reduces the log to
// the calls that put something on the surface, so the rows needn't list pen, brush or mode
// changes. A row that depends on the pen has it looked up in the full log instead.
std::vector<std::string> Drawn(const RecordingSurface& s)
{
    std::vector<std::string> out;
    for (const std::string& line : s.log) {
        // The trailing space makes each name match as a whole word at the start of the line, so no
        // logged line is kept twice.
        for (const char* call : {"FillRect ", "TextOut ", "Rectangle ", "MoveTo ", "LineTo "}) {
            if (line.rfind(call, 0) == 0) out.push_back(line);
        }
    }
    return out;
}

TEST(PaletteEntry, EachListDrawsWhatItsValueStandsFor)
{
    // A colour is logged as one number with red in the low byte: this blue is 255 x 65536 =
    // 16711680, while pure red is 255.
    constexpr TColorRef blue = RGB(0, 0, 255);
    struct Row {
        const char* name;
        TPaletteListId list;
        uint32_t value;
        bool marked;
        std::vector<std::string> drawn;
        const char* pen = nullptr;  // the pen the sample is drawn with, where it matters
    };
    // The entry is 16 high, so a width of 3 covers rows 7 to 9 around row 8. Inside the frame
    // there are 14 rows, which is where a width of 15 is cut.
    const Row rows[] = {
        {"a colour is a swatch", kListPenColor, RGB(255, 0, 0), false, {"FillRect 0,0,100,16,255"}},
        {"no fill is NA, framed 2 in when marked", kListFillColor, NoFill, true,
         {"FillRect 0,0,100,16,16777215", "TextOut 3,1 NA", "Rectangle 2,2,98,14"}},
        {"back colour swatch", kListBackColor, RGB(128, 0, 0), false, {"FillRect 0,0,100,16,128"}},
        {"pattern 0 is NA in the frame", kListHatch, 0, false, {"Rectangle 0,0,100,16", "TextOut 4,2 NA"}},
        {"a pattern is hatched in grey, framed 3 in from the sample", kListHatch, 3, true,
         {"Rectangle 0,0,100,16", "FillRect 1,1,99,15,6579300", "Rectangle 4,4,96,12"}},
        {"width 0 is its digit", kListPenWidth, 0, true,
         {"Rectangle 0,0,100,16", "TextOut 3,1   0", "Rectangle 3,3,97,13"}},
        {"a width is a centred bar in the line colour", kListPenWidth, 3, false,
         {"Rectangle 0,0,100,16", "FillRect 1,7,99,10,16711680"}},
        {"a width wider than the entry fills it", kListPenWidth, 15, false,
         {"Rectangle 0,0,100,16", "FillRect 1,1,99,15,16711680"}},
        {"a style is a line across the middle", kListPenStyle, 2, false,
         {"Rectangle 0,0,100,16", "MoveTo 1,8", "LineTo 99,8"}, "SetPen 2,1,16711680"},
        {"an unknown style draws solid", kListPenStyle, 9, false,
         {"Rectangle 0,0,100,16", "MoveTo 1,8", "LineTo 99,8"}, "SetPen 0,1,16711680"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RecordingSurface s;
        DrawPaletteEntry(s, r.list, r.value, {0, 0, 100, 16}, blue, r.marked);
        EXPECT_EQ(Drawn(s), r.drawn);
        if (r.pen) EXPECT_NE(std::find(s.log.begin(), s.log.end(), r.pen), s.log.end());
        // The focus frame is inverted so it shows on any colour, and leaves the mode as it was.
        EXPECT_EQ(s.rop, RasterOp::CopyPen);
    }
}

TEST(PaletteEntry, TheBackgroundButtonsReadAndWriteTheMode)
{
    TObjectStyle style;
    // Only 2 reads as opaque; 0 and the out-of-range 7 count as transparent, just like 1.
    for (int32_t mode : {0, 1, 2, 7}) {
        SCOPED_TRACE(mode);
        style.BackMode = mode;
        EXPECT_EQ(PaletteOpaqueChecked(style), mode == 2);
    }
    StorePaletteBackMode(style, true);
    EXPECT_EQ(style.BackMode, 2);
    StorePaletteBackMode(style, false);
    EXPECT_EQ(style.BackMode, 1);
}

} // namespace
} // namespace tabulon
