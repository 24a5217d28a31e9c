#pragma once
// The field names as the find, sort and goto dialogs list them, and the way a chosen name
// becomes a field number again.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/db_layout.h"

namespace tabulon {

// The names of fields 1 ... FieldCount, in field order.
std::vector<std::string> DbFieldNames(const TDbLayout& layout);

// The 1-based number of the first field whose name equals the text exactly (case matters);
// 1 when no field has that name.
int32_t FieldIndexByName(const TDbLayout& layout, std::string_view name);

} // namespace tabulon
