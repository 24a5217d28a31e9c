/*
 * Edits a database field's name, length, height and two print options. The constructor fills the
 * widgets from the block, and Params turns them back into a new one, both for the check in accept
 * and for the result handed out by RunDbFieldDialog. Option bits that have no check box travel
 * through the dialog unchanged in options_.
 */
#include "app/desktop/dialogs/db_field_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/desktop/dialogs/dialog_support.h"
#include "core/design/dialog_forms.h"
#include "core/model/label_object.h"
#include "qt/text/qt_text.h"
#include "qt/text/ui_text.h"

namespace tabulon::desktop {

TDbFieldDialog::TDbFieldDialog(const TDbFieldParams& params, UserMessages& messages, QWidget* parent)
    : QDialog(parent), messages_(messages), options_(params.Options)
{
    setObjectName(QStringLiteral("DBFIELD"));
    setWindowTitle(UiText("DbFieldDialog", "Database Field"));
    name_ = FieldEdit(this, 101, QStringFromCp1252(params.Name.Text()), 39);
    length_ = FieldEdit(this, 106, QStringFromCp1252(params.Length.Text()), 7);
    height_ = FieldEdit(this, 109, QStringFromCp1252(params.Height.Text()), 7);

    auto* grid = new QGridLayout;
    // The table copies the edit pointers, so the three edits have to be created before it.
    const struct {
        const char* label;
        QLineEdit* edit;
        const char* unit;
    } rows[] = {
        {QT_TRANSLATE_NOOP("DbFieldDialog", "Field &name:"), name_, ""},
        {QT_TRANSLATE_NOOP("DbFieldDialog", "&Length (1..255):"), length_, QT_TRANSLATE_NOOP("DbFieldDialog", "characters")},
        {QT_TRANSLATE_NOOP("DbFieldDialog", "&Height (20..72):"), height_, QT_TRANSLATE_NOOP("DbFieldDialog", "pixels")},
    };
    int row = 0;
    for (const auto& r : rows) {
        auto* label = new QLabel(UiText("DbFieldDialog", r.label), this);
        // The buddy link makes the label's underlined letter move the focus to its edit.
        label->setBuddy(r.edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(r.edit, row, 1);
        // A row whose unit text is empty gets no label in the third column.
        if (*r.unit) grid->addWidget(new QLabel(UiText("DbFieldDialog", r.unit), this), row, 2);
        ++row;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    closeUp_ = new QCheckBox(UiText("DbFieldDialog", "Close &up when empty"), this);
    closeUp_->setObjectName(QStringLiteral("closeUp"));
    closeUp_->setChecked(params.Options & kCloseUpFlag);
    closeUp_->setToolTip(UiText("DbFieldDialog", "When the record leaves this field empty, the marked fields below it move up"));
    shrink_ = new QCheckBox(UiText("DbFieldDialog", "Shrink to &fit"), this);
    shrink_->setObjectName(QStringLiteral("shrinkToFit"));
    shrink_->setChecked(params.Options & kShrinkToFitFlag);
    shrink_->setToolTip(UiText("DbFieldDialog", "A value wider than the box prints in a smaller font"));
    layout->addWidget(closeUp_);
    layout->addWidget(shrink_);
    layout->addWidget(OkCancelButtons(*this, UiText("DbFieldDialog", "&OK"), UiText("DbFieldDialog", "&Cancel")));
    setTabOrder(name_, length_);
    setTabOrder(length_, height_);
    name_->setFocus();
    name_->selectAll();
}

TDbFieldParams TDbFieldDialog::Params() const
{
    TDbFieldParams p;
    p.Name.SetText(Cp1252FromQString(name_->text()));
    p.Length.SetText(Cp1252FromQString(length_->text()));
    p.Height.SetText(Cp1252FromQString(height_->text()));
    // Both flags are cleared first and then set from the boxes, so unticking removes a flag and
    // every other bit survives. If a block opens with close-up and one unrelated bit set,
    // unticking close-up leaves just the unrelated bit. The cast is there because ~ works on int
    // and would give a value wider than the byte.
    uint8_t options = options_ & static_cast<uint8_t>(~(kCloseUpFlag | kShrinkToFitFlag));
    if (closeUp_->isChecked()) options |= kCloseUpFlag;
    if (shrink_->isChecked()) options |= kShrinkToFitFlag;
    p.Options = options;
    return p;
}

// The check sees the same block that the caller would receive, since both come from Params. A
// refusal returns before the base class can close the dialog.
void TDbFieldDialog::accept()
{
    if (const auto refusal = CheckDbFieldDialog(Params())) {
        ShowRefusal(messages_, *this, *refusal);
        return;
    }
    QDialog::accept();
}

bool RunDbFieldDialog(TDbFieldParams& params, IntPoint at, UserMessages& messages, QWidget* parent)
{
    TDbFieldDialog dialog(params, messages, parent);
    // After a cancel params is left as it was, so the caller can go on using it.
    if (!ExecAt(dialog, at)) return false;
    params = dialog.Params();
    return true;
}

} // namespace tabulon::desktop
