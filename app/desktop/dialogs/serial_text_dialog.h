#pragma once
// "STEXT": prefix, starting number, suffix, length, increment and padding of a serial text
// object, on its block.
#include <QDialog>

#include "core/base/rect.h"
#include "core/base/user_messages.h"
#include "core/model/object_params.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace tabulon::desktop {

class TSerialTextDialog : public QDialog {
public:
    // Refusals of the range check are told through messages; the dialog then stays open.
    TSerialTextDialog(const TSerialTextParams& params, UserMessages& messages, QWidget* parent);
    TSerialTextParams Params() const;
    void accept() override;

private:
    UserMessages& messages_;
    QLineEdit* prefix_;
    QLineEdit* start_;
    QLineEdit* suffix_;
    QLineEdit* length_;
    QLineEdit* increment_;
    QRadioButton* none_;
    QRadioButton* blank_;
    QRadioButton* zero_;
    QCheckBox* shrink_;
    uint8_t options_;
};

// Runs the dialog at the screen point; the block is written only on OK.
bool RunSerialTextDialog(TSerialTextParams& params, IntPoint at, UserMessages& messages, QWidget* parent);

} // namespace tabulon::desktop
