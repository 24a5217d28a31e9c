/*
 * Decides whether a bar code may be created, testing for empty data before the symbology, so that
 * an empty UPC-A is refused without a message.
 */
#include "core/commands/barcode_creation.h"

#include "core/barcode/barcode_text.h"
#include "core/barcode/symbology.h"
#include "core/base/translation.h"

namespace tabulon {

namespace {

// The check digit makes the twelfth.
constexpr size_t kUpcADataLength = 11;

} // namespace

bool AdmitNewBarCode(const TBarCodeParams& params, UiServices& ui)
{
    const std::string_view data = BarCodeData(params);
    if (data.empty()) return false;
    // Twelve characters, the check digit already included, are refused too.
    if (SelectedSymbology(params) == kSymUpcA && data.size() != kUpcADataLength) {
        ui.MessageBox(Tr("Messages", "Needs 11 digits"), Tr("Messages", "UPC A  bar code"), MbButtons::Ok, MbIcon::Stop);
        return false;
    }
    return true;
}

} // namespace tabulon
