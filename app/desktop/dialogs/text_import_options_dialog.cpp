/*
 * Shows the options for importing a text file and returns them as a new record. Six radio buttons
 * stand for six members of the record, tied together by position: entry i of kRadios, entry i of
 * kRadioTexts and the button id 110 + i are the same choice. The constructor and Options() walk
 * the tables in opposite directions, one loading and one collecting. accept() checks the collected
 * record and keeps the dialog open on a refusal, so RunTextImportOptionsDialog() copies a record
 * that has passed.
 */
#include "app/desktop/dialogs/text_import_options_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/ui/message_rules.h"
#include "qt/text/qt_text.h"
#include "qt/text/ui_text.h"

namespace tabulon::desktop {

namespace {
constexpr int kFieldChars = 39;  // a 40-byte field and its terminator

QString Id(int control) { return QStringLiteral("ctl%1").arg(control); }

// Pointers to members let one loop read or write all six flags. Semicolon is entry 2 and so button
// 112; moving an entry here without moving its text would store the choice under the wrong member.
uint16_t TTextImportOptions::*const kRadios[6] = {
    &TTextImportOptions::Tab,   &TTextImportOptions::Comma,  &TTextImportOptions::Semicolon,
    &TTextImportOptions::Space, &TTextImportOptions::Period, &TTextImportOptions::Custom,
};
const char* const kRadioTexts[6] = {QT_TRANSLATE_NOOP("TextImportOptionsDialog", "&Tab"), QT_TRANSLATE_NOOP("TextImportOptionsDialog", "Co&mma"), QT_TRANSLATE_NOOP("TextImportOptionsDialog", "&Semicolon"), QT_TRANSLATE_NOOP("TextImportOptionsDialog", "S&pace"), QT_TRANSLATE_NOOP("TextImportOptionsDialog", "P&eriod"), QT_TRANSLATE_NOOP("TextImportOptionsDialog", "C&ustom")};
} // namespace

TTextImportOptionsDialog::TTextImportOptionsDialog(const TTextImportOptions& options, UserMessages& messages,
                                                   QWidget* parent)
    : QDialog(parent), messages_(messages)
{
    setObjectName(QStringLiteral("ASCIIIMPORT"));
    setWindowTitle(UiText("TextImportOptionsDialog", "Text File Options"));

    auto* group = new QGroupBox(UiText("TextImportOptionsDialog", "Column Delimiter"), this);
    group->setObjectName(Id(140));
    auto* grid = new QGridLayout(group);
    delimiters_ = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        auto* radio = new QRadioButton(UiText("TextImportOptionsDialog", kRadioTexts[i]), group);
        radio->setObjectName(Id(110 + i));
        // Any value other than 0 checks the button, while Options() writes back exactly 1 or 0.
        radio->setChecked(options.*kRadios[i] != 0);
        // The explicit id is what button(110 + i) looks up later; without it the group would hand
        // out negative ids of its own.
        delimiters_->addButton(radio, 110 + i);
        // The grid fills column by column: i = 2 goes to row 2, column 0, and i = 3 to row 0,
        // column 1. The last button, i = 5, lands in row 2, column 1, so the custom text at row 2,
        // column 2 stands right beside it.
        grid->addWidget(radio, i % 3, i / 3);
    }
    custom_ = new QLineEdit(QStringFromCp1252(options.CustomText.Text()), group);
    custom_->setObjectName(Id(120));
    custom_->setMaxLength(kFieldChars);
    grid->addWidget(custom_, 2, 2);

    skip_ = new QLineEdit(QStringFromCp1252(options.SkipText.Text()), this);
    skip_->setObjectName(Id(121));
    skip_->setMaxLength(kFieldChars);
    auto* skipLabel = new QLabel(UiText("TextImportOptionsDialog", "# of top &rows to skip"), this);
    skipLabel->setBuddy(skip_);
    auto* skipRow = new QHBoxLayout;
    skipRow->addWidget(skipLabel);
    skipRow->addWidget(skip_);

    header_ = new QCheckBox(UiText("TextImportOptionsDialog", "&First row holds the field names"), this);
    header_->setObjectName(Id(122));
    header_->setChecked(options.Header != 0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The standard buttons are made by the box, so they can be named only after it exists.
    buttons->button(QDialogButtonBox::Ok)->setObjectName(Id(1));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(Id(2));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(skipRow);
    layout->addWidget(header_);
    layout->addWidget(buttons);

    // The keyboard order follows the ids and then goes from the last button to its text field.
    // Nine widgets give eight links, and all of them have to exist by now.
    QWidget* order[] = {delimiters_->button(110), delimiters_->button(111), delimiters_->button(112),
                        delimiters_->button(113), delimiters_->button(114), delimiters_->button(115),
                        custom_, skip_, header_};
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    // A record with no delimiter set has no checked button. The first one then gets the focus but
    // stays unchecked.
    if (QAbstractButton* checked = delimiters_->checkedButton()) {
        checked->setFocus();
    } else {
        delimiters_->button(110)->setFocus();
    }
}

TTextImportOptions TTextImportOptionsDialog::Options() const
{
    TTextImportOptions o;
    // The subscript binds before the member access, so this picks entry i and then that member of
    // o. The custom text below is stored whichever button is chosen.
    for (int i = 0; i < 6; ++i) o.*kRadios[i] = delimiters_->button(110 + i)->isChecked() ? 1 : 0;
    o.CustomText.SetText(Cp1252FromQString(custom_->text()));
    o.SkipText.SetText(Cp1252FromQString(skip_->text()));
    o.Header = header_->isChecked() ? 1 : 0;
    return o;
}

void TTextImportOptionsDialog::accept()
{
    // The record is built anew from the controls for the check. The focus goes to the skip field
    // whatever the refusal says, so a check that covers another field needs its own target here.
    if (const auto refusal = CheckTextImportOptions(Options())) {
        messages_.MessageBox(RangeRefusalText(*refusal), kRangeRefusalCaption, MbButtons::Ok, MbIcon::Warning);
        skip_->setFocus();
        skip_->selectAll();
        return;
    }
    QDialog::accept();
}

bool RunTextImportOptionsDialog(TTextImportOptions& options, UserMessages& messages, QWidget* parent)
{
    TTextImportOptionsDialog dialog(options, messages, parent);
    // Leaving here keeps the caller's record as it was before the dialog.
    if (dialog.exec() != QDialog::Accepted) return false;
    options = dialog.Options();
    return true;
}

} // namespace tabulon::desktop
