#pragma once
// The "Text File Options" dialog ("ASCIIIMPORT"): its transfer record, kept for the whole run
// so that the dialog reopens with the last values confirmed, and what the import takes of it.
#include <cstdint>
#include <optional>

#include "core/model/object_params.h"
#include "core/model/text_object_forms.h"

namespace tabulon {

struct TTextImportOptions {
    FixedField<40> CustomText;  // edit 120; only its first character is used
    FixedField<40> SkipText;    // edit 121, "# of top rows to skip"
    uint16_t Tab = 1;           // radio 110 "Tab"
    uint16_t Comma = 0;         // radio 111 "Comma"
    uint16_t Semicolon = 0;     // radio 112 "Semicolon"
    uint16_t Space = 0;         // radio 113 "Space"
    uint16_t Period = 0;        // radio 114 "Period"
    uint16_t Custom = 0;        // radio 115 "Custom"
    uint16_t Header = 0;        // check box 122 "First row holds the field names"
    bool operator==(const TTextImportOptions&) const = default;
};

// Tab selected, no custom text, "0" rows to skip.
TTextImportOptions StartupTextImportOptions();

// The delimiter of the selected radio button: Tab when none is; for Custom the first
// character of the custom text (0 when it is empty).
uint8_t ImportDelimiter(const TTextImportOptions& options);

// The radio button of delimiter selected, the others cleared; a delimiter without a button
// of its own is the custom text.
void SelectImportDelimiter(TTextImportOptions& options, uint8_t delimiter);

// The skip text read as a whole number; 0 when it is not one.
uint32_t ImportSkipLines(const TTextImportOptions& options);

// The dialog's range check: the skip text (edit 121) a whole number from 0 to 100. Nothing
// when the record is acceptable.
constexpr int32_t kMaxSkipLines = 100;
std::optional<TRangeRefusal> CheckTextImportOptions(const TTextImportOptions& options);

} // namespace tabulon
