#pragma once
// The records of a standard Windows metafile, as the published format numbers them, and a
// bounds-checked view of one record's parameters.
//
// A record is a 32-bit size in 16-bit words (the whole record), a 16-bit function and the
// parameters, 16-bit words stored little-endian. Most records list their parameters in the
// reverse of the order the drawing call takes them (a rectangle is bottom, right, top, left).
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/base/byte_reader.h"

namespace tabulon {

enum WmfFunction : uint16_t {
    kWmfEof = 0x0000,
    kWmfRealizePalette = 0x0035,
    kWmfSaveDc = 0x001E,
    kWmfCreatePalette = 0x00F7,
    kWmfSetBkMode = 0x0102,
    kWmfSetMapMode = 0x0103,
    kWmfSetRop2 = 0x0104,
    kWmfSetPolyFillMode = 0x0106,
    kWmfRestoreDc = 0x0127,
    kWmfSelectClipRegion = 0x012C,
    kWmfSelectObject = 0x012D,
    kWmfSetTextAlign = 0x012E,
    kWmfDibCreatePatternBrush = 0x0142,
    kWmfDeleteObject = 0x01F0,
    kWmfCreatePatternBrush = 0x01F9,
    kWmfSetBkColor = 0x0201,
    kWmfSetTextColor = 0x0209,
    kWmfSetWindowOrg = 0x020B,
    kWmfSetWindowExt = 0x020C,
    kWmfSetViewportOrg = 0x020D,
    kWmfSetViewportExt = 0x020E,
    kWmfOffsetWindowOrg = 0x020F,
    kWmfOffsetViewportOrg = 0x0211,
    kWmfLineTo = 0x0213,
    kWmfMoveTo = 0x0214,
    kWmfSelectPalette = 0x0234,
    kWmfCreatePenIndirect = 0x02FA,
    kWmfCreateFontIndirect = 0x02FB,
    kWmfCreateBrushIndirect = 0x02FC,
    kWmfPolygon = 0x0324,
    kWmfPolyline = 0x0325,
    kWmfScaleWindowExt = 0x0410,
    kWmfScaleViewportExt = 0x0412,
    kWmfIntersectClipRect = 0x0416,
    kWmfEllipse = 0x0418,
    kWmfRectangle = 0x041B,
    kWmfSetPixel = 0x041F,
    kWmfTextOut = 0x0521,
    kWmfPolyPolygon = 0x0538,
    kWmfPatBlt = 0x061D,
    kWmfRoundRect = 0x061C,
    kWmfCreateRegion = 0x06FF,
    kWmfArc = 0x0817,
    kWmfPie = 0x081A,
    kWmfChord = 0x0830,
    kWmfDibBitBlt = 0x0940,
    kWmfExtTextOut = 0x0A32,
    kWmfDibStretchBlt = 0x0B41,
    kWmfSetDibToDev = 0x0D33,
    kWmfStretchDib = 0x0F43,
};

// Options of ExtTextOut.
constexpr uint16_t kEtoOpaque = 0x0002;
constexpr uint16_t kEtoClipped = 0x0004;

// Text alignment: the text starts at, and moves, the current position.
constexpr uint16_t kTaUpdateCp = 0x0001;

// The parameters of one record. Reading past them gives 0; every handler checks that its
// record holds what it reads before it draws.
class WmfParams {
public:
    explicit WmfParams(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t Words() const { return bytes_.size() / 2; }
    bool Has(size_t words) const { return Words() >= words; }
    uint16_t U16(size_t word) const { return word < Words() ? PeekU16(&bytes_[2 * word]) : 0; }
    int16_t I16(size_t word) const { return static_cast<int16_t>(U16(word)); }
    // Two words, the low one first.
    uint32_t U32(size_t word) const { return uint32_t(U16(word)) | uint32_t(U16(word + 1)) << 16; }
    // The bytes from a word on (empty past the end).
    std::span<const uint8_t> From(size_t word) const
    {
        return 2 * word < bytes_.size() ? bytes_.subspan(2 * word) : std::span<const uint8_t>();
    }

private:
    std::span<const uint8_t> bytes_;
};

} // namespace tabulon
