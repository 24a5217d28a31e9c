// The metafile player on the recording surface: each record's parameters in the published
// order become the surface's calls; objects, saved states and damaged files.
#include "core/picture/wmf_player.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/recording_surface.h"
#include "support/wmf_builder.h"

namespace tabulon {
namespace {

using wmf_test::High;
using wmf_test::Low;
using wmf_test::TextWords;
using wmf_test::WmfBuilder;

// The result of one playback. The surface is kept beside the calls so that a test can look at
// state the trimmed list does not show, such as the font, or count Save and Restore over the whole
// log.
struct Playback {
    bool ok = false;
    std::vector<std::string> calls;  // between the player's set-up and its closing Restore
    RecordingSurface surface;
};

// Counts the lines the player logs before the first record, by playing a metafile that has none:
// what is left is the set-up and the closing Restore, hence the - 1. Measuring it means a change
// to the set-up does not disturb the tests that use Play.
size_t SetUpLines()
{
    RecordingSurface s;
    PlayWmf(s, WmfBuilder().Bytes(), WindowMapping{});
    return s.log.size() - 1;
}

Playback Play(const std::vector<uint8_t>& file)
{
    Playback p;
    p.ok = PlayWmf(p.surface, file, WindowMapping{});
    const size_t skip = SetUpLines();
    // A file refused at its header may log less than the set-up, and then calls stays empty. The
    // size check also keeps the range valid: with at least one line past the set-up, end() - 1 is
    // not before the start.
    if (p.surface.log.size() > skip) p.calls.assign(p.surface.log.begin() + ptrdiff_t(skip), p.surface.log.end() - 1);
    return p;
}

// Takes int so that the cases can write negative coordinates; -20 becomes 0xFFEC, the 16-bit form
// in which a record holds it.
std::vector<uint16_t> Words(std::initializer_list<int> values)
{
    std::vector<uint16_t> w;
    for (int v : values) w.push_back(uint16_t(v));
    return w;
}

std::vector<uint16_t> Concat(std::vector<uint16_t> a, const std::vector<uint16_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(WmfPlayer, StartsFromTheGivenMappingAndAFreshDeviceContext)
{
    RecordingSurface s;
    WindowMapping start;
    start.viewportOrg = {40, 50};
    start.viewportExt = {300, 200};
    EXPECT_TRUE(PlayWmf(s, WmfBuilder().Bytes(), start));
    // Compares the whole log, since Play cuts off just these lines. The viewport is the one passed
    // in, while the window keeps the 0,0 and 1,1 that WindowMapping starts with. Every later test
    // relies on this starting state, for example on the white background colour 16777215.
    const std::vector<std::string> expected = {
        "Save", "SetWindowOrg 0,0", "SetWindowExt 1,1", "SetViewportOrg 40,50", "SetViewportExt 300,200",
        "SetPen 0,0,0",       // the black stock pen, one pixel
        "SetBrush 0,16777215,0",  // the white stock brush
        "SetSystemFont", "SetBkColor 16777215", "SetBkMode 2", "SetTextColor 0", "SetTextAlign 0",
        "SetRop2 13", "SetPolyFillMode 1", "MoveTo 0,0", "Restore",
    };
    EXPECT_EQ(s.log, expected);
}

// One record and the surface calls it must cause. An empty calls means that the record is passed
// over without drawing or changing anything on the surface.
struct RecordCase {
    const char* what;
    uint16_t function;
    std::vector<uint16_t> params;
    std::vector<std::string> calls;
};

TEST(WmfPlayer, RecordsBecomeSurfaceCalls)
{
    // Colours hold red in the low byte, so 0x0000FF is red and is logged as 255. The top byte says
    // how to read the rest: 2 is dropped and leaves 0x00FF00, logged as 65280, while 1 marks a
    // palette index, which comes out as black.
    const uint32_t red = 0x0000FF, paletteRelative = 0x0200FF00, paletteIndex = 0x01000005;
    // Most records hold their parameters last to first, so the values within a case differ, and a
    // swapped pair shows in the logged line. Changing either extent logs both the window's and the
    // viewport's, whereas an origin logs only its own line. ScaleWindowExt starts from 1,1 and
    // multiplies by 2/1 and 3/1, giving 2,3.
    const RecordCase cases[] = {
        {"MoveTo y, x", 0x0214, Words({20, 10}), {"MoveTo 10,20"}},
        {"LineTo y, x", 0x0213, Words({-20, 10}), {"LineTo 10,-20"}},
        {"Rectangle bottom, right, top, left", 0x041B, Words({40, 30, 20, 10}), {"Rectangle 10,20,30,40"}},
        {"Ellipse", 0x0418, Words({40, 30, 20, 10}), {"Ellipse 10,20,30,40"}},
        {"RoundRect height, width, bottom, right, top, left", 0x061C, Words({6, 5, 40, 30, 20, 10}),
         {"RoundRect 10,20,30,40,5,6"}},
        {"Arc end y, x, start y, x, bottom, right, top, left", 0x0817, Words({8, 7, 6, 5, 40, 30, 20, 10}),
         {"Arc 10,20,30,40,5,6,7,8"}},
        {"Pie", 0x081A, Words({8, 7, 6, 5, 40, 30, 20, 10}), {"Pie 10,20,30,40,5,6,7,8"}},
        {"Chord", 0x0830, Words({8, 7, 6, 5, 40, 30, 20, 10}), {"Chord 10,20,30,40,5,6,7,8"}},
        {"SetPixel colour, y, x", 0x041F, Words({Low(red), High(red), 20, 10}), {"SetPixel 10,20,255"}},
        {"Polygon count, x, y...", 0x0324, Words({3, 0, 0, 10, 0, 10, 10}), {"Polygon 0,0 10,0 10,10"}},
        {"Polyline", 0x0325, Words({2, 1, 2, 3, 4}), {"Polyline 1,2 3,4"}},
        {"PolyPolygon polygons, counts, points", 0x0538, Words({2, 3, 2, 0, 0, 9, 0, 9, 9, 20, 20, 30, 30}),
         {"PolyPolygon 3 2 | 0,0 9,0 9,9 20,20 30,30"}},
        {"SetBkColor", 0x0201, Words({Low(red), High(red)}), {"SetBkColor 255"}},
        {"SetTextColor, palette-relative", 0x0209, Words({Low(paletteRelative), High(paletteRelative)}),
         {"SetTextColor 65280"}},
        {"SetTextColor, palette index", 0x0209, Words({Low(paletteIndex), High(paletteIndex)}), {"SetTextColor 0"}},
        {"SetBkMode transparent", 0x0102, Words({1}), {"SetBkMode 1"}},
        {"SetBkMode out of range", 0x0102, Words({7}), {}},
        {"SetTextAlign", 0x012E, Words({6 | 24}), {"SetTextAlign 30"}},
        {"SetTextAlign keeps the current position to itself", 0x012E, Words({1 | 2}), {"SetTextAlign 2"}},
        {"SetPolyFillMode winding", 0x0106, Words({2}), {"SetPolyFillMode 2"}},
        {"SetROP2 XOR", 0x0104, Words({7}), {"SetRop2 7"}},
        {"SetROP2 out of range", 0x0104, Words({17}), {}},
        {"IntersectClipRect bottom, right, top, left", 0x0416, Words({40, 30, 20, 10}),
         {"IntersectClipRect 10,20,30,40"}},
        {"SetWindowOrg y, x", 0x020B, Words({-20, 10}), {"SetWindowOrg 10,-20"}},
        {"SetWindowExt y, x", 0x020C, Words({-200, 100}), {"SetWindowExt 100,-200", "SetViewportExt 1,1"}},
        {"SetViewportOrg", 0x020D, Words({2, 1}), {"SetViewportOrg 1,2"}},
        {"SetViewportExt", 0x020E, Words({20, 10}), {"SetWindowExt 1,1", "SetViewportExt 10,20"}},
        {"OffsetWindowOrg", 0x020F, Words({5, 7}), {"SetWindowOrg 7,5"}},
        {"OffsetViewportOrg", 0x0211, Words({-5, 7}), {"SetViewportOrg 7,-5"}},
        {"ScaleWindowExt y denominator, y numerator, x denominator, x numerator", 0x0410, Words({1, 3, 1, 2}),
         {"SetWindowExt 2,3", "SetViewportExt 1,1"}},
        {"ScaleViewportExt with a zero denominator", 0x0412, Words({0, 3, 1, 2}), {}},
        {"SetMapMode keeps the mapping", 0x0103, Words({1}), {}},
        {"an escape", 0x0626, Words({15, 4, 1, 2}), {}},
        {"a record no one knows", 0x1234, Words({1, 2, 3}), {}},
    };
    for (const auto& c : cases) {
        // Each case gets a metafile and a surface of its own, so no mapping or colour carries over
        // from the case before.
        const Playback p = Play(WmfBuilder().Record(c.function, c.params).Bytes());
        EXPECT_TRUE(p.ok) << c.what;
        EXPECT_EQ(p.calls, c.calls) << c.what;
    }
}

TEST(WmfPlayer, TextRecords)
{
    const std::vector<uint16_t> odd = TextWords("Odd");  // padded to two words
    // The length counts characters, while the text fills whole words: 3 characters take 2 words,
    // and what follows is found after the padding. Advances after the text select ExtTextOut, and
    // without them TextOut is called. The optional rectangle is stored left, top, right, bottom,
    // unlike the one in the drawing records. A length of 9 needs 5 words where 2 are present, so
    // that record draws nothing.
    const RecordCase cases[] = {
        {"TextOut length, text, y, x", 0x0521, Concat(Concat(Words({3}), odd), Words({20, 10})),
         {"TextOut 10,20 Odd"}},
        {"ExtTextOut y, x, length, options, text", 0x0A32, Concat(Words({20, 10, 3, 0}), odd), {"TextOut 10,20 Odd"}},
        {"ExtTextOut with advances", 0x0A32, Concat(Concat(Words({20, 10, 3, 0}), odd), Words({7, 8, 9})),
         {"ExtTextOut 10,20 Odd | 7 8 9"}},
        {"ExtTextOut opaque: the rectangle in the background colour first", 0x0A32,
         Concat(Words({20, 10, 3, 2, 1, 2, 50, 30}), odd), {"FillRect 1,2,50,30,16777215", "TextOut 10,20 Odd"}},
        {"ExtTextOut clipped to the rectangle", 0x0A32,
         Concat(Concat(Words({20, 10, 3, 4, 1, 2, 50, 30}), odd), Words({5, 5, 5})),
         {"Save", "IntersectClipRect 1,2,50,30", "ExtTextOut 10,20 Odd | 5 5 5", "Restore"}},
        {"ExtTextOut of nothing", 0x0A32, Words({20, 10, 0, 0}), {"TextOut 10,20 "}},
        {"TextOut longer than its record", 0x0521, Concat(Words({9}), odd), {}},
        {"ExtTextOut longer than its record", 0x0A32, Concat(Words({20, 10, 9, 0}), odd), {}},
    };
    for (const auto& c : cases) {
        const Playback p = Play(WmfBuilder().Record(c.function, c.params).Bytes());
        EXPECT_TRUE(p.ok) << c.what;
        EXPECT_EQ(p.calls, c.calls) << c.what;
    }
}

TEST(WmfPlayer, TextAtTheCurrentPositionMovesIt)
{
    const std::vector<uint16_t> ab = TextWords("AB");
    // With update-position on, the 0,0 in the text records is ignored and the current position is
    // used. The first text starts at 100 and its advances 10 + 15 move it to 125. TextOut has no
    // advances, so the width must be measured. Right-aligned text moves the other way: 125 - 10 -
    // 10 = 105. The surface is never told of bit 1, so the player has to send each MoveTo itself.
    const Playback p = Play(WmfBuilder()
                                .Record(0x0214, {50, 100})  // MoveTo 100, 50
                                .Record(0x012E, {1})        // TA_UPDATECP
                                .Record(0x0A32, Concat(Concat(Words({0, 0, 2, 0}), ab), Words({10, 15})))
                                .Record(0x0521, Concat(Concat(Words({2}), ab), Words({0, 0})))
                                .Record(0x012E, {1 | 2})  // right-aligned: moves back
                                .Record(0x0A32, Concat(Concat(Words({0, 0, 2, 0}), ab), Words({10, 10})))
                                .Record(0x0213, {0, 0})
                                .Bytes());
    // The recording surface measures 0-height system text as 0 pixels wide.
    const std::vector<std::string> expected = {
        "MoveTo 100,50",   "SetTextAlign 0",     "ExtTextOut 100,50 AB | 10 15", "MoveTo 125,50",
        "MeasureText 0,0,0,0 AB", "TextOut 125,50 AB", "MoveTo 125,50",  "SetTextAlign 2",
        "ExtTextOut 125,50 AB | 10 10", "MoveTo 105,50", "LineTo 0,0",
    };
    EXPECT_EQ(p.calls, expected);
}

// CreatePenIndirect: style, width (x, y), colour.
WmfBuilder& Pen(WmfBuilder& b, int style, int width, uint32_t colour)
{
    return b.Record(0x02FA, {style, width, 0, Low(colour), High(colour)});
}

TEST(WmfPlayer, ObjectsTakeTheLowestFreeSlot)
{
    WmfBuilder b;
    Pen(b, 0, 3, 0x0000FF);                          // slot 0
    b.Record(0x02FC, {2, Low(0xFF0000), High(0xFF0000), 3});  // slot 1: hatched blue, backward diagonal
    b.Record(0x00F7, {0x0300, 0});                   // slot 2: a palette
    b.Record(0x01F0, {1});                           // slot 1 free again
    b.Record(0x02FC, {1, 0, 0, 0});                  // slot 1: the hollow brush
    Pen(b, 2, 0, 0x00FF00);                          // slot 3: dotted green
    // Slot 1 now holds the hollow brush, style 1 in the file but logged as 2, with colour 0; the
    // deleted hatched brush would have shown its blue. Selecting slot 2 logs nothing, yet the
    // palette had to take up a slot, or the green pen would not be in 3.
    b.Record(0x012D, {1}).Record(0x012D, {0}).Record(0x012D, {3}).Record(0x012D, {2});
    b.Record(0x01F0, {0}).Record(0x012D, {0});       // deleted: nothing to select
    b.Record(0x012D, {9});                           // never made
    const Playback p = Play(b.Bytes());
    const std::vector<std::string> expected = {"SetBrush 2,0,0", "SetPen 0,3,255", "SetPen 2,0,65280"};
    EXPECT_EQ(p.calls, expected);
}

TEST(WmfPlayer, ObjectsBeyondTheHeadersTableAreLost)
{
    // The header's object count fixes the number of slots at two. The third pen is dropped without
    // shifting the others, so selecting 2 does nothing, 1 gives the second pen, and 0 gives the
    // fourth, which took the slot freed by the delete.
    WmfBuilder b(2);
    Pen(b, 0, 1, 1);
    Pen(b, 0, 2, 2);
    Pen(b, 0, 3, 3);  // no slot left
    b.Record(0x01F0, {0});
    Pen(b, 0, 4, 4);  // slot 0 again
    b.Record(0x012D, {2}).Record(0x012D, {1}).Record(0x012D, {0});
    EXPECT_EQ(Play(b.Bytes()).calls, (std::vector<std::string>{"SetPen 0,2,2", "SetPen 0,4,4"}));
}

TEST(WmfPlayer, PensBrushesAndFontsFromTheirRecords)
{
    // Styles the surface is not given as such fall back to the nearest simple one. Only the low
    // bits of a pen style count, so 0x0201 is style 1, and a width loses its sign. A brush colour
    // is two words, low first: 0x3412 and 0x56 make 0x563412, which is 5649426. The old pattern
    // brush becomes a solid mid grey, 8421504 or 0x808080.
    const RecordCase cases[] = {
        {"the inside-frame pen draws solid", 0x02FA, Words({6, 5, 0, 0x00FF, 0}), {"SetPen 0,5,255"}},
        {"a pen style with end-cap bits", 0x02FA, Words({0x0201, 2, 0, 0, 0}), {"SetPen 1,2,0"}},
        {"a negative width", 0x02FA, Words({0, -4, 0, 0, 0}), {"SetPen 0,4,0"}},
        {"the null pen", 0x02FA, Words({5, 0, 0, 0, 0}), {"SetPen 5,0,0"}},
        {"a solid brush", 0x02FC, Words({0, 0x3412, 0x56, 0}), {"SetBrush 0,5649426,0"}},
        {"a hatch past the six", 0x02FC, Words({2, 0xFF, 0, 9}), {"SetBrush 0,255,0"}},
        {"a pattern brush without its picture", 0x02FC, Words({3, 0xFF, 0, 0}), {"SetBrush 0,255,0"}},
        {"the old pattern brush", 0x01F9, Words({0, 0, 0, 0, 0}), {"SetBrush 0,8421504,0"}},
    };
    for (const auto& c : cases) {
        // Creating an object logs nothing, so it has to be selected to be seen. It is the first
        // one in its file and therefore sits in slot 0.
        const Playback p = Play(WmfBuilder().Record(c.function, c.params).Record(0x012D, {0}).Bytes());
        EXPECT_EQ(p.calls, c.calls) << c.what;
    }

    // CreateFontIndirect: height, width, escapement, orientation, weight, italic and
    // underline, strike-out and character set, precisions, quality and pitch, the face.
    const std::vector<uint16_t> font = Concat(Words({-12, 0, 900, 900, 700, 0x0101, 0, 0, 0}), TextWords("Arial"));
    const Playback p = Play(WmfBuilder().Record(0x02FB, font).Record(0x012D, {0}).Bytes());
    EXPECT_EQ(p.calls, (std::vector<std::string>{"SetFont Arial -12,0,700"}));
    // The logged line leaves out the escapement and the style flags, so these are read from the
    // font the surface received. Italic and underline share the word 0x0101, one byte each.
    EXPECT_EQ(p.surface.font.Escapement, 900);
    EXPECT_EQ(p.surface.font.Italic, 1);
    EXPECT_EQ(p.surface.font.Underline, 1);
}

TEST(WmfPlayer, RestoreDcGoesBackToASavedStateAndOpenSavesAreClosed)
{
    // A positive number names a save counted from the first, and a negative one counts back from
    // the latest. Numbers that match no open save are ignored, 0 included.
    WmfBuilder b;
    b.Record(0x020B, {0, 100});  // window origin 100, 0
    b.Record(0x001E, {});        // save 1
    b.Record(0x020B, {0, 200});
    b.Record(0x001E, {});        // save 2
    b.Record(0x020B, {0, 300});
    // The surface logs a bare Restore here, so the player must bring back its own copy of the
    // origin too: the offset that follows has to give 201, not 301.
    b.Record(0x0127, {-1});      // back to save 2's state: origin 200
    b.Record(0x020F, {0, 1});    // offset from there
    b.Record(0x0127, {5});       // there is no fifth save
    b.Record(0x0127, {-3});      // nor three to go back
    b.Record(0x0127, {0});
    b.Record(0x001E, {});        // save 2 again
    b.Record(0x001E, {});        // save 3
    // Three saves are open, and going back to the first closes all of them, hence three Restores
    // in a row. The origin is 100 again and the offset makes it 101.
    b.Record(0x0127, {1});       // back to save 1, giving up 2 and 3
    b.Record(0x020F, {0, 1});
    b.Record(0x001E, {});        // left open
    const Playback p = Play(b.Bytes());
    const std::vector<std::string> expected = {
        "SetWindowOrg 100,0", "Save",           "SetWindowOrg 200,0", "Save", "SetWindowOrg 300,0", "Restore",
        "SetWindowOrg 201,0", "Save",           "Save",               "Restore", "Restore", "Restore",
        "SetWindowOrg 101,0", "Save",           "Restore",
    };
    // The last Restore in the list belongs to the save left open. The player's own closing Restore
    // comes after it and was cut off by Play.
    EXPECT_EQ(p.calls, expected);
}

TEST(WmfPlayer, DamagedFilesFailCleanly)
{
    // The offsets used below follow from this layout: the header is bytes 0 to 17, the rectangle's
    // size 18 to 21, its function 22 and 23, its four parameters 24 to 31, and the end record 32
    // to 37.
    const std::vector<uint8_t> good = WmfBuilder().Record(0x041B, {4, 3, 2, 1}).Bytes();
    std::vector<uint8_t> sizeZero = good;
    sizeZero[18] = 0;  // the rectangle's size in words
    std::vector<uint8_t> pastTheEnd = good;
    pastTheEnd[18] = 100;
    std::vector<uint8_t> headerSize = good;
    headerSize[2] = 10;
    std::vector<uint8_t> type = good;
    type[0] = 3;
    // Takes away the 6 bytes of the end record and the rectangle's last parameter word, so its
    // stated 7 words run past the data.
    std::vector<uint8_t> truncated(good.begin(), good.end() - 8);
    std::vector<uint8_t> hugeSize = good;
    // Sets the top byte of the 32-bit size, giving 0xFF000007 words. Twice that, the size in
    // bytes, no longer fits in 32 bits.
    hugeSize[21] = 0xFF;

    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        bool ok;
        std::vector<std::string> calls;
    };
    const std::vector<std::string> rectangle = {"Rectangle 1,2,3,4"};
    // Damage to the header or to a record's size makes playback return false, because the next
    // record can no longer be found; what was drawn before it stays. Wrong contents in a record of
    // valid size, such as a polygon claiming 40 points with 2 present, cost only that record, and
    // playback still succeeds. A missing end record is accepted as well.
    const Case cases[] = {
        {"whole", good, true, rectangle},
        {"nothing at all", {}, false, {}},
        {"a header cut short", std::vector<uint8_t>(good.begin(), good.begin() + 17), false, {}},
        {"a header of another size", headerSize, false, {}},
        {"a type other than 1 or 2", type, false, {}},
        {"a record of size 0", sizeZero, false, {}},
        {"a record past the end", pastTheEnd, false, {}},
        {"a record size beyond any file", hugeSize, false, {}},
        {"a record cut short", truncated, false, {}},
        {"no end record", WmfBuilder().Record(0x041B, {4, 3, 2, 1}).BytesWithoutEnd(), true, rectangle},
        {"records after the end are not played",
         [] {
             std::vector<uint8_t> f = WmfBuilder().Record(0x041B, {4, 3, 2, 1}).Bytes();
             const std::vector<uint8_t> more = WmfBuilder().Record(0x0418, {4, 3, 2, 1}).Bytes();
             // Skips the second file's 18-byte header, so its ellipse comes directly after the
             // first file's end record and would be drawn if playback went on.
             f.insert(f.end(), more.begin() + 18, more.end());
             return f;
         }(),
         true, rectangle},
        {"a broken record after a good one",
         [&] {
             std::vector<uint8_t> f = WmfBuilder().Record(0x041B, {4, 3, 2, 1}).Record(0x0418, {4, 3, 2, 1}).Bytes();
             // The first record ends at 18 + 14 = 32, where the ellipse's size begins. A record
             // needs at least 3 words for its size and function.
             f[32] = 2;  // the ellipse's size, shorter than a record header
             return f;
         }(),
         false, rectangle},
        {"a polygon with more points than its record", WmfBuilder().Record(0x0324, {40, 1, 2, 3, 4}).Bytes(), true, {}},
        {"a polypolygon with more polygons than its record", WmfBuilder().Record(0x0538, {9, 2, 1, 2}).Bytes(), true,
         {}},
        {"a polypolygon whose counts pass its points", WmfBuilder().Record(0x0538, {1, 60000, 1, 2}).Bytes(), true,
         {}},
        {"short records are passed over",
         WmfBuilder().Record(0x041B, {4, 3}).Record(0x0817, {1}).Record(0x012D, {}).Record(0x02FA, {0}).Bytes(), true,
         {}},
    };
    for (const auto& c : cases) {
        const Playback p = Play(c.file);
        EXPECT_EQ(p.ok, c.ok) << c.what;
        EXPECT_EQ(p.calls, c.calls) << c.what;
        // however it ends, every Save has its Restore
        EXPECT_EQ(p.surface.Calls("Save").size(), p.surface.Calls("Restore").size()) << c.what;
    }
}

TEST(WmfPlayer, AHeaderThatPromisesAHugeObjectTableCostsNothing)
{
    WmfBuilder b(65535);
    // Each pen's width equals its slot number, so selecting 999 and seeing width 999 shows that
    // slots are still handed out in order under the largest count the header can state.
    for (int i = 0; i < 1000; ++i) Pen(b, 0, i, 0);
    b.Record(0x012D, {999});
    EXPECT_EQ(Play(b.Bytes()).calls, (std::vector<std::string>{"SetPen 0,999,0"}));
}

} // namespace
} // namespace tabulon
