#pragma once
// The hook by which record reads honour the filter: the find code supplies a predicate that
// tells whether the record in the buffer matches its criteria.
#include <cstdint>
#include <functional>
#include <span>

#include "core/model/db_layout.h"

namespace tabulon {

using RecordFilter = std::function<bool(const TDbLayout& layout, std::span<const uint8_t> record)>;

} // namespace tabulon
