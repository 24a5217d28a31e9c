/*
 * Lists field names and finds a field by name over the same range, so a unique name's list
 * position plus one is its number.
 */
#include "core/database/locate_fields.h"

#include <algorithm>

namespace tabulon {

namespace {

// Clamped so a stored count outside the array cannot index past Fields.
int32_t UsableFieldCount(const TDbLayout& layout)
{
    return std::clamp<int32_t>(layout.FieldCount, 0, TDbLayout::kMaxFields);
}

} // namespace

std::vector<std::string> DbFieldNames(const TDbLayout& layout)
{
    std::vector<std::string> names;
    for (int32_t k = 0; k < UsableFieldCount(layout); ++k)
        names.push_back(layout.Fields[k].NameText());
    return names;
}

int32_t FieldIndexByName(const TDbLayout& layout, std::string_view name)
{
    for (int32_t k = 0; k < UsableFieldCount(layout); ++k)
        if (layout.Fields[k].NameText() == name) return k + 1;
    return 1;
}

} // namespace tabulon
