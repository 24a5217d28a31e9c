#pragma once
// The "DBSORT" dialog's transfer record ("Sort Fields") and the sort keys it gives on OK.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/translation.h"

namespace tabulon {

// The first entry of each key list: no field chosen for that key.
inline constexpr std::string_view kSortNotSelected = TR_NOOP("SortDialog", "Not selected");

// The dialog's values, kept between uses so it reopens with the last ones confirmed.
struct TSortForm {
    static constexpr int kKeys = 5;
    // Selections of combos 101-105, "&First ", "&Second", "Third", "Fourth", "Fifth".
    std::array<std::string, kKeys> KeyChoice;
    // Their indices in the lists (0 = "Not selected", k = field k); -1 when only the text is
    // known. Fields may share a name, so the index is what tells them apart.
    std::array<int32_t, kKeys> KeyIndex{-1, -1, -1, -1, -1};
    uint16_t AscendingChoice = 1;   // radio 110 "&Ascending"
    uint16_t DescendingChoice = 0;  // radio 111 "&Descending"
};

// The five 1-based field numbers to sort on, most significant first; a number below 1
// leaves that key out.
struct TSortKeys {
    std::array<int32_t, TSortForm::kKeys> Fields{};
    bool Ascending = true;
};

} // namespace tabulon
