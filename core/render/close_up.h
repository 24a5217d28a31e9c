#pragma once
// Closing up empty lines: an address whose second street line is empty prints without a
// hole. Database fields marked "Close up when empty" take part; when all the marked fields of
// a line are empty (blanks count as empty), the later marked fields below that line and
// beside it horizontally move up by the line's height and the gap to the next line.
#include <vector>

#include "core/model/label_document.h"
#include "core/model/record_access.h"

namespace tabulon {

// How far up (world units) each object of the list prints for the current record: one entry
// an object, all 0 when nothing closes up. Empty when the layout marks no field, or there
// is no record.
std::vector<double> CloseUpShifts(const TLabelDocument& document, const RecordAccess* records);

// Whether the layout has a database field marked to close up.
bool HasCloseUpFields(const TLabelDocument& document);

} // namespace tabulon
