#pragma once
// Database-field objects: tied to the record's fields by their order in the list, sized
// from their length and height texts, printing the current record's value.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/base/rect.h"
#include "core/model/label_document.h"
#include "core/model/record_access.h"
#include "core/surface/surface.h"

namespace tabulon {

// A record has at most 21 fields, 0 to 20.
constexpr int kMaxDbFields = 21;

// The field the object at index stands for: the number of database-field objects before it
// in the list; -1 when it is not a database field.
int DbFieldNumberAt(const TObjectList& objects, size_t index);
// The database-field objects in list order: the k-th stands for field k.
std::vector<const TLabelObject*> DbFieldObjects(const TObjectList& objects);

// The box of a new database-field object (canvas pixels) from the box its drawn name took:
// at least as high as the height text, 5 pixels further left, and as wide as the length text
// in characters of that height. Texts that are not numbers count as 0 (a length of 0 or less
// as 1).
IntRect SizeDbFieldBox(const IntRect& drawnName, std::string_view lengthText,
                       std::string_view heightText, double zoom);

// The print step of a database field: the value of field fieldNumber of the current record
// at the bottom-left of the object's box (L, B in device pixels), transparent; an empty
// value, a missing record or a field number past 20 draw nothing. A value wider than
// fitWidth (device pixels, when above 0) is drawn in a smaller font that fits.
void DrawDbFieldValue(Surface& surface, const TLabelDocument& document, int32_t left,
                      int32_t bottom, const TObjectStyle& style, int fieldNumber,
                      const RecordAccess* records, int mode, int32_t fitWidth = 0);

} // namespace tabulon
