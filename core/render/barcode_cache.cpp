#include "core/render/barcode_cache.h"

#include <algorithm>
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
    Entry& e = entries.size() < kCapacity
                   ? entries.emplace_back()
                   : *std::min_element(entries.begin(), entries.end(),
                                       [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    e.key = key_;
    e.lastUse = ++clock_;
    return e;
}

const TOwnSymbol& TBarCodeCache::Own(uint8_t symbology, std::span<const uint8_t> objectData,
                                     const TBarCodeParams& params)
{
    key_.assign(1, char(symbology));
    key_.append(reinterpret_cast<const char*>(objectData.data()), objectData.size());
    if (OwnEntry* hit = Find(own_)) return hit->symbol;
    OwnEntry& e = Slot(own_);
    EncodeOwnSymbol(symbology, params, e.symbol);
    return e.symbol;
}

const TSymbolEncoding& TBarCodeCache::Added(uint8_t symbology, std::span<const uint8_t> objectData,
                                            std::string_view data, const TBarCodeParams& params,
                                            double zoom)
{
    // Fixed-size parts first, so the two texts cannot run into each other.
    char head[1 + sizeof zoom + sizeof(size_t)];
    const size_t size = objectData.size();
    head[0] = char(symbology);
    std::memcpy(head + 1, &zoom, sizeof zoom);
    std::memcpy(head + 1 + sizeof zoom, &size, sizeof size);
    key_.assign(head, sizeof head);
    key_.append(reinterpret_cast<const char*>(objectData.data()), objectData.size());
    key_.append(data);
    if (AddedEntry* hit = Find(added_)) return hit->encoding;
    AddedEntry& e = Slot(added_);
    e.encoding = EncodeAddedSymbol(symbology, data, params, zoom);
    return e.encoding;
}

} // namespace tabulon
