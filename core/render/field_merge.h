#pragma once
// Database fields named in a text: "{NAME}" or "{2}" stands for the current record's field of
// that name (as its database-field object names it, without regard to case) or number from
// 1. Text objects and the data of the added bar code symbologies both take their fields this
// way.
#include <functional>
#include <string>
#include <string_view>

#include "core/model/object_list.h"
#include "core/model/record_access.h"

namespace tabulon {

struct TFieldMergeOptions {
    // "{{" and "}}" stand for a brace of their own (text objects).
    bool BraceEscapes = false;
    // Told each "{NAME}" that names no field (with its braces); it stays as typed.
    std::function<void(const std::string& reference)> Unknown;
};

// Without records a named field is empty. The result is Windows-1252 as the layout's texts
// are, or UTF-8 when the records' texts are (MergesAsUtf8): the layout's own text is then
// converted and the values go in as the data file holds them, every character kept.
std::string MergeFields(std::string_view text, const TObjectList& objects, const RecordAccess* records,
                        const TFieldMergeOptions& options = {});
bool MergesAsUtf8(const RecordAccess* records);

} // namespace tabulon
