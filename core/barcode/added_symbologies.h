#pragma once
// The symbologies beyond the four the program encodes itself. Each has one fixed number in
// the object record's Symbology byte; a layout names them by these numbers, so a number is
// never reused. The encoding is the zint library's.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tabulon {

enum TAddedSymbology : uint8_t {
    kSymCode128 = 4,
    kSymGs1_128 = 5,
    kSymEan13 = 6,
    kSymEan8 = 7,
    kSymUpcE = 8,
    kSymCode93 = 9,
    kSymCodabar = 10,
    kSymItf14 = 11,
    kSymUspsIntelligentMail = 12,
    kSymPdf417 = 13,
    kSymAztec = 14,
    kSymQrCode = 15,
    kSymDataMatrix = 16,
};

struct TAddedSymbologyInfo {
    uint8_t Number;     // the Symbology byte
    const char* Name;   // as the dialog's drop-down and `tabulon dump` show it
    int ZintCode;       // the library's symbology
    double Module;      // module width at X scale 1, thousandths of an inch
    // The height follows from the modules (2-D symbols, the 4-state bars of Intelligent
    // Mail), else the bars are 500 thousandths of an inch tall at Y scale 1 like the own.
    bool OwnHeight;
    bool HasOptions;    // error-correction level and size choices (QR Code, DataMatrix)
};

// In the order of their numbers.
std::span<const TAddedSymbologyInfo> AddedSymbologies();
// nullptr for the four own symbologies and for numbers no symbology has.
const TAddedSymbologyInfo* FindAddedSymbology(uint8_t number);

// The name of any Symbology byte: the four own ones, the added ones, else "unknown (N)".
std::string SymbologyName(uint8_t number);

} // namespace tabulon
