/*
 * Plays a metafile's records in order onto a surface. PlayWmf checks the header, walks the records
 * by their stated sizes and passes each one's parameters to WmfPlayback::Play, which picks a
 * handler by function number. The handlers here change device state, mapping and objects. State
 * that must be read back lives in dc_ and is sent to the surface as it changes, so the two have to
 * be updated together. Saved states are likewise paired, one entry in saved_ for each surface
 * save.
 */
#include "core/picture/wmf_player.h"

#include <algorithm>
#include <cstdlib>

#include "core/base/byte_reader.h"
#include "core/picture/wmf_header.h"
#include "core/picture/wmf_playback.h"

namespace tabulon {

namespace {

// The record header: size in words (4 bytes) and function (2 bytes).
constexpr size_t kRecordHeaderBytes = 6;

int32_t ScaledExtent(int32_t extent, int16_t numerator, int16_t denominator)
{
    // The product of a 32-bit and a 16-bit value fits 64 bits, and the result is cut towards zero:
    // 1001 * 1 / 2 gives 500. The caller has already refused a zero denominator.
    const int64_t scaled = int64_t(extent) * numerator / denominator;
    return static_cast<int32_t>(std::clamp<int64_t>(scaled, INT32_MIN, INT32_MAX));
}

// Needs five words: style, two for the width point, two for the colour. PlayObject checks this
// before the call.
Pen PenOf(const WmfParams& p)
{
    // Style, width as a point (x counts), colour. The inside-frame style and the later
    // styles draw solid here.
    const uint16_t style = p.U16(0) & 0x0F;
    Pen pen;
    // Casting is limited to the styles up to Null, so the enum does not receive a value from
    // beyond them.
    pen.style = style <= uint16_t(PenStyle::Null) ? PenStyle(style) : PenStyle::Solid;
    pen.width = std::abs(int32_t(p.I16(1)));
    pen.color = WmfColour(p.U32(3));
    return pen;
}

// Needs four words, which PlayObject checks: the style, two for the colour, and the hatch.
Brush BrushOf(const WmfParams& p)
{
    // Style, colour, hatch. Pattern brushes come without their picture here: their colour.
    const uint16_t style = p.U16(0), hatch = p.U16(3);
    const TColorRef colour = WmfColour(p.U32(1));
    if (style == 1) return kHollowBrush;
    // An unknown hatch number falls through to a solid brush of the same colour.
    if (style == 2 && hatch <= uint16_t(HatchPattern::DiagonalCross)) {
        return {BrushKind::Hatched, colour, HatchPattern(hatch)};
    }
    return {BrushKind::Solid, colour};
}

} // namespace

TColorRef WmfColour(uint32_t value)
{
    // The top byte tells the kind of colour: 0x01000005 is a palette index and turns black, while
    // 0x02FF8040 just loses its top byte and becomes 0x00FF8040.
    if ((value >> 24) == 0x01) return RGB(0, 0, 0);
    return value & 0x00FFFFFF;
}

// Returns false when the header cannot be read or a record's size is impossible; whatever was
// drawn before the bad record stays. Data that runs out without an end record still counts as
// intact. The header's own size field is not used, so the span alone sets the limit.
bool PlayWmf(Surface& surface, std::span<const uint8_t> data, const WindowMapping& start)
{
    const std::optional<WmfHeader> header = ReadWmfHeader(data);
    if (!header) return false;
    // The caller's surface state is put back at the end, whatever the records changed.
    surface.Save();
    bool intact = true;
    {
        // The inner block makes the playback's destructor undo its open saves before the outer
        // restore; otherwise that restore would take back a nested save instead.
        WmfPlayback playback(surface, start, header->objectCount);
        size_t pos = size_t(header->headerWords) * 2;
        // Each record moves on by at least its own header, so the loop ends.
        while (data.size() - pos >= kRecordHeaderBytes) {
            // Doubling in 64 bits keeps a size such as 0x80000000 words from wrapping to 0.
            const uint64_t bytes = uint64_t(PeekU32(&data[pos])) * 2;
            const uint16_t function = PeekU16(&data[pos + 4]);
            // A size below 3 words would stall the loop or step into the middle of a header, and
            // one past the end would read outside the data.
            if (bytes < kRecordHeaderBytes || bytes > data.size() - pos) {
                intact = false;
                break;
            }
            if (function == kWmfEof) break;
            const size_t paramBytes = size_t(bytes) - kRecordHeaderBytes;
            // A record of 5 words is 10 bytes, which leaves 4 bytes, or two parameter words. The
            // parameters are a view into the data, not a copy.
            playback.Play(function, WmfParams(data.subspan(pos + kRecordHeaderBytes, paramBytes)));
            pos += size_t(bytes);
        }
    }
    surface.Restore();
    return intact;
}

// Sets each of these surface properties outright, so nothing the caller had selected shows in the
// picture.
WmfPlayback::WmfPlayback(Surface& surface, const WindowMapping& start, size_t objectSlots)
    : surface_(surface), objects_(objectSlots)
{
    // A fresh device context: its stock pen, brush and font, white opaque background.
    dc_.mapping = start;
    ApplyMapping();
    surface_.SetPen({PenStyle::Solid, 0, RGB(0, 0, 0)});
    surface_.SetBrush(dc_.brush);
    surface_.SetSystemFont();
    surface_.SetBkColor(dc_.bkColor);
    surface_.SetBkMode(BackgroundMode::Opaque);
    surface_.SetTextColor(dc_.textColor);
    surface_.SetTextAlign(kAlignLeft | kAlignTop);
    surface_.SetRop2(RasterOp::CopyPen);
    surface_.SetPolyFillMode(PolyFillMode::Alternate);
    surface_.MoveTo(0, 0);
}

WmfPlayback::~WmfPlayback()
{
    // Each entry left in saved_ stands for one surface save, so this count brings the surface back
    // to where the constructor found its stack.
    for (size_t i = 0; i < saved_.size(); ++i) surface_.Restore();
}

void WmfPlayback::Play(uint16_t function, const WmfParams& p)
{
    switch (function) {
    case kWmfSetBkColor:
    case kWmfSetBkMode:
    case kWmfSetTextColor:
    case kWmfSetTextAlign:
    case kWmfSetPolyFillMode:
    case kWmfSetRop2:
    case kWmfSaveDc:
    case kWmfRestoreDc:
    case kWmfIntersectClipRect: PlayState(function, p); break;
    case kWmfSetWindowOrg:
    case kWmfSetWindowExt:
    case kWmfSetViewportOrg:
    case kWmfSetViewportExt:
    case kWmfOffsetWindowOrg:
    case kWmfOffsetViewportOrg:
    case kWmfScaleWindowExt:
    case kWmfScaleViewportExt: PlayMapping(function, p); break;
    case kWmfCreatePenIndirect:
    case kWmfCreateBrushIndirect:
    case kWmfCreateFontIndirect:
    case kWmfCreatePatternBrush:
    case kWmfDibCreatePatternBrush:
    case kWmfCreatePalette:
    case kWmfCreateRegion:
    case kWmfSelectObject:
    case kWmfDeleteObject: PlayObject(function, p); break;
    case kWmfMoveTo:
    case kWmfLineTo:
    case kWmfRectangle:
    case kWmfRoundRect:
    case kWmfEllipse:
    case kWmfArc:
    case kWmfPie:
    case kWmfChord:
    case kWmfSetPixel: PlayDrawing(function, p); break;
    case kWmfPolygon:
    case kWmfPolyline:
    case kWmfPolyPolygon: PlayPolygons(function, p); break;
    case kWmfTextOut: PlayTextOut(p); break;
    case kWmfExtTextOut: PlayExtTextOut(p); break;
    case kWmfStretchDib:
    case kWmfDibStretchBlt:
    case kWmfDibBitBlt:
    case kWmfSetDibToDev:
    case kWmfPatBlt: PlayBitmap(function, p); break;
    default:
        // The mapping mode stays the anisotropic one the picture is placed with: a metafile
        // that asked for another would not fit its box.
        break;
    }
}

void WmfPlayback::PlayState(uint16_t function, const WmfParams& p)
{
    switch (function) {
    case kWmfSetBkColor:
        if (!p.Has(2)) return;
        dc_.bkColor = WmfColour(p.U32(0));
        surface_.SetBkColor(dc_.bkColor);
        break;
    case kWmfSetTextColor:
        if (!p.Has(2)) return;
        dc_.textColor = WmfColour(p.U32(0));
        surface_.SetTextColor(dc_.textColor);
        break;
    case kWmfSetBkMode:
        // Values outside the enum's range are ignored and the earlier mode stays in force. The
        // fill mode and raster operation below are checked in the same way before their casts.
        if (p.Has(1) && (p.U16(0) == 1 || p.U16(0) == 2)) surface_.SetBkMode(BackgroundMode(p.U16(0)));
        break;
    case kWmfSetTextAlign:
        if (!p.Has(1)) return;
        // The full flags are kept because DrawTextRun needs the update flag, which is masked out
        // of what the surface gets.
        dc_.textAlign = p.U16(0);
        // The surface aligns; the current position is the player's to keep.
        surface_.SetTextAlign(dc_.textAlign & (kAlignCenter | kAlignBaseline));
        break;
    case kWmfSetPolyFillMode:
        if (p.Has(1) && (p.U16(0) == 1 || p.U16(0) == 2)) surface_.SetPolyFillMode(PolyFillMode(p.U16(0)));
        break;
    case kWmfSetRop2:
        if (p.Has(1) && p.U16(0) >= 1 && p.U16(0) <= 16) surface_.SetRop2(RasterOp(p.U16(0)));
        break;
    case kWmfSaveDc: SaveDc(); break;
    case kWmfRestoreDc:
        if (p.Has(1)) RestoreDc(p.I16(0));
        break;
    case kWmfIntersectClipRect:
        if (p.Has(4)) surface_.IntersectClipRect({p.I16(3), p.I16(2), p.I16(1), p.I16(0)});
        break;
    }
}

void WmfPlayback::SaveDc()
{
    // Past the limit neither stack grows, so saved_ and the surface stay in step.
    if (saved_.size() >= kMaxSavedStates) return;
    saved_.push_back(dc_);
    surface_.Save();
}

void WmfPlayback::RestoreDc(int16_t level)
{
    // A negative level counts back from the latest save; a positive one names the save
    // (the first is 1), which goes with every later one.
    const size_t depth = saved_.size();
    size_t pops = 0;
    // With three saves, level -1 undoes one, level 1 undoes all three and level 2 undoes two.
    // Level 0, or one beyond the depth, undoes none. Widening before negation lets -32768 be
    // negated in range.
    if (level < 0 && size_t(-int32_t(level)) <= depth) pops = size_t(-int32_t(level));
    else if (level > 0 && size_t(level) <= depth) pops = depth - size_t(level) + 1;
    for (size_t i = 0; i < pops; ++i) {
        // Going through the entries one at a time gives every surface save its restore; dc_ ends
        // up as it was at the oldest save undone.
        dc_ = saved_.back();
        saved_.pop_back();
        surface_.Restore();
    }
}

// Sends the whole mapping at once for the start of playback; later records send just the parts
// they may have changed.
void WmfPlayback::ApplyMapping()
{
    surface_.SetWindowOrg(dc_.mapping.windowOrg.x, dc_.mapping.windowOrg.y);
    surface_.SetWindowExt(dc_.mapping.windowExt.x, dc_.mapping.windowExt.y);
    surface_.SetViewportOrg(dc_.mapping.viewportOrg.x, dc_.mapping.viewportOrg.y);
    surface_.SetViewportExt(dc_.mapping.viewportExt.x, dc_.mapping.viewportExt.y);
}

void WmfPlayback::PlayMapping(uint16_t function, const WmfParams& p)
{
    // Editing the mapping inside dc_ means SaveDc and RestoreDc carry it along with the rest of
    // the state.
    WindowMapping& m = dc_.mapping;
    // Every record lists y before x.
    switch (function) {
    case kWmfSetWindowOrg:
        if (!p.Has(2)) return;
        m.windowOrg = {p.I16(1), p.I16(0)};
        surface_.SetWindowOrg(m.windowOrg.x, m.windowOrg.y);
        return;
    case kWmfSetViewportOrg:
        if (!p.Has(2)) return;
        m.viewportOrg = {p.I16(1), p.I16(0)};
        surface_.SetViewportOrg(m.viewportOrg.x, m.viewportOrg.y);
        return;
    case kWmfOffsetWindowOrg:
        if (!p.Has(2)) return;
        m.windowOrg = {m.windowOrg.x + p.I16(1), m.windowOrg.y + p.I16(0)};
        surface_.SetWindowOrg(m.windowOrg.x, m.windowOrg.y);
        return;
    case kWmfOffsetViewportOrg:
        if (!p.Has(2)) return;
        m.viewportOrg = {m.viewportOrg.x + p.I16(1), m.viewportOrg.y + p.I16(0)};
        surface_.SetViewportOrg(m.viewportOrg.x, m.viewportOrg.y);
        return;
    case kWmfSetWindowExt:
        if (!p.Has(2)) return;
        SetExtent(m.windowExt, p.I16(1), p.I16(0));
        break;
    case kWmfSetViewportExt:
        if (!p.Has(2)) return;
        SetExtent(m.viewportExt, p.I16(1), p.I16(0));
        break;
    case kWmfScaleWindowExt:
    case kWmfScaleViewportExt: {
        // y denominator, y numerator, x denominator, x numerator
        if (!p.Has(4) || p.I16(0) == 0 || p.I16(2) == 0) return;
        IntPoint& ext = function == kWmfScaleWindowExt ? m.windowExt : m.viewportExt;
        // Both new extents are worked out from the old ones before SetExtent changes anything.
        // With 3 over 2 for x, an extent of 1000 becomes 1500.
        SetExtent(ext, ScaledExtent(ext.x, p.I16(3), p.I16(2)), ScaledExtent(ext.y, p.I16(1), p.I16(0)));
        break;
    }
    }
    // Reached by the extent records alone, as the origin records return earlier. Both extents are
    // sent, whichever of them changed.
    surface_.SetWindowExt(m.windowExt.x, m.windowExt.y);
    surface_.SetViewportExt(m.viewportExt.x, m.viewportExt.y);
}

void WmfPlayback::PlayObject(uint16_t function, const WmfParams& p)
{
    switch (function) {
    case kWmfCreatePenIndirect:
        if (p.Has(5)) objects_.Add(PenOf(p));
        break;
    case kWmfCreateBrushIndirect:
        if (p.Has(4)) objects_.Add(BrushOf(p));
        break;
    case kWmfCreateFontIndirect: {
        if (!p.Has(9)) return;  // up to the face name; a short name is filled with zeros
        ByteReader in(p.From(0));
        objects_.Add(ReadLogFont(in));
        break;
    }
    case kWmfDibCreatePatternBrush:
        // Word 1 says how the colour table is to be read, and the bitmap starts at word 2.
        if (p.Has(2)) objects_.Add(PatternBrush(p.From(2), p.U16(1)));
        break;
    case kWmfCreatePatternBrush:
        // An old device-dependent bitmap, not decoded: a grey stands in for its pattern.
        objects_.Add(Brush{BrushKind::Solid, RGB(128, 128, 128)});
        break;
    case kWmfCreatePalette:
    // Storing a placeholder uses up a slot number, so the objects created afterwards keep the
    // indexes that later records use for them.
    case kWmfCreateRegion: objects_.Add(WmfUnusedObject{}); break;
    case kWmfSelectObject:
        if (!p.Has(1)) return;
        // An index without an object is ignored, and the current selection stays.
        if (const WmfObject* object = objects_.Find(p.U16(0))) Select(*object);
        break;
    case kWmfDeleteObject:
        // What the surface was given stays in use until something else is selected.
        if (p.Has(1)) objects_.Remove(p.U16(0));
        break;
    }
}

// Tries each drawable type in turn; a placeholder matches none and changes nothing. The brush is
// also stored in dc_, so it can be read back and follows saves and restores, while the pen and
// font go just to the surface.
void WmfPlayback::Select(const WmfObject& object)
{
    if (const Pen* pen = std::get_if<Pen>(&object)) {
        surface_.SetPen(*pen);
    } else if (const Brush* brush = std::get_if<Brush>(&object)) {
        dc_.brush = *brush;
        surface_.SetBrush(*brush);
    } else if (const LogFont* font = std::get_if<LogFont>(&object)) {
        surface_.SetFont(*font);
    }
}

} // namespace tabulon
