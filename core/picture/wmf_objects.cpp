/*
 * Keeps objects under the slot numbers that records use. Remove empties a slot and notes it in
 * freed_, and Add takes the lowest noted number before growing slots_. A pointer from Find can
 * dangle once Add grows the table.
 */
#include "core/picture/wmf_objects.h"

namespace tabulon {

std::optional<size_t> WmfObjectTable::Add(const WmfObject& object)
{
    size_t index;
    if (!freed_.empty()) {
        index = *freed_.begin();
        freed_.erase(freed_.begin());
    } else if (slots_.size() < capacity_) {
        index = slots_.size();
        slots_.emplace_back();
    } else {
        return std::nullopt;
    }
    slots_[index] = object;
    return index;
}

const WmfObject* WmfObjectTable::Find(size_t index) const
{
    if (index >= slots_.size() || !slots_[index]) return nullptr;
    return &*slots_[index];
}

void WmfObjectTable::Remove(size_t index)
{
    if (index >= slots_.size() || !slots_[index]) return;
    slots_[index].reset();
    freed_.insert(index);
}

} // namespace tabulon
