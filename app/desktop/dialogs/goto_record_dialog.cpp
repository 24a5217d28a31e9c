/*
 * Asks for a record number in a modal dialog and hands the text back as typed. Nothing here parses
 * it: OK on an empty edit still gives true with an empty string, so the caller has to cope with
 * text that is no number.
 */
#include "app/desktop/dialogs/goto_record_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/text/ui_text.h"

namespace tabulon::desktop {

TGotoRecordDialog::TGotoRecordDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DBGOTO"));
    setWindowTitle(UiText("GotoRecordDialog", "Enter Record Number"));
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("ctl101"));
    edit_->setMaxLength(255);
    auto* label = new QLabel(UiText("GotoRecordDialog", "&Record number:"), this);
    // The buddy lets the label's mnemonic, Alt+R in English, put the cursor in the edit.
    label->setBuddy(edit_);
    auto* form = new QFormLayout;
    form->addRow(label, edit_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ctl1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ctl2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    edit_->setFocus();
}

// The text comes back as UTF-8, whereas the grid and scale dialogs give code page 1252.
std::string TGotoRecordDialog::Text() const { return edit_->text().toStdString(); }

bool RunGotoRecordDialog(std::string& text, QWidget* parent)
{
    TGotoRecordDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    text = dialog.Text();
    return true;
}

} // namespace tabulon::desktop
