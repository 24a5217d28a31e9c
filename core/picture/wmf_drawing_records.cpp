// The line, shape and text records.
#include <algorithm>
#include <numeric>
#include <string_view>
#include <vector>

#include "core/picture/wmf_playback.h"

namespace tabulon {

namespace {

// Polygon points are stored x before y, unlike the coordinates of the other drawing records. The
// caller must first check that the record holds 2 * count words from firstWord on.
std::vector<IntPoint> PointsFrom(const WmfParams& p, size_t firstWord, size_t count)
{
    std::vector<IntPoint> points(count);
    for (size_t i = 0; i < count; ++i) points[i] = {p.I16(firstWord + 2 * i), p.I16(firstWord + 2 * i + 1)};
    return points;
}

// The view borrows the record's bytes without copying them, so it must not outlive the record
// data.
std::string_view Chars(std::span<const uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Adds in 64 bits and clamps, so long text cannot wrap the current position round to the other
// side.
int32_t Moved(int32_t from, int64_t by)
{
    return static_cast<int32_t>(std::clamp<int64_t>(from + by, INT32_MIN, INT32_MAX));
}

} // namespace

void WmfPlayback::PlayDrawing(uint16_t function, const WmfParams& p)
{
    switch (function) {
    case kWmfMoveTo:
    case kWmfLineTo:
        if (!p.Has(2)) return;
        // The position is kept here as well as on the surface, because DrawTextRun starts from
        // this copy when text follows the current position.
        dc_.position = {p.I16(1), p.I16(0)};
        if (function == kWmfMoveTo) surface_.MoveTo(dc_.position.x, dc_.position.y);
        else surface_.LineTo(dc_.position.x, dc_.position.y);
        break;
    case kWmfRectangle:
        // The words are stored in reverse: bottom, right, top, left.
        if (p.Has(4)) surface_.Rectangle(p.I16(3), p.I16(2), p.I16(1), p.I16(0));
        break;
    case kWmfEllipse:
        if (p.Has(4)) surface_.Ellipse(p.I16(3), p.I16(2), p.I16(1), p.I16(0));
        break;
    case kWmfRoundRect:
        // corner height, corner width, bottom, right, top, left
        if (p.Has(6)) surface_.RoundRect(p.I16(5), p.I16(4), p.I16(3), p.I16(2), p.I16(1), p.I16(0));
        break;
    case kWmfArc:
    case kWmfPie:
    case kWmfChord: {
        // end y, end x, start y, start x, bottom, right, top, left
        if (!p.Has(8)) return;
        const int32_t l = p.I16(7), t = p.I16(6), r = p.I16(5), b = p.I16(4);
        const int32_t x1 = p.I16(3), y1 = p.I16(2), x2 = p.I16(1), y2 = p.I16(0);
        if (function == kWmfArc) surface_.Arc(l, t, r, b, x1, y1, x2, y2);
        else if (function == kWmfPie) surface_.Pie(l, t, r, b, x1, y1, x2, y2);
        else surface_.Chord(l, t, r, b, x1, y1, x2, y2);
        break;
    }
    case kWmfSetPixel:
        // colour, y, x
        if (p.Has(4)) surface_.SetPixel(p.I16(3), p.I16(2), WmfColour(p.U32(0)));
        break;
    }
}

void WmfPlayback::PlayPolygons(uint16_t function, const WmfParams& p)
{
    if (!p.Has(1)) return;
    if (function == kWmfPolyPolygon) {
        // the number of polygons, each one's number of points, then all the points
        const size_t polygons = p.U16(0);
        if (!p.Has(1 + polygons)) return;
        std::vector<int32_t> counts(polygons);
        for (size_t i = 0; i < polygons; ++i) counts[i] = p.U16(1 + i);
        const size_t total = std::accumulate(counts.begin(), counts.end(), size_t(0));
        // Dividing the words left avoids doubling a large count. Two polygons of 3 and 4 points
        // need 1 + 2 + 14 = 17 words, and (17 - 1 - 2) / 2 = 7 just suffices. The check comes
        // before the points are allocated.
        if ((p.Words() - 1 - polygons) / 2 < total) return;
        surface_.PolyPolygon(PointsFrom(p, 1 + polygons, total), counts);
        return;
    }
    const size_t count = p.U16(0);
    if ((p.Words() - 1) / 2 < count) return;
    const std::vector<IntPoint> points = PointsFrom(p, 1, count);
    if (function == kWmfPolygon) surface_.Polygon(points);
    else surface_.Polyline(points);
}

void WmfPlayback::PlayTextOut(const WmfParams& p)
{
    // length, the characters padded to a word, y, x
    if (!p.Has(1)) return;
    // Five characters fill 3 words, which puts y at word 4 and x at word 5.
    const size_t length = p.U16(0), words = (length + 1) / 2;
    if (!p.Has(1 + words + 2)) return;
    DrawTextRun(p.I16(2 + words), p.I16(1 + words), p.From(1).first(length), {});
}

void WmfPlayback::PlayExtTextOut(const WmfParams& p)
{
    // y, x, length, options, the rectangle (when clipped or opaque), the characters padded
    // to a word, and when there is room for them the advances of the characters
    if (!p.Has(4)) return;
    const int16_t y = p.I16(0), x = p.I16(1);
    const size_t length = p.U16(2), words = (length + 1) / 2;
    const uint16_t options = p.U16(3);
    const bool boxed = (options & (kEtoOpaque | kEtoClipped)) != 0;
    // The rectangle takes words 4 to 7 when present, which moves the characters from word 4 to
    // word 8.
    const size_t textWord = boxed ? 8 : 4;
    if (!p.Has(textWord + words)) return;
    const IntRect box{p.I16(4), p.I16(5), p.I16(6), p.I16(7)};
    std::vector<int32_t> advances;
    // Advances are used only if there is one for each character; with fewer, the text gets its
    // natural spacing. Five characters without a rectangle need 4 + 3 + 5 = 12 words. The size
    // check above keeps the subtraction from wrapping.
    if (p.Words() - textWord - words >= length) {
        advances.resize(length);
        for (size_t i = 0; i < length; ++i) advances[i] = p.I16(textWord + words + i);
    }
    // The background must be painted before the text, or it would cover it.
    if (options & kEtoOpaque) surface_.FillRect(box, {BrushKind::Solid, dc_.bkColor});
    if (options & kEtoClipped) {
        // The surface state is saved so that the rectangle clips this text alone; the matching
        // restore comes after the run is drawn.
        surface_.Save();
        surface_.IntersectClipRect(box);
    }
    DrawTextRun(x, y, p.From(textWord).first(length), advances);
    if (options & kEtoClipped) surface_.Restore();
}

// Shared by both text records. Without the update flag, the text goes to the record's own x and y
// and the current position is left alone; with it, x and y are ignored.
void WmfPlayback::DrawTextRun(int16_t x, int16_t y, std::span<const uint8_t> bytes, std::span<const int32_t> advances)
{
    const std::string_view text = Chars(bytes);
    if (!(dc_.textAlign & kTaUpdateCp)) {
        if (advances.empty()) surface_.TextOut(x, y, text);
        else surface_.ExtTextOut(x, y, text, advances);
        return;
    }
    // From the current position, which then moves past the text (back before it when the
    // text is right-aligned).
    const IntPoint at = dc_.position;
    int64_t width = 0;
    if (advances.empty()) {
        IntRect measured{0, 0, 0, 0};
        surface_.DrawText(text, measured, kDtCalcRect | kDtSingleLine | kDtNoClip);
        // The measured rectangle starts at 0, so its right edge is the text's width.
        width = measured.right;
        surface_.TextOut(at.x, at.y, text);
    } else {
        // Given advances replace the natural widths, so their sum is how far the position moves.
        width = std::accumulate(advances.begin(), advances.end(), int64_t(0));
        surface_.ExtTextOut(at.x, at.y, text, advances);
    }
    // From x = 100 with a width of 40, left-aligned text moves the position to 140 and
    // right-aligned text to 60; centred text leaves it at 100.
    switch (dc_.textAlign & kAlignCenter) {
    case kAlignLeft: dc_.position.x = Moved(dc_.position.x, width); break;
    case kAlignRight: dc_.position.x = Moved(dc_.position.x, -width); break;
    default: break;
    }
    // Passes the moved position on to the surface, which otherwise would not know of it.
    surface_.MoveTo(dc_.position.x, dc_.position.y);
}

} // namespace tabulon
