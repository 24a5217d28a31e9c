#pragma once
// The object and option dialogs' rules as data: what each dialog shows, how its texts are
// read back and which typed values it refuses. The windows bind their controls to these and
// decide nothing themselves.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/barcode/symbology.h"
#include "core/model/label_document.h"
#include "core/model/layout_settings.h"
#include "core/model/object_params.h"
#include "core/model/object_style.h"
#include "core/model/text_object_forms.h"
#include "core/ui/grid_box_data.h"

namespace tabulon {

// A typed value a dialog refuses on OK: the control that holds it and the message shown;
// the dialog stays open with the focus on that control.
struct TFieldRefusal {
    int Control = 0;
    std::string Message;
    bool operator==(const TFieldRefusal&) const = default;
};

// The range check's message naming the two bounds.
std::string RangeMessage(long long min, long long max);
std::string RangeMessage(std::string_view min, std::string_view max);

// "TEXTEDIT": TextForEditing and StoredText (core/model/text_object_forms.h).

// --- "DBFIELD": length (edit 106) 1 to 255, height (edit 109) 20 to 72.
std::optional<TFieldRefusal> CheckDbFieldDialog(const TDbFieldParams& form);
// --- "STEXT": start (edit 101), length (edit 120) and increment (edit 121).
std::optional<TFieldRefusal> CheckSerialDialog(const TSerialTextParams& form);

// --- "BARCODE": what the dialog shows for the selected symbology, and the check of the
// number fields it shows (X and Y scale 0.5 to 3, ratio 2 to 3), then of the number itself
// for an added symbology: data it cannot encode is refused with the encoder's own message,
// on the number's edit. The choice of symbology is core/design/bar_code_form.h's.
enum TBarCodeControl : int {
    kBarCodeData = 101, kBarCodeXScale = 110, kBarCodeYScale = 111, kBarCodeRatio = 112,
};
struct TBarCodeDialogView {
    bool CheckDigit = true;
    bool StartStop = true;
    bool Scales = true;
    bool Ratio = true;
    bool PrintDigits = true;
    bool Options = false;  // error-correction level and size enabled
    bool operator==(const TBarCodeDialogView&) const = default;
};
TBarCodeDialogView BarCodeDialogView(uint8_t symbology);
std::optional<TFieldRefusal> CheckBarCodeDialog(const TBarCodeParams& form, uint8_t symbology);

// --- "SCALEDLG": the factor typed, 0.1 to 10.
struct TScaleCheck {
    std::optional<double> Factor;  // set when accepted
    std::string Message;           // otherwise the refusal
    std::string Caption;
};
TScaleCheck CheckScaleText(std::string_view text);

// --- "GRIDBOX"
// The record as the dialog opens: the spacings in the layout's unit, the two check boxes,
// and the unit and style buttons from the layout itself (with their texts when the unit
// changed), so the dialog always shows the unit the numbers are read in.
void PrepareGridBox(TGridBoxData& data, const TLabelDocument& document, const LayoutSettings& settings);
// The reactions to a click on "&English"/"&Metric" and "&Dot"/"&Line".
void GridBoxUnitClicked(TGridBoxData& data, bool metric);
void GridBoxStyleClicked(TGridBoxData& data, bool dot);
// Spacing fields 101 and 102: whole numbers 1 to 60.
std::optional<TFieldRefusal> CheckGridBox(const TGridBoxData& data);
// After OK: the settings into the document and the layout settings.
void ApplyGridBox(const TGridBoxData& data, TLabelDocument& document, LayoutSettings& settings);

// --- "CPLALL": the six lists of the palette and what each selects.
enum TPaletteListId : int {
    kListPenColor = 101, kListFillColor = 102, kListHatch = 103, kListPenWidth = 104,
    kListPenStyle = 105, kListBackColor = 106,
};
constexpr int kPaletteEntryHeight = 16;
struct TPaletteList {
    TPaletteListId Id = kListPenColor;
    std::vector<uint32_t> Values;  // each entry's item data: the value itself
    int Selected = 0;
};
// The 16 basic colours of the line-colour list and the 17 fill colours (NoFill first).
const std::array<TColorRef, 16>& BasicColors();
std::vector<uint32_t> FillColorChoices();
// The lists in the order 101, 102, 106, 103, 104, 105, each holding the style's value
// (appended when it is not one of the list's own) selected, so opening and cancelling
// changes nothing.
std::array<TPaletteList, 6> BuildPaletteLists(const TObjectStyle& style);
// A choice made in a list goes into the style at once.
void StorePaletteChoice(TObjectStyle& style, TPaletteListId list, uint32_t value);

} // namespace tabulon
