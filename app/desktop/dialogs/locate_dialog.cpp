/*
 * Lets the user set the search text, database field, operator and locate or filter mode of a form
 * in one modal dialog. The controls are filled from the form, and after OK the form is written
 * back from them in one go; Cancel returns before the first write. Form texts are in code page
 * 1252 and are converted to and from Unicode at the controls.
 */
#include "app/desktop/dialogs/locate_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/base/cp1252.h"
#include "qt/text/ui_text.h"

namespace tabulon::desktop {

namespace {

QString FromCp1252(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

} // namespace

bool EditLocate(TLocateForm& form, const std::vector<std::string>& fieldNames, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("DBLOCATE"));
    dialog.setWindowTitle(UiText("LocateDialog", "Find Record /Database Filter"));

    // The controls are made without a parent; the layout set on the dialog adopts them, and the
    // dialog deletes them when it goes out of scope.
    auto* text = new QLineEdit(FromCp1252(form.LocateText.Text()));
    text->setObjectName(QStringLiteral("ctl101"));
    text->setMaxLength(int(TLocateForm::kMaxTextLength));
    auto* field = new QComboBox;
    field->setObjectName(QStringLiteral("ctl102"));
    for (const std::string& name : fieldNames) field->addItem(FromCp1252(name));
    int fieldIndex = form.FieldIndex;
    // An index outside the list falls back to the stored name: with 3 fields and index 5, the name
    // is looked up. If that fails too, findText gives -1 and the next line picks the first field.
    if (fieldIndex < 0 || fieldIndex >= int(fieldNames.size())) fieldIndex = field->findText(FromCp1252(form.FieldChoice));
    field->setCurrentIndex(std::max(fieldIndex, 0));
    auto* op = new QComboBox;
    // An operator that matches no choice leaves the first one selected.
    op->setObjectName(QStringLiteral("ctl103"));
    // Shown in the user's language; the form keeps the English choice the search reads.
    int opIndex = 0;
    for (size_t i = 0; i < kLocateOperatorChoices.size(); ++i) {
        op->addItem(UiText("LocateDialog", kLocateOperatorChoices[i].data()));
        if (kLocateOperatorChoices[i] == form.OperatorChoice) opIndex = int(i);
    }
    op->setCurrentIndex(opIndex);
    auto* locate = new QRadioButton(UiText("LocateDialog", "&Locate record(Show all records)"));
    locate->setObjectName(QStringLiteral("ctl112"));
    auto* filter = new QRadioButton(UiText("LocateDialog", "&Enable  filter(Show matching records)"));
    filter->setObjectName(QStringLiteral("ctl113"));
    (form.FilterChoice == 1 ? filter : locate)->setChecked(true);

    auto* fields = new QFormLayout;
    auto* textLabel = new QLabel(UiText("LocateDialog", "&Text"));
    textLabel->setBuddy(text);
    auto* fieldLabel = new QLabel(UiText("LocateDialog", "Select  DB &field"));
    fieldLabel->setBuddy(field);
    auto* opLabel = new QLabel(UiText("LocateDialog", "Logic &Operator"));
    opLabel->setBuddy(op);
    fields->addRow(textLabel, text);
    fields->addRow(fieldLabel, field);
    fields->addRow(opLabel, op);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(fields);
    layout->addWidget(locate);
    layout->addWidget(filter);
    layout->addWidget(buttons);
    text->setFocus();

    if (dialog.exec() != QDialog::Accepted) return false;
    form.LocateText.SetText(Utf8ToCp1252(text->text().toStdString()));
    form.FieldIndex = field->currentIndex();
    // Items were added in the order of fieldNames, so the index serves both. It is -1 when there
    // are no fields, and the name is then empty.
    form.FieldChoice = field->currentIndex() >= 0 ? fieldNames[size_t(field->currentIndex())] : std::string();
    // Taken by position, because the list's own text may be translated.
    form.OperatorChoice = std::string(kLocateOperatorChoices[size_t(std::max(op->currentIndex(), 0))]);
    // The two radio buttons share a parent and so exclude each other: one of these choices becomes
    // 1 and the other 0. On opening, FilterChoice alone decides which is checked.
    form.LocateChoice = locate->isChecked() ? 1 : 0;
    form.FilterChoice = filter->isChecked() ? 1 : 0;
    return true;
}

} // namespace tabulon::desktop
