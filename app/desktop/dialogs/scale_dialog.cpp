/*
 * Asks for a scale factor and closes on OK only when the core's check finds one in the text. The
 * factor found is not passed on: RunScaleDialog returns the text, and the caller turns it into a
 * number again.
 */
#include "app/desktop/dialogs/scale_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/desktop/dialogs/dialog_support.h"
#include "core/design/dialog_forms.h"
#include "qt/text/qt_text.h"
#include "qt/text/ui_text.h"

namespace tabulon::desktop {

TScaleDialog::TScaleDialog(const std::string& text, UserMessages& messages, QWidget* parent)
    : QDialog(parent), messages_(messages)
{
    setObjectName(QStringLiteral("SCALEDLG"));
    setWindowTitle(UiText("ScaleDialog", "Set Object Scale"));
    edit_ = FieldEdit(this, 101, QStringFromCp1252(text), 39);
    // The range here is only a caption; CheckScaleText decides what is accepted, so the two have
    // to be changed together.
    auto* label = new QLabel(UiText("ScaleDialog", "Scale (0.1 to 10)"), this);
    label->setBuddy(edit_);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(edit_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(OkCancelButtons(*this, UiText("ScaleDialog", "&OK"), UiText("ScaleDialog", "&Cancel")));
    edit_->setFocus();
    edit_->selectAll();
}

std::string TScaleDialog::Text() const { return Cp1252FromQString(edit_->text()); }

void TScaleDialog::accept()
{
    const TScaleCheck check = CheckScaleText(Text());
    if (!check.Factor) {
        // Message and caption come from the check itself, so the reason shown fits the text
        // refused.
        messages_.MessageBox(check.Message, check.Caption, MbButtons::Ok, MbIcon::None);
        // 101 is the id the constructor gave the edit; the two must stay the same.
        FocusControl(*this, 101);
        return;
    }
    QDialog::accept();
}

bool RunScaleDialog(std::string& text, UserMessages& messages, QWidget* parent)
{
    TScaleDialog dialog(text, messages, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    text = dialog.Text();
    return true;
}

} // namespace tabulon::desktop
