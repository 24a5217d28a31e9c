/*
 * Edits a bar code's parameter block, with one choice of symbology spread over a radio group and a
 * drop-down. A click in either one updates choice_, and ShowChoice then brings both controls and
 * the settings below them into line with it. The dialog works on its own widgets and a copy of the
 * opening block; Params builds a new block from the widgets, both for the check in accept and for
 * the result. The showing_ flag separates changes made by ShowChoice from those made by the user.
 */
#include "app/desktop/dialogs/bar_code_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/desktop/dialogs/dialog_support.h"
#include "core/barcode/symbology.h"
#include "core/design/dialog_forms.h"
#include "qt/text/qt_text.h"
#include "qt/text/ui_text.h"

namespace tabulon::desktop {

namespace {
QComboBox* DropDown(QWidget* parent, int control)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(ControlId(control));
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

// Clearing and refilling moves the current index and so emits change signals. An empty list ends
// with index -1, whatever selected says.
void Fill(QComboBox& box, const std::vector<std::string>& entries, int selected)
{
    box.clear();
    for (const std::string& e : entries) box.addItem(QString::fromStdString(e));
    box.setCurrentIndex(selected);
}

QCheckBox* Box(QWidget* parent, int control, const char* text, bool checked)
{
    auto* box = new QCheckBox(UiText("BarCodeDialog", text), parent);
    box->setObjectName(ControlId(control));
    box->setChecked(checked);
    return box;
}

// A hidden setting keeps its room, so the dialog does not change size with the symbology.
void KeepRoom(QWidget* w)
{
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}
} // namespace

TBarCodeDialog::TBarCodeDialog(const TBarCodeParams& params, uint8_t symbology, UserMessages& messages,
                               QWidget* parent)
    : QDialog(parent), messages_(messages), opened_(params), openedSymbology_(symbology),
      choice_(BarCodeChoiceFor(symbology))
{
    setObjectName(QStringLiteral("BARCODE"));
    setWindowTitle(UiText("BarCodeDialog", "Bar Code"));
    data_ = FieldEdit(this, kBarCodeData, QStringFromCp1252(params.Data.Text()), 15);
    auto* dataLabel = new QLabel(UiText("BarCodeDialog", "Number:"), this);
    dataLabel->setBuddy(data_);

    auto* kinds = new QGroupBox(this);
    auto* kindRows = new QVBoxLayout(kinds);
    symbologies_ = new QButtonGroup(this);
    // The order is fixed: the index serves as the button's id in the group, which the toggle
    // handler passes on as the choice, and as the offset of its control number.
    const char* const names[kSymbologyCount] = {QT_TRANSLATE_NOOP("BarCodeDialog", "Code &39"), QT_TRANSLATE_NOOP("BarCodeDialog", "UPC &A"), QT_TRANSLATE_NOOP("BarCodeDialog", "&Interleaved 2/5"), QT_TRANSLATE_NOOP("BarCodeDialog", "&Postnet")};
    for (int i = 0; i < kSymbologyCount; ++i) {
        auto* radio = new QRadioButton(UiText("BarCodeDialog", names[i]), kinds);
        radio->setObjectName(ControlId(kBarCodeFirstRadio + i));
        symbologies_->addButton(radio, i);
        kindRows->addWidget(radio);
    }
    added_ = DropDown(kinds, kBarCodeAdded);
    // Entry 0 is only a starting value. The handler is not connected yet, so it leaves choice_
    // alone, and ShowChoice sets the real entry at the end of the constructor.
    Fill(*added_, AddedSymbologyEntries(), 0);
    auto* addedLabel = new QLabel(UiText("BarCodeDialog", "Ot&her:"), kinds);
    addedLabel->setBuddy(added_);
    auto* addedRow = new QHBoxLayout;
    addedRow->addWidget(addedLabel);
    addedRow->addWidget(added_, 1);
    kindRows->addLayout(addedRow);

    level_ = DropDown(this, kBarCodeLevel);
    size_ = DropDown(this, kBarCodeSize);
    // The lists are refilled for each symbology, so a fixed width in characters replaces the fit
    // to contents that DropDown sets; otherwise the boxes could change width with their entries.
    level_->setMinimumContentsLength(9);
    size_->setMinimumContentsLength(12);
    level_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    size_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* levelLabel = new QLabel(UiText("BarCodeDialog", "&Error correction:"), this);
    auto* sizeLabel = new QLabel(UiText("BarCodeDialog", "Si&ze:"), this);
    levelLabel->setBuddy(level_);
    sizeLabel->setBuddy(size_);

    // The flags are read differently: a stored 2 ticks the check digit box, but leaves print
    // digits and start/stop clear. Params writes back just 0 or 1.
    printDigits_ = Box(this, 106, QT_TRANSLATE_NOOP("BarCodeDialog", "Print &digits"), params.PrintDigits == 1);
    checkDigit_ = Box(this, 107, QT_TRANSLATE_NOOP("BarCodeDialog", "Chec&k digit"), params.CheckDigit != 0);
    startStop_ = Box(this, 108, QT_TRANSLATE_NOOP("BarCodeDialog", "&Start/Stop'*'"), params.StartStop == 1);
    xScale_ = FieldEdit(this, kBarCodeXScale, QStringFromCp1252(params.XScale.Text()), 7);
    yScale_ = FieldEdit(this, kBarCodeYScale, QStringFromCp1252(params.YScale.Text()), 7);
    // Unlike the two scales, which show the stored text as it is, the ratio's text is worked out
    // from the block and the symbology together.
    ratio_ = FieldEdit(this, kBarCodeRatio, QStringFromCp1252(BarCodeRatioText(params, symbology)), 7);
    xLabel_ = new QLabel(UiText("BarCodeDialog", "Xscale(0.5..3)"), this);
    yLabel_ = new QLabel(UiText("BarCodeDialog", "Yscale(0.5..3)"), this);
    ratioLabel_ = new QLabel(UiText("BarCodeDialog", "Ratio(2..3)"), this);
    xLabel_->setBuddy(xScale_);
    yLabel_->setBuddy(yScale_);
    ratioLabel_->setBuddy(ratio_);
    for (QWidget* w : std::initializer_list<QWidget*>{checkDigit_, startStop_, xLabel_, yLabel_, ratioLabel_,
                                                       xScale_, yScale_, ratio_}) {
        KeepRoom(w);
    }

    auto* top = new QGridLayout;
    top->addWidget(dataLabel, 0, 0);
    top->addWidget(data_, 0, 1);
    // The group box spans three rows, so the three check boxes stand beside it in rows 1 to 3.
    top->addWidget(kinds, 1, 0, 3, 1);
    top->addWidget(printDigits_, 1, 1);
    top->addWidget(checkDigit_, 2, 1);
    top->addWidget(startStop_, 3, 1);
    auto* scales = new QGridLayout;
    scales->addWidget(xLabel_, 0, 0);
    scales->addWidget(yLabel_, 0, 1);
    scales->addWidget(ratioLabel_, 0, 2);
    scales->addWidget(xScale_, 1, 0);
    scales->addWidget(yScale_, 1, 1);
    scales->addWidget(ratio_, 1, 2);

    auto* options = new QGridLayout;
    options->addWidget(levelLabel, 0, 0);
    options->addWidget(level_, 0, 1);
    options->addWidget(sizeLabel, 1, 0);
    options->addWidget(size_, 1, 1);
    options->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(scales);
    layout->addLayout(options);
    layout->addWidget(OkCancelButtons(*this, UiText("BarCodeDialog", "&OK"), UiText("BarCodeDialog", "&Cancel")));

    // Each call links one pair, so the 14 controls take 13 calls, made from first to last to form
    // a single chain. A new control has to be added here to get its place in it.
    QWidget* order[] = {data_,   symbologies_->button(0), symbologies_->button(1), symbologies_->button(2),
                        symbologies_->button(3), added_, printDigits_, checkDigit_, startStop_,
                        xScale_, yScale_, ratio_, level_, size_};
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

    // Moving from one radio button to another reports two toggles, one off and one on; only the
    // one switched on is a choice.
    connect(symbologies_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!on || showing_) return;
        choice_ = ChooseBarCodeRadio(choice_, id);
        ShowChoice();
    });
    connect(added_, &QComboBox::currentIndexChanged, this, [this](int entry) {
        if (showing_) return;
        choice_ = ChooseAddedSymbology(choice_, entry);
        ShowChoice();
    });
    // The first call fills the level and size lists and hides the unused settings, so it has to
    // follow the creation of all the controls.
    ShowChoice();
    data_->setFocus();
    data_->selectAll();
}

// Runs after each choice and once at the start. The controls are set under showing_, because their
// signals would otherwise come back as new choices while choice_ is being shown.
void TBarCodeDialog::ShowChoice()
{
    showing_ = true;
    if (choice_.Radio < 0) {
        // An exclusive group keeps one button checked; none is, while an added one is chosen.
        symbologies_->setExclusive(false);
        for (QAbstractButton* b : symbologies_->buttons()) b->setChecked(false);
        symbologies_->setExclusive(true);
    } else {
        symbologies_->button(choice_.Radio)->setChecked(true);
    }
    added_->setCurrentIndex(choice_.Added);
    showing_ = false;
    const uint8_t symbology = ChosenSymbology(choice_);
    // An unchanged symbology leaves the lists alone and so keeps the level and size the user
    // picked. The initial -1 equals no uint8_t value, so the first call always goes on to fill
    // them.
    if (symbology == shownSymbology_) return;
    shownSymbology_ = symbology;
    ShowSettingsOf(symbology);
    // The form is built from the opening block, not from the current picks: changing to another
    // symbology and back drops a level or size chosen in between.
    const TBarCodeOptionsForm form = BarCodeOptionsForm(symbology, opened_, openedSymbology_);
    Fill(*level_, form.Levels, form.Level);
    Fill(*size_, form.Sizes, form.Size);
    level_->setEnabled(form.Enabled);
    size_->setEnabled(form.Enabled);
}

void TBarCodeDialog::ShowSettingsOf(uint8_t symbology)
{
    const TBarCodeDialogView view = BarCodeDialogView(symbology);
    printDigits_->setVisible(view.PrintDigits);
    checkDigit_->setVisible(view.CheckDigit);
    startStop_->setVisible(view.StartStop);
    for (QWidget* w : std::initializer_list<QWidget*>{xLabel_, yLabel_, xScale_, yScale_}) w->setVisible(view.Scales);
    ratioLabel_->setVisible(view.Ratio);
    ratio_->setVisible(view.Ratio);
}

uint8_t TBarCodeDialog::Symbology() const { return ChosenSymbology(choice_); }

// Reads the widgets whether they are visible or not, so a setting hidden for this symbology still
// goes into the block with its last value. The flags and texts are written after SelectSymbology,
// so the dialog's values are the ones that stay.
TBarCodeParams TBarCodeDialog::Params() const
{
    TBarCodeParams p;
    p.Data.SetText(Cp1252FromQString(data_->text()));
    // An added symbology keeps Code 39's button set, as the bar code tool writes it.
    const uint8_t symbology = Symbology();
    SelectSymbology(p, TSymbology(symbology < kSymbologyCount ? symbology : uint8_t(kSymCode39)));
    p.PrintDigits = printDigits_->isChecked() ? 1 : 0;
    p.CheckDigit = checkDigit_->isChecked() ? 1 : 0;
    p.StartStop = startStop_->isChecked() ? 1 : 0;
    p.XScale.SetText(Cp1252FromQString(xScale_->text()));
    p.YScale.SetText(Cp1252FromQString(yScale_->text()));
    p.Ratio.SetText(Cp1252FromQString(ratio_->text()));
    // This takes the symbology really chosen, not the Code 39 that stands in for an added one
    // above.
    StoreBarCodeOptions(p, symbology, level_->currentIndex(), size_->currentIndex());
    return p;
}

// Returning without calling the base class is what keeps the dialog open. The check gets the
// symbology separately, because the block's button set shows Code 39 for an added one.
void TBarCodeDialog::accept()
{
    if (const auto refusal = CheckBarCodeDialog(Params(), Symbology())) {
        ShowRefusal(messages_, *this, *refusal);
        return;
    }
    QDialog::accept();
}

bool RunBarCodeDialog(TBarCodeParams& params, uint8_t& symbology, IntPoint at, UserMessages& messages,
                      QWidget* parent)
{
    TBarCodeDialog dialog(params, symbology, messages, parent);
    if (!ExecAt(dialog, at)) return false;
    // The dialog is a local object, so its widgets still exist after it closes and can be read
    // here.
    params = dialog.Params();
    symbology = dialog.Symbology();
    return true;
}

} // namespace tabulon::desktop
