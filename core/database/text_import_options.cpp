/*
 * Converts between the dialog's radio buttons and texts and the delimiter and skip count the
 * import works with. ImportDelimiter and SelectImportDelimiter are each other's reverse.
 */
#include "core/database/text_import_options.h"

#include "core/base/fixed_text.h"

#include <string>

namespace tabulon {

TTextImportOptions StartupTextImportOptions()
{
    TTextImportOptions o;
    o.SkipText.SetText("0");
    return o;
}

uint8_t ImportDelimiter(const TTextImportOptions& o)
{
    // The first button found set wins, so the order decides if several are set.
    if (o.Tab) return '\t';
    if (o.Comma) return ',';
    if (o.Semicolon) return ';';
    if (o.Space) return ' ';
    if (o.Period) return '.';
    if (o.Custom) return o.CustomText.bytes[0];
    return '\t';
}

void SelectImportDelimiter(TTextImportOptions& o, uint8_t delimiter)
{
    o.Tab = delimiter == '\t';
    o.Comma = delimiter == ',';
    o.Semicolon = delimiter == ';';
    o.Space = delimiter == ' ';
    o.Period = delimiter == '.';
    // A delimiter such as | matches none of the five, so Custom is set and the text becomes "|";
    // otherwise the old custom text stays.
    o.Custom = !(o.Tab || o.Comma || o.Semicolon || o.Space || o.Period);
    if (o.Custom) o.CustomText.SetText(std::string(1, char(delimiter)));
}

uint32_t ImportSkipLines(const TTextImportOptions& o)
{
    // The upper limit is not applied here; CheckTextImportOptions does that.
    const int32_t n = ParseIntText(o.SkipText.Text());
    return n > 0 ? static_cast<uint32_t>(n) : 0;
}

std::optional<TRangeRefusal> CheckTextImportOptions(const TTextImportOptions& o)
{
    if (IsWholeNumberInRange(o.SkipText.Text(), 0, kMaxSkipLines)) return std::nullopt;
    return TRangeRefusal{121, 0, kMaxSkipLines};
}

} // namespace tabulon
