#pragma once
// The range checks of the "DBFIELD" and "STEXT" dialogs: a value outside its control's range
// is refused and the dialog stays open.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/object_params.h"

namespace tabulon {

// The control whose text was refused, with the range it must lie in.
struct TRangeRefusal {
    int Control = 0;
    int32_t Min = 0;
    int32_t Max = 0;
    bool operator==(const TRangeRefusal&) const = default;
};

// True when text is a whole number (blanks around it allowed) from min to max.
bool IsWholeNumberInRange(std::string_view text, int32_t min, int32_t max);

// Length (edit 106) 1 to 255, height (edit 109) 20 to 72. Nothing when the block is
// acceptable, otherwise the first control refused, in the dialog's order.
std::optional<TRangeRefusal> CheckDbFieldForm(const TDbFieldParams& form);
// Start (edit 101) -200000000 to 200000000, length (edit 120) 1 to 15, increment (edit 121)
// -10000000 to 10000000.
std::optional<TRangeRefusal> CheckSerialForm(const TSerialTextParams& form);

// "TEXTEDIT" is multi-line: its text is stored with CR LF line ends in at most 255 bytes.
constexpr size_t kTextEditMaxBytes = 255;
// The stored text as the editor shows it: each CR LF becomes one line break.
std::string TextForEditing(std::string_view stored);
// The edited text as it is stored: every line break (LF, CR or CR LF) becomes CR LF, cut to
// 255 bytes without splitting a CR LF.
std::string StoredText(std::string_view edited);
// True when StoredText keeps the whole of the edited text, so the editor can refuse an edit
// that would be cut.
bool FitsStoredText(std::string_view edited);
// What the object dialogs show the first time they are opened; afterwards each keeps what it
// was last given.
TDbFieldParams StartupDbFieldForm();       // "Enter Field Name", 12 characters, 20 pixels high
TSerialTextParams StartupSerialForm();     // from 1, 6 digits, step 1, not padded
TBarCodeParams StartupBarCodeForm();       // Code 39 with digits, check digit and start/stop
std::array<uint8_t, 256> StartupTextForm();  // one blank

} // namespace tabulon
