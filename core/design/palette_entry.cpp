#include "core/design/palette_entry.h"

#include <algorithm>
#include <cstdlib>

namespace tabulon {

namespace {

constexpr TColorRef kHatchSampleColor = RGB(100, 100, 100);

IntRect Shrunk(const IntRect& r, int32_t by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

void Caption(Surface& s, const IntRect& r, const char* text)
{
    s.SetSystemFont();
    s.SetTextColor(RGB(0, 0, 0));
    s.SetBkMode(BackgroundMode::Transparent);
    s.SetTextAlign(kAlignLeft | kAlignTop);
    s.TextOut(r.left + 3, r.top + 1, text);
}

void Outline(Surface& s, const IntRect& r)
{
    s.SetPen(kBlackPen);
    s.SetBrush(kWhiteBrush);
    s.Rectangle(r.left, r.top, r.right, r.bottom);
}

// The dotted frame the platform draws around a focused entry: inverted, so it shows on
// every colour.
void FocusFrame(Surface& s, const IntRect& r)
{
    s.SetRop2(RasterOp::XorPen);
    s.SetPen({PenStyle::Dot, 1, RGB(255, 255, 255)});
    s.SetBrush(kHollowBrush);
    s.Rectangle(r.left, r.top, r.right, r.bottom);
    s.SetRop2(RasterOp::CopyPen);
}

} // namespace

void DrawPaletteEntry(Surface& s, TPaletteListId list, uint32_t value, const IntRect& r, TColorRef penColor,
                      bool marked)
{
    IntRect at = r;
    switch (list) {
    case kListPenColor:
    case kListFillColor:
    case kListBackColor:
        if (value == NoFill) {
            s.FillRect(r, kWhiteBrush);
            Caption(s, r, "NA");
        } else {
            s.FillRect(r, {BrushKind::Solid, value});
        }
        if (marked) FocusFrame(s, Shrunk(r, 2));
        return;
    case kListHatch: {
        Outline(s, r);
        at = Shrunk(r, 1);
        const auto n = int32_t(value);
        if (n <= 0) {
            Caption(s, at, "NA");
        } else {
            // As the renderer draws it: a number past the platform's patterns is the last one.
            s.SetBkColor(RGB(255, 255, 255));
            s.SetBkMode(BackgroundMode::Opaque);
            s.FillRect(at, {BrushKind::Hatched, kHatchSampleColor, HatchPattern(std::min(n - 1, 5))});
        }
        break;
    }
    case kListPenWidth: {
        Outline(s, r);
        const auto w = int32_t(value);
        if (w <= 0) {
            Caption(s, at, "  0");
        } else {
            at = Shrunk(r, 1);
            const int32_t top = at.top + std::abs(at.top - at.bottom) / 2 - w / 2;
            // A width wider than the entry fills it and no more.
            s.FillRect({at.left, std::max(top, at.top), at.right, std::min(top + w, at.bottom)},
                       {BrushKind::Solid, penColor});
        }
        break;
    }
    case kListPenStyle: {
        Outline(s, r);
        at = Shrunk(r, 1);
        // As the renderer draws it: a style number it does not know is solid.
        const auto style = int32_t(value);
        s.SetPen({style >= 0 && style <= 5 ? PenStyle(style) : PenStyle::Solid, 1, penColor});
        const int32_t y = (at.top + at.bottom) / 2;
        s.MoveTo(at.left, y);
        s.LineTo(at.right, y);
        s.SetPen(kBlackPen);
        break;
    }
    }
    if (marked) FocusFrame(s, Shrunk(at, 3));
}

bool PaletteOpaqueChecked(const TObjectStyle& style) { return style.BackMode == kBackOpaque; }

void StorePaletteBackMode(TObjectStyle& style, bool opaque) { style.BackMode = opaque ? kBackOpaque : kBackTransparent; }

} // namespace tabulon
