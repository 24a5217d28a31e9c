/*
 * Checks what is typed into the design dialogs and moves values between dialog data and the
 * document, settings or object style. The check functions return an empty optional when the form
 * is acceptable, otherwise the control to point at and the message to show; CheckScaleText instead
 * returns the parsed number or a message with its caption. For the grid dialog the order is
 * PrepareGridBox, CheckGridBox, then ApplyGridBox. The palette lists are built from a style, and a
 * choice goes back into it through StorePaletteChoice.
 */
#include "core/design/dialog_forms.h"

#include <algorithm>

#include "core/barcode/added_symbologies.h"
#include "core/barcode/zint_symbol.h"
#include "core/base/rounding.h"
#include "core/base/translation.h"
#include "core/design/strict_number.h"

namespace tabulon {

std::string RangeMessage(long long min, long long max)
{
    return RangeMessage(std::to_string(min), std::to_string(max));
}

std::string RangeMessage(std::string_view min, std::string_view max)
{
    return Fill(Tr("Messages", "Value is not in the range %1 to %2."), {min, max});
}

// --- DBFIELD, STEXT

namespace {

struct WholeCheck {
    std::string text;
    int control;
    long long min, max;
};

// The order of the list decides which control is reported, as later entries are not looked at
// after a refusal. The test is for a missing result, not for zero, so a parsed 0 passes where the
// range includes it.
std::optional<TFieldRefusal> FirstRefused(std::initializer_list<WholeCheck> checks)
{
    for (const auto& c : checks) {
        if (!ParseStrictWholeNumber(c.text, c.min, c.max)) return TFieldRefusal{c.control, RangeMessage(c.min, c.max)};
    }
    return std::nullopt;
}

} // namespace

// A length of 300 with a height of 5 reports only control 106, with the range 1 to 255.
std::optional<TFieldRefusal> CheckDbFieldDialog(const TDbFieldParams& form)
{
    return FirstRefused({{form.Length.Text(), 106, 1, 255}, {form.Height.Text(), 109, 20, 72}});
}

std::optional<TFieldRefusal> CheckSerialDialog(const TSerialTextParams& form)
{
    return FirstRefused({{form.Start.Text(), 101, -200000000, 200000000},
                         {form.Length.Text(), 120, 1, 15},
                         {form.Increment.Text(), 121, -10000000, 10000000}});
}

// --- BARCODE

TBarCodeDialogView BarCodeDialogView(uint8_t symbology)
{
    const TSymbologySettings& s = SymbologySettings(symbology);
    // The lookup may give a null pointer; such a symbology has no options to show.
    const TAddedSymbologyInfo* added = FindAddedSymbology(symbology);
    return {s.ShowCheckDigit, s.ShowStartStop, s.ShowScales, s.ShowRatio, true, added && added->HasOptions};
}

// Only the fields that the view shows for this symbology are checked, so text left in a hidden
// scale or ratio field cannot block the dialog. The data is checked last, and an empty refusal
// text means it was accepted.
std::optional<TFieldRefusal> CheckBarCodeDialog(const TBarCodeParams& form, uint8_t symbology)
{
    const TBarCodeDialogView view = BarCodeDialogView(symbology);
    if (view.Scales) {
        if (!ParseStrictNumber(form.XScale.Text(), 0.5, 3.0)) return TFieldRefusal{kBarCodeXScale, RangeMessage("0.5", "3")};
        if (!ParseStrictNumber(form.YScale.Text(), 0.5, 3.0)) return TFieldRefusal{kBarCodeYScale, RangeMessage("0.5", "3")};
    }
    if (view.Ratio && !ParseStrictNumber(form.Ratio.Text(), 2.0, 3.0)) {
        return TFieldRefusal{kBarCodeRatio, RangeMessage("2", "3")};
    }
    if (std::string refusal = BarCodeRefusal(symbology, form); !refusal.empty()) {
        return TFieldRefusal{kBarCodeData, std::move(refusal)};
    }
    return std::nullopt;
}

// --- SCALEDLG

TScaleCheck CheckScaleText(std::string_view text)
{
    // Any finite number first, so that a number out of range gets the range message.
    const auto any = ParseStrictNumber(text, -1e300, 1e300);
    // Text such as "abc" stops here, while "12" parses and gets the 0.1 to 10 message below.
    if (!any) return {std::nullopt, Tr("Messages", "number only. No text allowed."), Tr("Messages", "Data Error")};
    if (*any > 10.0 || *any < 0.1) return {std::nullopt, Tr("Messages", "Scaling factor must be within 0.1 to 10"), Tr("Messages", "Error")};
    return {*any, {}, {}};
}

// --- GRIDBOX

void GridBoxUnitClicked(TGridBoxData& data, bool metric)
{
    data.Metric = metric;
    data.English = !metric;
    if (metric) {
        data.XUnit = data.YUnit = "mm";
        data.Heading = TR_NOOP("GridDialog", "Grid size in mm(0.1 cm)");
    } else {
        data.XUnit = data.YUnit = "x 1/16\"";
        data.Heading = TR_NOOP("GridDialog", "Grid size in 1/16 inch");
    }
}

void GridBoxStyleClicked(TGridBoxData& data, bool dot)
{
    data.Dot = dot;
    data.Line = !dot;
}

void PrepareGridBox(TGridBoxData& data, const TLabelDocument& d, const LayoutSettings& s)
{
    const bool metric = s.MetricUnits == 1;
    // Grid spacing is in thousandths of an inch: times 0.0254 gives millimetres and times 0.016
    // gives sixteenths, so 125 shows as 2.
    const double k = metric ? 0.0254 : 0.016;
    data.XText = std::to_string(RoundToInt32(k * d.GridX));
    data.YText = std::to_string(RoundToInt32(k * d.GridY));
    data.ShowGrid = d.ShowGrid != 0;
    data.GridSnap = d.SnapToGrid != 0;
    // Acts when the unit differs from the settings or when the two flags contradict each other;
    // otherwise the labels stay as they are.
    if (data.Metric != metric || data.English == metric) GridBoxUnitClicked(data, metric);
    GridBoxStyleClicked(data, s.DotGrid == 1);
}

std::optional<TFieldRefusal> CheckGridBox(const TGridBoxData& data)
{
    return FirstRefused({{data.XText, 101, 1, 60}, {data.YText, 102, 1, 60}});
}

// Reverses PrepareGridBox, rounding to whole thousandths: 2 mm is 78.74 and is stored as 79, which
// shows as 2.0066, again 2. One sixteenth is 62.5, stored as 62 by rounding half to even, and
// still shows as 1.
void ApplyGridBox(const TGridBoxData& data, TLabelDocument& d, LayoutSettings& s)
{
    d.ShowGrid = data.ShowGrid ? 1 : 0;
    d.SnapToGrid = data.GridSnap ? 1 : 0;
    s.MetricUnits = data.English ? 0 : 1;
    const double k = data.English ? 0.0625 : 1.0 / 25.4;
    // The check has passed; a record that did not pass keeps the old spacing.
    if (const auto x = ParseStrictWholeNumber(data.XText, 1, 60)) d.GridX = RoundHalfEven(double(*x) * 1000.0 * k);
    if (const auto y = ParseStrictWholeNumber(data.YText, 1, 60)) d.GridY = RoundHalfEven(double(*y) * 1000.0 * k);
    s.DotGrid = data.Dot ? 1 : 0;
}

// --- CPLALL

const std::array<TColorRef, 16>& BasicColors()
{
    static const std::array<TColorRef, 16> colors{
        RGB(0, 0, 0),       RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(0, 255, 255),
        RGB(255, 0, 0),     RGB(255, 0, 255), RGB(128, 128, 0), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(0, 128, 128), RGB(0, 0, 128),   RGB(0, 128, 0),
        RGB(128, 0, 0),     RGB(128, 0, 128), RGB(255, 255, 0), RGB(255, 255, 255),
    };
    return colors;
}

// The no-fill entry comes first, so each basic colour sits one index higher here than in
// BasicColors.
std::vector<uint32_t> FillColorChoices()
{
    std::vector<uint32_t> v{NoFill};
    for (TColorRef c : BasicColors()) v.push_back(c);
    return v;
}

namespace {

// A current value missing from the choices is appended and selected, so opening the palette never
// replaces an unusual style. A pen width of 15 is added after 0 to 10 and selected at index 11.
TPaletteList MakeList(TPaletteListId id, std::vector<uint32_t> values, uint32_t current)
{
    TPaletteList list{id, std::move(values), 0};
    const auto it = std::find(list.Values.begin(), list.Values.end(), current);
    if (it != list.Values.end()) {
        list.Selected = int(it - list.Values.begin());
    } else {
        list.Values.push_back(current);
        list.Selected = int(list.Values.size() - 1);
    }
    return list;
}

// The upper end is included: Range(6) gives seven values.
std::vector<uint32_t> Range(uint32_t last)
{
    std::vector<uint32_t> v;
    for (uint32_t i = 0; i <= last; ++i) v.push_back(i);
    return v;
}

} // namespace

// Signed style fields are cast to the lists' unsigned type, and StorePaletteChoice casts them
// back, so even a negative value returns unchanged.
std::array<TPaletteList, 6> BuildPaletteLists(const TObjectStyle& s)
{
    const std::vector<uint32_t> basic(BasicColors().begin(), BasicColors().end());
    return {
        MakeList(kListPenColor, basic, s.PenColor),
        MakeList(kListFillColor, FillColorChoices(), s.FillColor),
        MakeList(kListBackColor, FillColorChoices(), s.BackColor),
        MakeList(kListHatch, Range(6), uint32_t(s.HatchStyle)),
        MakeList(kListPenWidth, Range(10), uint32_t(s.PenWidth)),
        MakeList(kListPenStyle, Range(4), uint32_t(s.PenStyle)),
    };
}

// The list's id picks the field, not its position in the array. Values are stored as given,
// without a range check.
void StorePaletteChoice(TObjectStyle& s, TPaletteListId list, uint32_t value)
{
    switch (list) {
    case kListPenColor: s.PenColor = value; break;
    case kListFillColor: s.FillColor = value; break;
    case kListBackColor: s.BackColor = value; break;
    case kListHatch: s.HatchStyle = int32_t(value); break;
    case kListPenWidth: s.PenWidth = int32_t(value); break;
    case kListPenStyle: s.PenStyle = int32_t(value); break;
    }
}

} // namespace tabulon
