/*
 * Turns the Row and Column texts into the number of the first label, counted along each row and
 * then down the sheet. CheckStartLabelForm tests the texts against the stock's limits;
 * StartLabelFromForm does not repeat that range test, so it belongs after a successful check. Both
 * go by SpecificLabel alone and do not read AllLabels.
 */
#include "core/stock/start_label.h"

#include <algorithm>

#include "core/base/fixed_text.h"
#include "core/base/rounding.h"
#include "core/base/translation.h"
#include "core/stock/label_stock.h"

namespace tabulon {

namespace {

bool WholeNumber(const std::string& text, int32_t& value)
{
    double v = 0;
    if (!TryParseRealText(text, v) || v != static_cast<double>(static_cast<int64_t>(v))) return false;
    // Refuses by spelling what the value test lets through: "3.0" and "1e1" are whole in value.
    if (text.find_first_of(".eE") != std::string::npos) return false;
    value = static_cast<int32_t>(v);
    return true;
}

} // namespace

TStartLabelForm StartupStartLabelForm()
{
    TStartLabelForm f;
    f.Row.SetText("1");
    f.Column.SetText("1");
    f.AllLabels = 1;
    f.SpecificLabel = 0;
    return f;
}

int32_t MaxStartRow(const TLabelSpec& stock) { return std::max(1, RoundToInt32(stock.Rows)); }
int32_t MaxStartColumn(const TLabelSpec& stock) { return std::max(1, RoundToInt32(stock.Columns)); }

bool CheckStartLabelForm(const TStartLabelForm& form, const TLabelSpec& stock, std::string& message)
{
    if (form.SpecificLabel != 1) return true;
    const struct {
        const FixedField<40>& field;
        int32_t max;
    } checks[] = {{form.Row, MaxStartRow(stock)}, {form.Column, MaxStartColumn(stock)}};
    // Row is checked first, so when both fields are wrong the message gives the row limit.
    for (const auto& c : checks) {
        int32_t v = 0;
        if (!WholeNumber(c.field.Text(), v) || v < 1 || v > c.max) {
            message = Fill(Tr("Messages", "Please enter a value between 1 and %1."), {std::to_string(c.max)});
            return false;
        }
    }
    return true;
}

int16_t StartLabelFromForm(const TStartLabelForm& form, const TLabelSpec& stock)
{
    if (form.SpecificLabel != 1) return 1;
    int32_t row = 0, column = 0;
    if (!WholeNumber(form.Row.Text(), row) || !WholeNumber(form.Column.Text(), column)) return 1;
    // With 3 columns, row 2 and column 2 give 3 x 1 + 2 = 5.
    const int32_t s = RoundToInt32(stock.Columns) * (row - 1) + column;
    // Keeps the result in 16 bits: 200 columns, row 200, column 1 give 39801, held to 32767.
    return static_cast<int16_t>(std::clamp<int32_t>(s, 1, INT16_MAX));
}

} // namespace tabulon
