/*
 * Shows a modal form for a serial text block and gives back an edited copy. The constructor
 * spreads the block over line edits, three radio buttons and a check box; from then on the widgets
 * hold the values, and Params() builds a fresh block from them at each call. accept() runs the
 * range check on such a block and closes the dialog when nothing is refused. RunSerialTextDialog()
 * can therefore copy Params() to the caller after OK without a second check. Text passes through
 * code page 1252 in both directions.
 */
#include "app/desktop/dialogs/serial_text_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/desktop/dialogs/dialog_support.h"
#include "core/design/dialog_forms.h"
#include "core/model/label_object.h"
#include "qt/text/qt_text.h"
#include "qt/text/ui_text.h"

namespace tabulon::desktop {

namespace {
constexpr int kChars = 15;  // a 16-byte field and its terminator

// The text arrives as a variable, so each call marks its literal with QT_TRANSLATE_NOOP under the
// same context that is looked up here; a differing context would leave the button untranslated. A
// stored value of 2, for instance, opens unchecked and is written back as 0 by Params().
QRadioButton* Radio(QWidget* parent, int control, const char* text, uint16_t value)
{
    auto* radio = new QRadioButton(UiText("SerialTextDialog", text), parent);
    radio->setObjectName(ControlId(control));
    // Only a value of exactly 1 is a chosen button; a block with none chosen keeps none.
    radio->setChecked(value == 1);
    return radio;
}
} // namespace

// params is read during construction alone, but messages is kept as a reference and has to outlive
// the dialog. The whole option byte goes into options_ because the check box shows a single bit of
// it.
TSerialTextDialog::TSerialTextDialog(const TSerialTextParams& params, UserMessages& messages, QWidget* parent)
    : QDialog(parent), messages_(messages), options_(params.Options)
{
    setObjectName(QStringLiteral("STEXT"));
    setWindowTitle(UiText("SerialTextDialog", "Serial Text"));
    prefix_ = FieldEdit(this, 100, QStringFromCp1252(params.Prefix.Text()), kChars);
    start_ = FieldEdit(this, 101, QStringFromCp1252(params.Start.Text()), kChars);
    suffix_ = FieldEdit(this, 102, QStringFromCp1252(params.Suffix.Text()), kChars);
    length_ = FieldEdit(this, 120, QStringFromCp1252(params.Length.Text()), kChars);
    increment_ = FieldEdit(this, 121, QStringFromCp1252(params.Increment.Text()), kChars);

    auto* grid = new QGridLayout;
    const struct {
        const char* label;
        QLineEdit* edit;
    } rows[] = {
        {QT_TRANSLATE_NOOP("SerialTextDialog", "&Prefix:"), prefix_},
        {QT_TRANSLATE_NOOP("SerialTextDialog", "S&tarting number:"), start_},
        {QT_TRANSLATE_NOOP("SerialTextDialog", "S&uffix:"), suffix_},
        {QT_TRANSLATE_NOOP("SerialTextDialog", "&Length (1..15):"), length_},
        {QT_TRANSLATE_NOOP("SerialTextDialog", "&Increment:"), increment_},
    };
    int row = 0;
    // Making the edit the label's buddy lets Alt with the underlined letter move the focus to it.
    // The table order is also the row order in the grid.
    for (const auto& r : rows) {
        auto* label = new QLabel(UiText("SerialTextDialog", r.label), this);
        label->setBuddy(r.edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(r.edit, row, 1);
        ++row;
    }

    auto* padding = new QGroupBox(UiText("SerialTextDialog", "Padding"), this);
    none_ = Radio(padding, 110, QT_TRANSLATE_NOOP("SerialTextDialog", "&None"), params.PadNone);
    blank_ = Radio(padding, 111, QT_TRANSLATE_NOOP("SerialTextDialog", "&Blank"), params.PadBlank);
    zero_ = Radio(padding, 112, QT_TRANSLATE_NOOP("SerialTextDialog", "&Zero"), params.PadZero);
    // An exclusive group clears the other two when one is chosen. A block that came in with none
    // chosen can stay so, but after a first click there is no way back to none.
    auto* group = new QButtonGroup(this);
    auto* pads = new QHBoxLayout(padding);
    for (QRadioButton* r : {none_, blank_, zero_}) {
        group->addButton(r);
        pads->addWidget(r);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(padding);
    shrink_ = new QCheckBox(UiText("SerialTextDialog", "Shrink to &fit"), this);
    shrink_->setObjectName(QStringLiteral("shrinkToFit"));
    shrink_->setChecked(params.Options & kShrinkToFitFlag);
    layout->addWidget(shrink_);
    layout->addWidget(OkCancelButtons(*this, UiText("SerialTextDialog", "&OK"), UiText("SerialTextDialog", "&Cancel")));
    // Each widget is chained to the next one, so eight entries give seven calls. A control added
    // to the form needs its place in this list too.
    QWidget* order[] = {prefix_, start_, suffix_, length_, increment_, none_, blank_, zero_};
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    prefix_->setFocus();
    prefix_->selectAll();
}

TSerialTextParams TSerialTextDialog::Params() const
{
    TSerialTextParams p;
    p.Prefix.SetText(Cp1252FromQString(prefix_->text()));
    p.Start.SetText(Cp1252FromQString(start_->text()));
    p.Suffix.SetText(Cp1252FromQString(suffix_->text()));
    p.Length.SetText(Cp1252FromQString(length_->text()));
    p.Increment.SetText(Cp1252FromQString(increment_->text()));
    p.PadNone = none_->isChecked() ? 1 : 0;
    p.PadBlank = blank_->isChecked() ? 1 : 0;
    p.PadZero = zero_->isChecked() ? 1 : 0;
    // Only the shrink bit is set or cleared; the other bits of options_ go back as they came. The
    // bit operations are done in int, hence the cast to the byte.
    p.Options = static_cast<uint8_t>(shrink_->isChecked() ? options_ | kShrinkToFitFlag : options_ & ~kShrinkToFitFlag);
    return p;
}

void TSerialTextDialog::accept()
{
    // The check sees the same block the caller would receive. Returning without QDialog::accept()
    // keeps the modal loop running with the typed values still in place.
    if (const auto refusal = CheckSerialDialog(Params())) {
        ShowRefusal(messages_, *this, *refusal);
        return;
    }
    QDialog::accept();
}

bool RunSerialTextDialog(TSerialTextParams& params, IntPoint at, UserMessages& messages, QWidget* parent)
{
    TSerialTextDialog dialog(params, messages, parent);
    // On this path params has not been touched, so a cancelled dialog needs no undo.
    if (!ExecAt(dialog, at)) return false;
    params = dialog.Params();
    return true;
}

} // namespace tabulon::desktop
