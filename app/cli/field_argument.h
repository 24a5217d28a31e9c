#pragma once
// A field named on the command line: its name exactly as the database window lists it (in
// UTF-8), or its number from 1.
#include <cstdint>
#include <optional>
#include <string>

#include "core/model/db_layout.h"

namespace tabulon::cli {

// The field's 1-based number; none when the layout has no such field.
std::optional<int32_t> FieldNumberOf(const TDbLayout& layout, const std::string& argument);

} // namespace tabulon::cli
