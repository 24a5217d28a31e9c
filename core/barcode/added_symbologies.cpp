/*
 * Looks up symbology numbers in two constant tables: kAdded holds the zint symbology, module width
 * and flags for 4 to 16, and kOwnNames only the names for 0 to 3.
 */
#include "core/barcode/added_symbologies.h"

#include <zint.h>

namespace tabulon {

namespace {

constexpr TAddedSymbologyInfo kAdded[] = {
    {kSymCode128, "Code 128", BARCODE_CODE128, 13, false, false},
    {kSymGs1_128, "GS1-128", BARCODE_GS1_128, 13, false, false},
    {kSymEan13, "EAN-13", BARCODE_EANX, 13, false, false},
    {kSymEan8, "EAN-8", BARCODE_EANX, 13, false, false},
    {kSymUpcE, "UPC-E", BARCODE_UPCE, 13, false, false},
    {kSymCode93, "Code 93", BARCODE_CODE93, 13, false, false},
    {kSymCodabar, "Codabar", BARCODE_CODABAR, 13, false, false},
    {kSymItf14, "ITF-14", BARCODE_ITF14, 13, false, false},
    {kSymUspsIntelligentMail, "USPS Intelligent Mail", BARCODE_USPS_IMAIL, 20, true, false},
    {kSymPdf417, "PDF417", BARCODE_PDF417, 13, true, false},
    {kSymAztec, "Aztec Code", BARCODE_AZTEC, 20, true, false},
    {kSymQrCode, "QR Code", BARCODE_QRCODE, 20, true, true},
    {kSymDataMatrix, "DataMatrix", BARCODE_DATAMATRIX, 20, true, true},
};

// Indexed by the number itself, so the order must stay: 2 gives "Interleaved 2 of 5".
constexpr const char* kOwnNames[] = {"Code 39", "UPC-A", "Interleaved 2 of 5", "POSTNET"};

} // namespace

std::span<const TAddedSymbologyInfo> AddedSymbologies() { return kAdded; }

// The result points into the static table, so it stays valid and the caller must not free it.
const TAddedSymbologyInfo* FindAddedSymbology(uint8_t number)
{
    for (const auto& s : kAdded) {
        if (s.Number == number) return &s;
    }
    return nullptr;
}

std::string SymbologyName(uint8_t number)
{
    // The own numbers come first because kAdded has no rows for them. 17 is in neither table and
    // gives "unknown (17)".
    if (number < 4) return kOwnNames[number];
    if (const auto* s = FindAddedSymbology(number)) return s->Name;
    return "unknown (" + std::to_string(number) + ")";
}

} // namespace tabulon
