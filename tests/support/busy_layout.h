/*
 * Adds a fixed set of objects to the caller's document: a grid of shapes with a text under each,
 * then a freehand curve, bar codes, a serial text and perhaps a picture. The style helpers start
 * from StartupStyle and change only some fields, and the grid cycles through tables of those
 * styles. Places and sizes come from remainders of the grid counters, not from random numbers, so
 * equal arguments add the same objects in the same order.
 */
#pragma once
// A layout of every kind of object the renderer draws, spread over a Letter page in rows and
// columns at uneven places and sizes, so that bands of any height cut through shapes, hatches,
// dashed lines, curves, texts in several faces, sizes and colours, bar codes and a picture.
// Texts come back at several places, as they do on a sheet of labels.
#include <iterator>
#include <string>

#include "core/model/label_document.h"
#include "core/model/object_params.h"
#include "support/layout_fixtures.h"

namespace tabulon::fixtures {

// The background colour defaults to yellow, so an opaque hatch that names none still differs from
// white paper.
inline TObjectStyle BusyStyle(int pen, int32_t penStyle, TColorRef penColour, TColorRef fill, int32_t hatch = 0,
                              int32_t backMode = kBackOpaque, TColorRef back = RGB(255, 255, 0))
{
    TObjectStyle s = StartupStyle();
    s.PenWidth = pen;
    s.PenStyle = penStyle;
    s.PenColor = penColour;
    s.FillColor = fill;
    s.HatchStyle = hatch;
    s.BackMode = backMode;
    s.BackColor = back;
    return s;
}

// Covers font and text colour only; pen, fill and background stay as StartupStyle has them.
inline TObjectStyle BusyTextStyle(const std::string& face, int16_t height, TColorRef colour, int16_t weight = 400,
                                  uint8_t italic = 0)
{
    TObjectStyle s = StartupStyle();
    s.Font.SetFace(face);
    s.Font.Height = height;
    s.Font.Width = 0;
    s.Font.Weight = weight;
    s.Font.Italic = italic;
    s.TextColor = colour;
    return s;
}

// picture: a clip-art file drawn large across the middle of the page (none: left out).
inline void FillBusyLayout(TLabelDocument& d, const std::string& picture)
{
    // Eleven styles meet nine kinds of shape. The two numbers share no factor, so none of the 35
    // shapes repeats a pairing: the rectangles at k = 0, 9, 18 and 27 take styles 0, 9, 7 and 5.
    // Changing the length of this table re-pairs nearly the whole grid.
    const TObjectStyle shapes[] = {
        BusyStyle(1, 0, RGB(0, 0, 0), RGB(0, 128, 128)),
        BusyStyle(5, 0, RGB(128, 0, 0), RGB(255, 255, 255)),
        BusyStyle(0, 0, 0, RGB(40, 40, 200)),
        BusyStyle(1, 0, RGB(0, 0, 0), RGB(0, 0, 0), 1, kBackTransparent),
        BusyStyle(2, 0, RGB(0, 0, 160), RGB(200, 0, 0), 2, kBackOpaque),
        BusyStyle(1, 1, RGB(0, 0, 0), NoFill),
        BusyStyle(1, 2, RGB(0, 90, 0), RGB(0, 0, 0), 5, kBackTransparent),
        BusyStyle(3, 0, RGB(0, 0, 0), RGB(90, 90, 90), 4, kBackOpaque, RGB(220, 220, 255)),
        BusyStyle(1, 3, RGB(140, 0, 140), RGB(0, 0, 0), 3, kBackOpaque, RGB(200, 255, 200)),
        BusyStyle(1, 4, RGB(0, 0, 0), NoFill),
        BusyStyle(0, 0, 0, RGB(0, 0, 0), 6, kBackTransparent),
    };
    const TObjectStyle texts[] = {
        BusyTextStyle("Arial", -30, RGB(0, 0, 0)),
        BusyTextStyle("Times New Roman", -44, RGB(200, 0, 0), 700),
        BusyTextStyle("Courier New", -24, RGB(0, 0, 180), 400, 1),
        BusyTextStyle("Arial", -90, RGB(0, 120, 0), 700, 1),
        BusyTextStyle("Times New Roman", -16, RGB(90, 90, 90)),
    };
    // Seven lines and five text styles over 35 cells give each entry every style exactly once. Two
    // strings are listed twice, so they also recur in the same style at different places.
    const char* lines[] = {"Ada Lovelace", "12 Analytical Row", "Springfield 42", "Ada Lovelace", "QUALITY LABELS",
                           "gypsy quays", "12 Analytical Row"};
    int k = 0;
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 5; ++col, ++k) {
            // For row 2, column 3, k is 13: x = 300 + 4800 + 36 = 5136 and y = 250 + 2900 + 263 =
            // 3413, with w = 761 and h = 683. It becomes a line (13 % 9 = 4) in style 2. The width
            // stays below 1300 and columns are 1600 apart, so shapes in one row do not run into
            // each other sideways.
            const double x = 300 + col * 1600 + (row * 173) % 310, y = 250 + row * 1450 + (col * 211) % 370;
            const double w = 700 + (k * 97) % 600, h = 380 + (k * 131) % 700;
            const TObjectStyle& style = shapes[k % std::size(shapes)];
            switch (k % 9) {
            case 0: AddRectangle(d, x, y, x + w, y + h, style); break;
            case 1: AddPoints(d, okRoundRect, {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, style); break;
            case 2: AddPoints(d, okEllipse, {{x, y}, {x + w, y + h}}, style); break;
            // Uses h in both directions, which makes the box square.
            case 3: AddPoints(d, okCircle, {{x, y}, {x + h, y + h}}, style); break;
            case 4: AddPoints(d, okLine, {{x, y}, {x + w, y + h}}, style); break;
            case 5: AddPoints(d, okHVLine, {{x, y + h / 2}, {x + w, y + h / 2}}, style); break;
            case 6: AddPoints(d, okArc, {{x, y + h}, {x + w / 3, y}, {x + w, y + h / 2}}, style); break;
            case 7: AddPoints(d, okParabola, {{x, y}, {x + w / 2, y + h}, {x + w, y}}, style); break;
            case 8:
                AddPoints(d, okPolygon, {{x, y}, {x + w, y + h / 3}, {x + w / 2, y + h}, {x + w / 5, y + h / 2}}, style);
                break;
            }
            // A text beside each shape, its anchor (bottom left) at uneven heights.
            const double ty = y + h + 120 + (k * 37) % 90;
            // The box has no extent, both corners being the anchor, which lies 120 to 209 units
            // below the y + h of the shape.
            AddText(d, {x, ty, x, ty}, lines[k % std::size(lines)], texts[k % std::size(texts)]);
        }
    }
    AddPoints(d, okFreehand, {{400, 10300}, {900, 10000}, {1500, 10500}, {2300, 9900}, {3100, 10600}},
              BusyStyle(4, 0, RGB(0, 0, 0), NoFill));

    const struct {
        int symbology;
        const char* data;
        RealRect box;
    } codes[] = {
        {0, "TBLN42", {4200, 9700, 7900, 10400}},   // Code 39
        {1, "03600029145", {300, 8900, 2600, 9600}},  // UPC-A
        {2, "123456", {3000, 8800, 5000, 9500}},      // Interleaved 2 of 5
        {3, "12345", {5400, 9000, 8000, 9300}},       // POSTNET
        {15, "TABULON", {6900, 7600, 8000, 8700}},    // QR Code (zint)
    };
    for (const auto& c : codes) {
        TBarCodeParams p;
        p.Data.SetText(c.data);
        // At most one of the four flags is set. The QR code sets none, and its kind is carried by
        // Rec.Symbology alone.
        p.Code39 = c.symbology == 0;
        p.UpcA = c.symbology == 1;
        p.I2of5 = c.symbology == 2;
        p.Postnet = c.symbology == 3;
        p.PrintDigits = 1;
        p.XScale.SetText("1");
        p.YScale.SetText("0.5");
        p.Ratio.SetText("2.5");
        TLabelObject& o = AddBlock(d, okBarCode, c.box, WriteBarCodeParams(p), BusyTextStyle("Arial", -20, 0));
        // The symbology is not among the parameters written above, so it has to be set on the
        // object after it is added.
        o.Rec.Symbology = uint8_t(c.symbology);
    }

    TSerialTextParams serial;
    // A start of 7 is shorter than the length of 4, so the zero padding has something to do.
    serial.Start.SetText("7");
    serial.Length.SetText("4");
    serial.Increment.SetText("1");
    serial.PadZero = 1;
    AddBlock(d, okSerialText, {6000, 10700, 6000, 10700}, WriteSerialTextParams(serial),
             BusyTextStyle("Arial", -40, RGB(0, 0, 0), 700));

    if (!picture.empty()) {
        // What is stored is the file's name, not its contents; the size is one more than the
        // name's length, for the terminating zero.
        AddBytes(d, okClipArt, {2500, 3300, 6100, 6700}, picture.size() + 1, picture);
    }
}

} // namespace tabulon::fixtures
