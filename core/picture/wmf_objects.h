#pragma once
// The object table of a metafile being played. Each object a record creates takes the lowest
// free slot, so later records can name it by its index; deleting frees the slot for the next
// one. The header fixes the table's size: an object made when every slot is taken is lost,
// as it was on the old system. Slots come into being as objects are made, so a damaged
// header that claims a large table costs nothing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <variant>
#include <vector>

#include "core/model/log_font.h"
#include "core/surface/surface.h"

namespace tabulon {

// Palettes and regions take a slot too but are not drawn with.
struct WmfUnusedObject {
    bool operator==(const WmfUnusedObject&) const = default;
};

using WmfObject = std::variant<Pen, Brush, LogFont, WmfUnusedObject>;

class WmfObjectTable {
public:
    explicit WmfObjectTable(size_t slots) : capacity_(slots) {}

    // The slot the object went to; none when every slot is taken.
    std::optional<size_t> Add(const WmfObject& object);
    // nullptr for a free slot or an index past the table.
    const WmfObject* Find(size_t index) const;
    void Remove(size_t index);

private:
    size_t capacity_;
    std::vector<std::optional<WmfObject>> slots_;
    std::set<size_t> freed_;  // free slots below slots_.size()
};

} // namespace tabulon
