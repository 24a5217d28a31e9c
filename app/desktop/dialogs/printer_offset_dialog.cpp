/*
 * Asks for a printer's across and down offset in millimetres and writes both to the caller's
 * record once they pass the range check. The dialog class is private to this file and
 * EditPrinterOffset is the way in. The write happens in accept, before the dialog closes, so the
 * function has nothing to copy and returns just whether OK went through.
 */
#include "app/desktop/dialogs/printer_offset_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/base/translation.h"
#include "core/print/print_job.h"
#include "core/base/user_messages.h"
#include "core/design/strict_number.h"
#include "qt/text/ui_text.h"

namespace tabulon::desktop {

namespace {

class TPrinterOffsetDialog : public QDialog {
public:
    TPrinterOffsetDialog(TPrinterOffset& offset, const QString& printerName, UserMessages& messages, QWidget* parent)
        : QDialog(parent), offset_(offset), messages_(messages)
    {
        setObjectName(QStringLiteral("PRINTEROFFSET"));
        setWindowTitle(UiText("PrinterOffsetDialog", "Printer Offset"));
        // QString::number writes a decimal point whatever the user's locale is.
        across_ = new QLineEdit(QString::number(offset.AcrossMm));
        across_->setObjectName(QStringLiteral("ctl101"));
        down_ = new QLineEdit(QString::number(offset.DownMm));
        down_->setObjectName(QStringLiteral("ctl102"));
        auto* form = new QFormLayout;
        auto* acrossLabel = new QLabel(UiText("PrinterOffsetDialog", "&Across (mm, + moves right)"));
        acrossLabel->setBuddy(across_);
        auto* downLabel = new QLabel(UiText("PrinterOffsetDialog", "&Down (mm, + moves down)"));
        downLabel->setBuddy(down_);
        form->addRow(acrossLabel, across_);
        form->addRow(downLabel, down_);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        // accept is virtual, so this connection reaches the override below and its range check.
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(UiText("PrinterOffsetDialog", "Printer: %1").arg(printerName)));
        layout->addLayout(form);
        layout->addWidget(buttons);
    }

    void accept() override
    {
        // Both texts are parsed before either is judged, so a bad second value can't leave the
        // first one already written.
        const auto across = ParseStrictNumber(across_->text().toStdString(), -50, 50);
        const auto down = ParseStrictNumber(down_->text().toStdString(), -50, 50);
        // This asks whether a number was read, not what it is, so an offset of 0 passes.
        if (!across || !down) {
            messages_.MessageBox(Fill(Tr("Messages", "Value is not in the range %1 to %2."), {"-50", "50"}), Tr("Messages", "Printer Offset"), MbButtons::Ok, MbIcon::Stop);
            // The cursor goes to the first bad value: 10 and 99 select the down edit, 60 and 99
            // the across edit, which is then corrected first.
            QLineEdit* refused = across ? down_ : across_;
            refused->setFocus();
            refused->selectAll();
            return;
        }
        offset_ = {*across, *down};
        QDialog::accept();
    }

private:
    // The caller's own record, held by reference, so it must outlive the dialog.
    TPrinterOffset& offset_;
    UserMessages& messages_;
    QLineEdit* across_;
    QLineEdit* down_;
};

} // namespace

bool EditPrinterOffset(TPrinterOffset& offset, const QString& printerName, UserMessages& messages, QWidget* parent)
{
    TPrinterOffsetDialog dialog(offset, printerName, messages, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace tabulon::desktop
