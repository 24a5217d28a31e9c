#pragma once
// The error-correction level and size of a QR Code or DataMatrix symbol, and the choices the
// "Bar Code" dialog offers for them.
//
// They live in the parameter block's ratio text (offset 46, 8 bytes), which only the own
// Interleaved 2 of 5 reads: the level letter (A automatic, L, M, Q, H) and the size number
// after it, "Q" or "M7" or "A12". Any other text, such as the dialog's start-up "2.5", means
// automatic level and size, so a block keeps its layout and a new object needs no setting.
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/object_params.h"

namespace tabulon {

struct TSymbolOptions {
    int Level = 0;  // 0 automatic; QR Code 1 L, 2 M, 3 Q, 4 H
    int Size = 0;   // 0 automatic; QR Code the version 1..40, DataMatrix 1..30 as listed
    bool operator==(const TSymbolOptions&) const = default;
};

TSymbolOptions ReadSymbolOptions(const TBarCodeParams& params);
void WriteSymbolOptions(TBarCodeParams& params, const TSymbolOptions& options);

struct TSymbolChoice {
    int Value;
    std::string Caption;
};

// The drop-downs' entries for a symbology, automatic first; empty for a symbology without
// the choice.
std::vector<TSymbolChoice> ErrorCorrectionChoices(uint8_t symbology);
std::vector<TSymbolChoice> SymbolSizeChoices(uint8_t symbology);

} // namespace tabulon
