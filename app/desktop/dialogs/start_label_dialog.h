#pragma once
// "Label Setup Window": where on the first sheet the labels start. Bound to the start-label
// transfer record; the range check is the core's, and a refused value keeps the dialog open.
#include <QDialog>

#include "core/stock/label_stock.h"
#include "core/stock/start_label.h"

class QLineEdit;
class QRadioButton;

namespace tabulon {
class UserMessages;
}

namespace tabulon::desktop {

class TStartLabelDialog : public QDialog {
    Q_OBJECT
public:
    TStartLabelDialog(TStartLabelForm& form, const TLabelSpec& stock, UserMessages& messages,
                      QWidget* parent = nullptr);

    void accept() override;

private:
    void ShowFields();

    TStartLabelForm& form_;
    const TLabelSpec& stock_;
    UserMessages& messages_;
    QRadioButton* allLabels_;
    QRadioButton* specificLabel_;
    QLineEdit* row_;
    QLineEdit* column_;
    QWidget* fields_;
};

// Runs the dialog; true for OK, with the form written.
bool AskStartLabel(TStartLabelForm& form, const TLabelSpec& stock, UserMessages& messages, QWidget* parent);

} // namespace tabulon::desktop
