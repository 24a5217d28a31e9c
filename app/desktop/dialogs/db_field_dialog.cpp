/*
 * Edits the three texts of a database field block in a small modal dialog. The constructor copies
 * them from code page 1252 into line edits, Params builds a new block from the edits, and accept
 * lets the dialog close only when CheckDbFieldDialog finds nothing to refuse. RunDbFieldDialog
 * ties these together and replaces the caller's block after OK.
 */
#include "app/desktop/dialogs/db_field_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/desktop/dialogs/dialog_support.h"
#include "core/design/dialog_forms.h"
#include "qt/text/qt_text.h"

namespace tabulon::desktop {

TDbFieldDialog::TDbFieldDialog(const TDbFieldParams& params, UserMessages& messages, QWidget* parent)
    : QDialog(parent), messages_(messages)
{
    setObjectName(QStringLiteral("DBFIELD"));
    setWindowTitle(QStringLiteral("Database Field"));
    name_ = FieldEdit(this, 101, QStringFromCp1252(params.Name.Text()), 39);
    length_ = FieldEdit(this, 106, QStringFromCp1252(params.Length.Text()), 7);
    height_ = FieldEdit(this, 109, QStringFromCp1252(params.Height.Text()), 7);

    auto* grid = new QGridLayout;
    // The table holds the edit pointers, so it has to come after the edits are created. Each entry
    // becomes one grid row, with the label as buddy so that its Alt key leads to the edit.
    const struct {
        const char* label;
        QLineEdit* edit;
        const char* unit;
    } rows[] = {
        {"Field &name:", name_, ""},
        {"&Length (1..255):", length_, "characters"},
        {"&Height (20..72):", height_, "pixels"},
    };
    int row = 0;
    for (const auto& r : rows) {
        auto* label = new QLabel(QString::fromLatin1(r.label), this);
        label->setBuddy(r.edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(r.edit, row, 1);
        if (*r.unit) grid->addWidget(new QLabel(QString::fromLatin1(r.unit), this), row, 2);
        ++row;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(OkCancelButtons(*this, QStringLiteral("&OK"), QStringLiteral("&Cancel")));
    setTabOrder(name_, length_);
    setTabOrder(length_, height_);
    name_->setFocus();
    name_->selectAll();
}

// Length and height stay texts here; whether they are numbers within range is for the check in
// accept to decide.
TDbFieldParams TDbFieldDialog::Params() const
{
    TDbFieldParams p;
    p.Name.SetText(Cp1252FromQString(name_->text()));
    p.Length.SetText(Cp1252FromQString(length_->text()));
    p.Height.SetText(Cp1252FromQString(height_->text()));
    return p;
}

void TDbFieldDialog::accept()
{
    // The same Params() is checked here and read after closing, so what was checked is what the
    // caller receives.
    if (const auto refusal = CheckDbFieldDialog(Params())) {
        ShowRefusal(messages_, *this, *refusal);
        return;
    }
    QDialog::accept();
}

bool RunDbFieldDialog(TDbFieldParams& params, IntPoint at, UserMessages& messages, QWidget* parent)
{
    TDbFieldDialog dialog(params, messages, parent);
    if (!ExecAt(dialog, at)) return false;
    params = dialog.Params();
    return true;
}

} // namespace tabulon::desktop
