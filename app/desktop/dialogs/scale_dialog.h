#pragma once
// "SCALEDLG" ("Set Object Scale"): the factor the selection is scaled by, as typed.
#include <string>

#include <QDialog>

#include "core/base/user_messages.h"

class QLineEdit;

namespace tabulon::desktop {

class TScaleDialog : public QDialog {
public:
    // A text that is no factor is refused through messages; the dialog then stays open.
    TScaleDialog(const std::string& text, UserMessages& messages, QWidget* parent);
    std::string Text() const;
    void accept() override;

private:
    UserMessages& messages_;
    QLineEdit* edit_;
};

// Runs the dialog; the text is written only on OK.
bool RunScaleDialog(std::string& text, UserMessages& messages, QWidget* parent);

} // namespace tabulon::desktop
