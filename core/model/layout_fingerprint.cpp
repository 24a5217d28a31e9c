/*
 * Reduces a document to one 64-bit number by folding packed fields and hashed byte runs into a
 * running value. The styles go in first, then the objects in drawing order, so restacking objects
 * or renumbering styles counts as a change. Nothing in the document is modified.
 */
#include "core/model/layout_fingerprint.h"

#include <cstring>
#include <functional>
#include <string_view>

#include "core/model/label_document.h"

namespace tabulon {

namespace {

// Mixes a 64-bit value into the running one so that order counts (a multiply-rotate step).
uint64_t Mix(uint64_t h, uint64_t v)
{
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h * 0xff51afd7ed558ccdull;
}

// std::hash promises equal results only within one run of the program, so a fingerprint is for
// comparing in memory and not for storing in a file.
uint64_t Mix(uint64_t h, std::string_view bytes) { return Mix(h, std::hash<std::string_view>{}(bytes)); }

uint64_t RealBits(const Real48& r)
{
    uint64_t v = 0;
    // Takes the six stored bytes rather than the decoded number; the two bytes left over stay zero
    // from the initialization.
    std::memcpy(&v, r.Bytes().data(), 6);
    return v;
}

} // namespace

uint64_t LayoutFingerprint(const TLabelDocument& document)
{
    uint64_t h = 0xcbf29ce484222325ull;
    for (const TObjectStyle& style : document.StyleList) {
        const LogFont& f = style.Font;
        h = Mix(h, std::string_view(reinterpret_cast<const char*>(f.FaceName.data()), f.FaceName.size()));
        // The casts to uint16_t stop sign extension: a Height of -16 becomes 0xFFF0 and fills only
        // its own 16 bits, where a direct widening would set every bit above and hide the other
        // three fields.
        h = Mix(h, uint64_t(uint16_t(f.Height)) | uint64_t(uint16_t(f.Width)) << 16 |
                       uint64_t(uint16_t(f.Escapement)) << 32 | uint64_t(uint16_t(f.Orientation)) << 48);
        h = Mix(h, uint64_t(uint16_t(f.Weight)) | uint64_t(f.Italic) << 16 | uint64_t(f.Underline) << 24 |
                       uint64_t(f.StrikeOut) << 32 | uint64_t(f.CharSet) << 40 | uint64_t(f.OutPrecision) << 48 |
                       uint64_t(f.ClipPrecision) << 56);
        h = Mix(h, uint64_t(f.Quality) | uint64_t(f.PitchAndFamily) << 8);
        h = Mix(h, uint64_t(uint32_t(style.PenWidth)) | uint64_t(uint32_t(style.PenStyle)) << 32);
        h = Mix(h, uint64_t(style.TextColor) | uint64_t(style.PenColor) << 32);
        h = Mix(h, uint64_t(style.FillColor) | uint64_t(style.BackColor) << 32);
        h = Mix(h, uint64_t(uint32_t(style.HatchStyle)) | uint64_t(uint32_t(style.BackMode)) << 32);
    }
    for (const auto& object : document.Objects) {
        const TObjectRecord& r = object->Rec;
        // Masking turns Flags 0x05 into 0x04, so selecting an object leaves the result alone while
        // its shrink-to-fit option still counts.
        h = Mix(h, uint64_t(r.DataSize) | uint64_t(r.Count) << 16 | uint64_t(r.Kind) << 32 |
                       uint64_t(r.Symbology) << 40 | uint64_t(uint8_t(r.Flags & ~kSelectedFlag)) << 48);
        h = Mix(h, uint64_t(uint32_t(r.StyleIndex)) | uint64_t(object->ZeroTail) << 32);
        // A text's and a serial number's top and right edges are measured where they are
        // drawn, a little differently at each scale: the bottom-left anchor is what the
        // layout holds.
        const bool measured = r.Kind == okText || r.Kind == okSerialText;
        h = Mix(h, RealBits(r.Bounds.x1));
        h = Mix(h, RealBits(r.Bounds.y2));
        if (!measured) {
            h = Mix(h, RealBits(r.Bounds.x2));
            h = Mix(h, RealBits(r.Bounds.y1));
        }
        h = Mix(h, std::string_view(reinterpret_cast<const char*>(object->Data.data()), object->Data.size()));
    }
    return Mix(h, document.ShowLabelOutline);
}

} // namespace tabulon
