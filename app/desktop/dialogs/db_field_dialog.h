#pragma once
// "DBFIELD": the name, length and text height of a database field object, on its block.
#include <QDialog>

#include "core/base/rect.h"
#include "core/base/user_messages.h"
#include "core/model/object_params.h"

class QCheckBox;
class QLineEdit;

namespace tabulon::desktop {

class TDbFieldDialog : public QDialog {
public:
    // Refusals of the range check are told through messages; the dialog then stays open.
    TDbFieldDialog(const TDbFieldParams& params, UserMessages& messages, QWidget* parent);
    TDbFieldParams Params() const;
    void accept() override;

private:
    UserMessages& messages_;
    QLineEdit* name_;
    QLineEdit* length_;
    QLineEdit* height_;
    QCheckBox* closeUp_;
    QCheckBox* shrink_;
    uint8_t options_;
};

// Runs the dialog at the screen point; the block is written only on OK.
bool RunDbFieldDialog(TDbFieldParams& params, IntPoint at, UserMessages& messages, QWidget* parent);

} // namespace tabulon::desktop
