#include "core/barcode/symbology.h"

#include "core/barcode/added_symbologies.h"

namespace tabulon {

namespace {

// Code 39 shows the ratio but keeps its fixed wide-to-narrow ratio.
constexpr TSymbologySettings kSettings[kSymbologyCount] = {
    // check digit   start/stop     scales       ratio
    {true, true,     true, true,    true, true,  true, false},    // Code 39
    {false, false,   false, false,  true, true,  false, false},   // UPC-A
    {true, true,     false, false,  true, true,  true, true},     // Interleaved 2 of 5
    {false, false,   false, false,  false, false, false, false},  // POSTNET
};

// The added symbologies add their own check characters where they have any and keep their
// proportions; only the scales and print digits apply.
constexpr TSymbologySettings kAddedSettings = {false, false, false, false, true, true, false, false};

} // namespace

const TSymbologySettings& SymbologySettings(uint8_t symbology)
{
    if (symbology >= kSymbologyCount && FindAddedSymbology(symbology)) return kAddedSettings;
    return kSettings[symbology < kSymbologyCount ? symbology : uint8_t{kSymCode39}];
}

TSymbology SelectedSymbology(const TBarCodeParams& params)
{
    if (params.Code39 != 0) return kSymCode39;
    if (params.UpcA != 0) return kSymUpcA;
    if (params.I2of5 != 0) return kSymInterleaved2of5;
    if (params.Postnet != 0) return kSymPostnet;
    return kSymCode39;
}

void SelectSymbology(TBarCodeParams& params, TSymbology symbology)
{
    params.Code39 = symbology == kSymCode39;
    params.UpcA = symbology == kSymUpcA;
    params.I2of5 = symbology == kSymInterleaved2of5;
    params.Postnet = symbology == kSymPostnet;
}

} // namespace tabulon
