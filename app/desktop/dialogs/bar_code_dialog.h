#pragma once
// "BARCODE" ("Bar Code"): the number, the symbology and its settings of a bar code object,
// on its parameter block. Only the settings the chosen symbology uses are shown.
//
// Controls: edit 101 the number; radio buttons 102 to 105 the symbologies in their order
// (Code 39, UPC-A, Interleaved 2 of 5, POSTNET) and drop-down 113 the added ones, one
// choice (core/design/bar_code_form.h); check boxes 106 print digits, 107 check digit, 108
// start/stop; edits 110 X scale, 111 Y scale, 112 ratio; drop-downs 114 error-correction
// level and 115 size, enabled for QR Code and DataMatrix.
#include <cstdint>

#include <QDialog>

#include "core/base/rect.h"
#include "core/base/user_messages.h"
#include "core/design/bar_code_form.h"
#include "core/model/object_params.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace tabulon::desktop {

class TBarCodeDialog : public QDialog {
public:
    // Refusals of the range check are told through messages; the dialog then stays open.
    TBarCodeDialog(const TBarCodeParams& params, uint8_t symbology, UserMessages& messages, QWidget* parent);
    TBarCodeParams Params() const;
    uint8_t Symbology() const;
    void accept() override;

private:
    // Shows choice_: the radio buttons, the drop-down, and the settings of its symbology.
    void ShowChoice();
    void ShowSettingsOf(uint8_t symbology);

    UserMessages& messages_;
    const TBarCodeParams opened_;
    const uint8_t openedSymbology_;
    TBarCodeChoice choice_;
    int shownSymbology_ = -1;
    bool showing_ = false;
    QLineEdit* data_;
    QButtonGroup* symbologies_;
    QComboBox* added_;
    QComboBox* level_;
    QComboBox* size_;
    QCheckBox* printDigits_;
    QCheckBox* checkDigit_;
    QCheckBox* startStop_;
    QLabel* xLabel_;
    QLabel* yLabel_;
    QLabel* ratioLabel_;
    QLineEdit* xScale_;
    QLineEdit* yScale_;
    QLineEdit* ratio_;
};

// Runs the dialog at the screen point; the block and the symbology are written only on OK.
bool RunBarCodeDialog(TBarCodeParams& params, uint8_t& symbology, IntPoint at, UserMessages& messages,
                      QWidget* parent);

} // namespace tabulon::desktop
