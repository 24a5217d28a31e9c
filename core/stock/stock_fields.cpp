/*
 * Carries values between a stock and the window's edit texts. Formatting makes all the texts at
 * once, while parsing takes one control at a time and looks up its member and limits in
 * kNumberFields. The name has a text but no row in that table, so ParseStockField refuses its id.
 */
#include "core/stock/stock_fields.h"

#include "core/stock/stock_number.h"

namespace tabulon {

namespace {

struct NumberField {
    int32_t id;
    // A pointer to member lets one loop in ParseStockField store into whichever field the row
    // names.
    double TLabelSpec::*member;
    double min, max;  // both accepted
};

// A new number field needs a row here to be read and a case in ForControl to be shown. Both counts
// may be 0, but a label side must be at least 0.1 inch.
constexpr NumberField kNumberFields[] = {
    {kStockFieldWidth, &TLabelSpec::Width, 0.1, 100},
    {kStockFieldHeight, &TLabelSpec::Height, 0.1, 100},
    {kStockFieldHorzSpacing, &TLabelSpec::HorzSpacing, 0, 10},
    {kStockFieldVertSpacing, &TLabelSpec::VertSpacing, 0, 10},
    {kStockFieldTopMargin, &TLabelSpec::TopMargin, 0, 10},
    {kStockFieldLeftMargin, &TLabelSpec::LeftMargin, 0, 10},
    {kStockFieldFrameCurve, &TLabelSpec::FrameCurve, 0, 10},
    {kStockFieldColumns, &TLabelSpec::Columns, 0, 10},
    {kStockFieldRows, &TLabelSpec::Rows, 0, 100},
};

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

} // namespace

// The result points into this object, so it must not outlive it. Spare1 and Spare2 have texts but
// no control id, so they cannot be reached here.
const std::string* TStockFieldTexts::ForControl(int32_t controlId) const
{
    switch (controlId) {
    case kStockFieldWidth: return &Width;
    case kStockFieldHeight: return &Height;
    case kStockFieldHorzSpacing: return &HorzSpacing;
    case kStockFieldVertSpacing: return &VertSpacing;
    case kStockFieldTopMargin: return &TopMargin;
    case kStockFieldLeftMargin: return &LeftMargin;
    case kStockFieldFrameCurve: return &FrameCurve;
    case kStockFieldColumns: return &Columns;
    case kStockFieldRows: return &Rows;
    case kStockFieldName: return &Name;
    default: return nullptr;
    }
}

TStockFieldTexts FormatStockFields(const TLabelSpec& s)
{
    TStockFieldTexts t;
    t.Width = FormatFixed(s.Width, 3, 6);
    t.Height = FormatFixed(s.Height, 3, 6);
    t.HorzSpacing = FormatFixed(s.HorzSpacing, 3, 5);
    t.VertSpacing = FormatFixed(s.VertSpacing, 3, 5);
    t.TopMargin = FormatFixed(s.TopMargin, 3, 5);
    t.LeftMargin = FormatFixed(s.LeftMargin, 3, 5);
    t.Spare1 = FormatFixed(s.Spare1, 3, 5);
    t.Spare2 = FormatFixed(s.Spare2, 3, 5);
    t.FrameCurve = FormatFixed(s.FrameCurve, 3, 5);
    t.Columns = FormatCount(s.Columns, 3);
    t.Rows = FormatCount(s.Rows, 3);
    t.Name = s.Name;
    return t;
}

bool ParseStockField(TLabelSpec& stock, int32_t controlId, std::string_view text)
{
    for (const auto& f : kNumberFields) {
        if (f.id != controlId) continue;
        double v = 0;
        // The cut comes before the trimming, so leading blanks use up part of the 40 characters.
        // Parsing into a local leaves the stock unchanged on failure.
        if (!TryParseStockNumber(TrimBlanks(text.substr(0, kStockFieldTextMax)), v)) return false;
        // For a width, 100 is taken and 100.5 is refused.
        if (v < f.min || v > f.max) return false;
        stock.*f.member = v;
        return true;
    }
    return false;
}

} // namespace tabulon
