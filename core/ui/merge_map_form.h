#pragma once
// The merge's mapping dialog ("Merge from Data File"): each database field of the layout
// beside the column of the data file it takes, changeable, with the first record's text of
// that column. Texts are UTF-8.
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/translation.h"

namespace tabulon {

struct TMergeMapForm {
    // The data file's name without its folder, and how many records it holds.
    std::string DataName;
    int32_t RecordCount = 0;
    // The columns as the list offers them: the file's header names, else "Column 1", ...
    std::vector<std::string> Columns;
    // The first record's text in each column (empty where it has none, and all of them
    // when the file holds no record).
    std::vector<std::string> FirstValues;
    struct Row {
        std::string Field;
        // An index into Columns; -1: none, the field prints empty.
        int32_t Column = -1;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> Rows;
    bool operator==(const TMergeMapForm&) const = default;
};

// What the list shows for "no column".
inline constexpr const char* kMergeNoColumn = TR_NOOP("MergeMapDialog", "(none)");

} // namespace tabulon
