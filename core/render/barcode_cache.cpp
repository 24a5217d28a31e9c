/*
 * Keeps encoded symbols so that repeated labels skip the encoder. Own and Added each build a key
 * in key_, ask Find for an entry and, on a miss, fill the one Slot hands out under that same key.
 * The counter clock_ is shared by both lists and orders entries by last use. Own symbols have a
 * second level, their bars mapped to the canvas for each placement, since the pattern stays the
 * same while the cell moves.
 */
#include "core/render/barcode_cache.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/barcode/code39.h"
#include "core/barcode/interleaved_2of5.h"
#include "core/barcode/postnet.h"
#include "core/barcode/symbology.h"
#include "core/barcode/upc_a.h"

namespace tabulon {

void EncodeOwnSymbol(uint8_t symbology, const TBarCodeParams& params, TOwnSymbol& symbol)
{
    switch (symbology) {
    case kSymCode39: EncodeCode39(params, symbol.Pattern, symbol.Text); break;
    case kSymUpcA: EncodeUpcA(params, symbol.Pattern, symbol.Text); break;
    case kSymInterleaved2of5: EncodeInterleaved2of5(params, symbol.Pattern, symbol.Text); break;
    default: EncodePostnet(params, symbol.Pattern, symbol.Text); break;
    }
}

template <typename Entry>
Entry* TBarCodeCache::Find(std::vector<Entry>& entries)
{
    for (Entry& e : entries) {
        if (e.key == key_) {
            e.lastUse = ++clock_;
            return &e;
        }
    }
    return nullptr;
}

template <typename Entry>
Entry& TBarCodeCache::Slot(std::vector<Entry>& entries)
{
    // Adding an entry may move the others, and a full list reuses the entry with the smallest
    // lastUse. A reused entry keeps its old contents under the new key, so the caller must replace
    // them.
    Entry& e = entries.size() < kCapacity
                   ? entries.emplace_back()
                   : *std::min_element(entries.begin(), entries.end(),
                                       [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    e.key = key_;
    e.lastUse = ++clock_;
    return e;
}

size_t TBarCodeCache::PlacementHash::operator()(const Placement& p) const
{
    uint64_t h = 0xcbf29ce484222325ull;
    for (uint64_t v : p) h = (h ^ v) * 0x100000001b3ull;
    // Multiplying carries differences only towards the high bits; the shift brings them back down
    // to the low ones. A collision costs time only, as the map compares whole placements.
    return size_t(h ^ (h >> 29));
}

TPlacedOwnSymbol TBarCodeCache::Own(uint8_t symbology, std::span<const uint8_t> objectData,
                                    const TBarCodeParams& params, const TLabelDocument& d, double x,
                                    double y)
{
    key_.assign(1, char(symbology));
    key_.append(reinterpret_cast<const char*>(objectData.data()), objectData.size());
    OwnEntry* e = Find(own_);
    if (!e) {
        e = &Slot(own_);
        // The slot may hold bars of the symbol it had before; left there, they would be found for
        // the same placement and drawn with the new pattern's text.
        e->placed.clear();
        EncodeOwnSymbol(symbology, params, e->symbol);
    }
    // Comparing bits makes 0.0 and -0.0 different placements, which costs one more mapping but
    // never gives wrong bars. An offset of -1 is stored as 65535.
    const Placement placement = {
        std::bit_cast<uint64_t>(x),
        std::bit_cast<uint64_t>(y),
        std::bit_cast<uint64_t>(d.ViewWindow.X1),
        std::bit_cast<uint64_t>(d.ViewWindow.Y1),
        std::bit_cast<uint64_t>(d.Viewport.PixelsPerUnitX),
        std::bit_cast<uint64_t>(d.Viewport.PixelsPerUnitY),
        std::bit_cast<uint64_t>(d.Viewport.X1),
        std::bit_cast<uint64_t>(d.Viewport.Y1),
        uint64_t(uint16_t(d.DeviceOffsetX)),
        uint64_t(uint16_t(d.DeviceOffsetY)),
    };
    auto it = e->placed.find(placement);
    if (it == e->placed.end()) {
        // The 257th placement of a symbol empties the map first, so bars handed out earlier are
        // gone.
        if (e->placed.size() >= kPlacements) e->placed.clear();
        std::array<IntRect, TBarPattern::kCapacity> bars;
        const size_t n = MapBarPattern(d, x, y, e->symbol.Pattern, bars);
        // Only the n bars that were mapped are copied out of the full-size work array.
        it = e->placed.emplace(placement, std::vector<IntRect>(bars.begin(), bars.begin() + ptrdiff_t(n))).first;
    }
    return {e->symbol, it->second};
}

const TSymbolEncoding& TBarCodeCache::Added(uint8_t symbology, std::span<const uint8_t> objectData,
                                            std::string_view data, const TBarCodeParams& params,
                                            double zoom, bool utf8)
{
    // Fixed-size parts first, so the two texts cannot run into each other.
    char head[2 + sizeof zoom + sizeof(size_t)];
    const size_t size = objectData.size();
    head[0] = char(symbology);
    head[1] = char(utf8);
    std::memcpy(head + 2, &zoom, sizeof zoom);
    std::memcpy(head + 2 + sizeof zoom, &size, sizeof size);
    key_.assign(head, sizeof head);
    key_.append(reinterpret_cast<const char*>(objectData.data()), objectData.size());
    key_.append(data);
    // A hit may be a refusal, so the caller has to check the encoding's state in either case.
    if (AddedEntry* hit = Find(added_)) return hit->encoding;
    AddedEntry& e = Slot(added_);
    e.encoding = EncodeAddedSymbol(symbology, data, params, zoom, utf8);
    return e.encoding;
}

} // namespace tabulon
