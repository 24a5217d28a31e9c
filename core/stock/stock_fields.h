#pragma once
// The number fields of the "Label Layout" window as logic: the texts they start with, made
// from the active stock, and the reading of one field as it is edited.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/stock/label_stock.h"

namespace tabulon {

// Control ids of the window's edit fields.
enum StockFieldId : int32_t {
    kStockFieldWidth = 103,
    kStockFieldHeight = 104,
    kStockFieldHorzSpacing = 105,
    kStockFieldVertSpacing = 106,
    kStockFieldTopMargin = 107,
    kStockFieldLeftMargin = 108,
    kStockFieldFrameCurve = 111,
    kStockFieldColumns = 112,
    kStockFieldRows = 113,
    kStockFieldName = 114,
};

// Edits take at most this many characters (the name field takes kStockNameMax).
constexpr size_t kStockFieldTextMax = 40;

struct TStockFieldTexts {
    std::string Width, Height;
    std::string HorzSpacing, VertSpacing, TopMargin, LeftMargin, Spare1, Spare2, FrameCurve;
    std::string Columns, Rows;
    std::string Name;

    // The text of the edit field with this control id; nullptr for any other id.
    const std::string* ForControl(int32_t controlId) const;
};

// Width and Height with 3 decimals in 6 columns, the other lengths with 3 decimals in 5,
// the counts rounded in 3, the name as it is.
TStockFieldTexts FormatStockFields(const TLabelSpec& stock);

// Reads the text of number field controlId (its first kStockFieldTextMax characters) into
// its member of stock. Text that is not a number, a number outside the field's range and
// an unknown id change nothing; the result says whether the value was taken.
bool ParseStockField(TLabelSpec& stock, int32_t controlId, std::string_view text);

} // namespace tabulon
