#pragma once
// "BARCODE"'s choice of symbology and the QR Code and DataMatrix options, as data. The four
// own symbologies are radio buttons 102 to 105; the added ones are the entries of drop-down
// 113, whose first entry "(none)" stands for "a radio button is chosen". The two are one
// choice: checking a radio button sets the drop-down to "(none)", choosing an added
// symbology clears the radio buttons, and choosing "(none)" checks the radio button that
// was checked last again.
//
// The error-correction level (114) and size (115) drop-downs are enabled for the
// symbologies that have the options; an opened object's options are selected for its own
// symbology, another symbology starts with automatic ones.
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/object_params.h"

namespace tabulon {

enum TBarCodeChoiceControl : int {
    kBarCodeFirstRadio = 102, kBarCodeAdded = 113, kBarCodeLevel = 114, kBarCodeSize = 115,
};

struct TBarCodeChoice {
    int Radio = 0;      // the checked radio button, 0 to 3; -1 none
    int Added = 0;      // the drop-down's entry; 0 "(none)"
    int LastRadio = 0;  // checked again when "(none)" is chosen
    bool operator==(const TBarCodeChoice&) const = default;
};

// "(none)", then the added symbologies' names in the order of their numbers.
std::vector<std::string> AddedSymbologyEntries();

// The choice of an object's Symbology byte; a number no symbology has opens as Code 39.
TBarCodeChoice BarCodeChoiceFor(uint8_t symbology);
TBarCodeChoice ChooseBarCodeRadio(TBarCodeChoice choice, int radio);
TBarCodeChoice ChooseAddedSymbology(TBarCodeChoice choice, int entry);
uint8_t ChosenSymbology(const TBarCodeChoice& choice);

struct TBarCodeOptionsForm {
    bool Enabled = false;
    std::vector<std::string> Levels, Sizes;  // empty when not enabled
    int Level = 0, Size = 0;                 // the entries selected
    bool operator==(const TBarCodeOptionsForm&) const = default;
};
// The options' drop-downs for symbology, in a dialog opened on the block `opened` of
// openedSymbology.
TBarCodeOptionsForm BarCodeOptionsForm(uint8_t symbology, const TBarCodeParams& opened, uint8_t openedSymbology);
// The entries selected into the block, for a symbology with the options; others keep the
// block's ratio text.
void StoreBarCodeOptions(TBarCodeParams& form, uint8_t symbology, int levelEntry, int sizeEntry);

// The ratio edit's text as the dialog opens: the block's, except where the block holds a
// symbology's options; there a switch to Interleaved 2 of 5 shows the start-up ratio.
std::string BarCodeRatioText(const TBarCodeParams& opened, uint8_t openedSymbology);

} // namespace tabulon
