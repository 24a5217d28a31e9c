#pragma once
// An ordered collection that owns its objects. List order is drawing order: index 0 is
// drawn first, the last object lies on top.
#include <cstddef>
#include <memory>
#include <vector>

#include "core/model/label_object.h"

namespace tabulon {

class TObjectList {
public:
    size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    TLabelObject& At(size_t i) { return *items_[i]; }
    const TLabelObject& At(size_t i) const { return *items_[i]; }

    void Append(std::unique_ptr<TLabelObject> object) { items_.push_back(std::move(object)); }
    void InsertAt(size_t i, std::unique_ptr<TLabelObject> object)
    {
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(i), std::move(object));
    }
    // Takes the object at i out of the list and hands it to the caller.
    std::unique_ptr<TLabelObject> Detach(size_t i)
    {
        auto o = std::move(items_[i]);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
        return o;
    }
    void Clear() { items_.clear(); }
    void Reserve(size_t n) { items_.reserve(n); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<std::unique_ptr<TLabelObject>> items_;
};

// Removes and frees the object at index; an index at or past the end is ignored.
void DeleteObjectAt(TObjectList& list, size_t index);

} // namespace tabulon
