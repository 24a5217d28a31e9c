/*
 * Ties database-field objects to record fields purely by position, then sizes their boxes and
 * draws their values. Objects of other kinds are passed over in the count, so moving a database
 * field in the list changes which record field it shows.
 */
#include "core/render/db_field_object.h"

#include "core/base/fixed_text.h"
#include "core/base/rounding.h"
#include "core/render/text_drawing.h"

namespace tabulon {

// In a list of text, field, line, field, index 3 gives 1 and index 2 gives -1.
int DbFieldNumberAt(const TObjectList& objects, size_t index)
{
    if (index >= objects.Count() || objects.At(index).Kind() != okDBField) return -1;
    int n = 0;
    for (size_t i = 0; i < index; ++i) {
        if (objects.At(i).Kind() == okDBField) ++n;
    }
    return n;
}

std::vector<const TLabelObject*> DbFieldObjects(const TObjectList& objects)
{
    std::vector<const TLabelObject*> fields;
    for (const auto& o : objects) {
        if (o->Kind() == okDBField) fields.push_back(o.get());
    }
    return fields;
}

IntRect SizeDbFieldBox(const IntRect& drawnName, std::string_view lengthText,
                       std::string_view heightText, double zoom)
{
    const double h = RoundHalfEven(ParseRealText(heightText));
    int32_t n = ParseIntText(lengthText);
    if (n <= 0) n = 1;
    IntRect box = drawnName;
    if (box.bottom - box.top < h) box.top = box.bottom - RoundToInt32(zoom * h);
    box.left = box.left - RoundToInt32(zoom * 5.0);
    // With length 10, height 20 and zoom 1 the width is 20 * 11 / 2 = 110 pixels, half the height
    // for each character and one character to spare.
    box.right = box.left + RoundToInt32(zoom * h * (n + 1.0) / 2.0);
    return box;
}

void DrawDbFieldValue(Surface& surface, const TLabelDocument& document, int32_t left,
                      int32_t bottom, const TObjectStyle& style, int fieldNumber,
                      const RecordAccess* records, int mode, int32_t fitWidth)
{
    // Checked before FieldText is asked, so it gets numbers 0 to 20 only.
    if (!records || fieldNumber < 0 || fieldNumber >= kMaxDbFields) return;
    const std::string value = records->FieldText(fieldNumber);
    if (value.empty()) return;
    IntRect box;
    DrawTextFitted(surface, document, left, bottom, value, box, style, BackgroundMode::Transparent, mode,
                   fitWidth, records->Utf8());
}

} // namespace tabulon
