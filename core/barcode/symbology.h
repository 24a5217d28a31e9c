#pragma once
// The four own symbologies, numbered as the object record's Symbology byte and the dialog's
// radio buttons number them, and which of the dialog's settings each one uses.
#include <cstdint>

#include "core/model/object_params.h"

namespace tabulon {

enum TSymbology : uint8_t {
    kSymCode39 = 0,
    kSymUpcA = 1,
    kSymInterleaved2of5 = 2,
    kSymPostnet = 3,
};

constexpr int kSymbologyCount = 4;

// The dialog shows a box only where Show is set; Use says whether drawing reads it. "Print
// digits" is shown and used by every symbology. UPC-A and POSTNET hide the check digit box
// because they always add their check or correction digit.
struct TSymbologySettings {
    bool ShowCheckDigit, UseCheckDigit;
    bool ShowStartStop, UseStartStop;
    bool ShowScales, UseScales;  // X scale and Y scale together
    bool ShowRatio, UseRatio;
    bool operator==(const TSymbologySettings&) const = default;
};

// The added symbologies use the scales only; for a number no symbology has, the settings of
// Code 39.
const TSymbologySettings& SymbologySettings(uint8_t symbology);

// The index of the selected radio button (the first set one), Code 39 when none is.
TSymbology SelectedSymbology(const TBarCodeParams& params);
// Sets the radio button of symbology and clears the others.
void SelectSymbology(TBarCodeParams& params, TSymbology symbology);

} // namespace tabulon
