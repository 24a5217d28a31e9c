/*
 * Keeps up to eight fonts and finds them by comparing whole records in turn; a miss makes the font
 * in a free slot or in the least recently used one.
 */
#include "qt/surface/font_cache.h"

#include <algorithm>

namespace tabulon {

void FontCache::SetDevice(const QPaintDevice* device, int deviceDpi)
{
    device_ = device;
    dpi_ = deviceDpi;
    entries_.clear();
    entries_.reserve(kCapacity);
}

const MadeFont& FontCache::Find(const LogFont& record)
{
    ++clock_;
    for (Entry& e : entries_) {
        if (e.record == record) {
            e.lastUse = clock_;
            return e.made;
        }
    }
    Entry* slot;
    if (entries_.size() < kCapacity) {
        slot = &entries_.emplace_back();
    } else {
        slot = &*std::min_element(entries_.begin(), entries_.end(),
                                  [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    }
    slot->record = record;
    // A reused slot gets a new id too, so what was laid out in the replaced font does not match
    // this one.
    slot->made.id = nextId_++;
    slot->made.font = QFontFromLogFont(record, dpi_);
    slot->made.cell = CellMetricsOf(slot->made.font);
    slot->made.advances = std::make_shared<CharAdvances>(slot->made.font, device_);
    slot->lastUse = clock_;
    return slot->made;
}

} // namespace tabulon
