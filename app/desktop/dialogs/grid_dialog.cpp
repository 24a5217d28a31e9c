/*
 * Edits a grid and ruler record through a modal dialog that works on its own copy, shown_. Show
 * puts a record into the controls and Data reads one back out of them. A click on a unit or style
 * button runs Data, lets a core function change that record, and runs Show on the result, so the
 * rules for what follows from a click stay in the core. accept has the core check the record
 * before the dialog may close, and RunGridDialog copies it to the caller.
 */
#include "app/desktop/dialogs/grid_dialog.h"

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
#include "qt/text/qt_text.h"
#include "qt/text/ui_text.h"

namespace tabulon::desktop {

namespace {
constexpr int kFieldChars = 39;  // a 40-byte field and its terminator

QString Q(const std::string& s) { return QStringFromCp1252(s); }

// Builds a button with its caption translated in the "GridDialog" context; callers wrap the
// literal in QT_TRANSLATE_NOOP so that the translation tools find it, as they can't see it through
// the parameter.
template <class Button>
Button* Make(QWidget* parent, int control, const char* text)
{
    auto* b = new Button(UiText("GridDialog", text), parent);
    b->setObjectName(ControlId(control));
    return b;
}

// Plain text keeps Qt from reading a record's text as markup if it happens to look like HTML.
QLabel* Static(QWidget* parent, int control)
{
    auto* label = new QLabel(parent);
    label->setObjectName(ControlId(control));
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

TGridDialog::TGridDialog(const TGridBoxData& data, UserMessages& messages, QWidget* parent)
    : QDialog(parent), messages_(messages), shown_(data)
{
    setObjectName(QStringLiteral("GRIDBOX"));
    setWindowTitle(UiText("GridDialog", "Grid & Ruler Control"));

    heading_ = Static(this, 109);
    x_ = FieldEdit(this, 101, Q(data.XText), kFieldChars);
    y_ = FieldEdit(this, 102, Q(data.YText), kFieldChars);
    xUnit_ = Static(this, 105);
    yUnit_ = Static(this, 106);
    auto* xLabel = new QLabel(QStringLiteral("X"), this);
    auto* yLabel = new QLabel(QStringLiteral("Y"), this);
    xLabel->setBuddy(x_);
    yLabel->setBuddy(y_);
    auto* sizes = new QGridLayout;
    sizes->addWidget(heading_, 0, 0, 1, 3);
    sizes->addWidget(xLabel, 1, 0);
    sizes->addWidget(x_, 1, 1);
    sizes->addWidget(xUnit_, 1, 2);
    sizes->addWidget(yLabel, 2, 0);
    sizes->addWidget(y_, 2, 1);
    sizes->addWidget(yUnit_, 2, 2);

    auto* grid = new QGroupBox(UiText("GridDialog", "Grid"), this);
    showGrid_ = Make<QCheckBox>(grid, 103, QT_TRANSLATE_NOOP("GridDialog", "&Show grid"));
    snap_ = Make<QCheckBox>(grid, 104, QT_TRANSLATE_NOOP("GridDialog", "&Grid Snap"));
    auto* gridRows = new QVBoxLayout(grid);
    gridRows->addWidget(showGrid_);
    gridRows->addWidget(snap_);

    auto* ruler = new QGroupBox(UiText("GridDialog", "Ruler"), this);
    english_ = Make<QRadioButton>(ruler, 107, QT_TRANSLATE_NOOP("GridDialog", "&English"));
    metric_ = Make<QRadioButton>(ruler, 108, QT_TRANSLATE_NOOP("GridDialog", "&Metric"));
    auto* units = new QButtonGroup(this);
    units->addButton(english_);
    units->addButton(metric_);
    auto* rulerRows = new QVBoxLayout(ruler);
    rulerRows->addWidget(english_);
    rulerRows->addWidget(metric_);

    // "&Dot" and "&Line" are a group each; the record's reactions keep them exclusive.
    auto* style = new QGroupBox(UiText("GridDialog", "Grid Style"), this);
    dot_ = Make<QRadioButton>(style, 111, QT_TRANSLATE_NOOP("GridDialog", "&Dot"));
    line_ = Make<QRadioButton>(style, 112, QT_TRANSLATE_NOOP("GridDialog", "&Line"));
    // With exclusivity off, Qt neither clears the other button nor stops a click from unchecking
    // the one already set. Show corrects both after each click from the record's Dot and Line.
    dot_->setAutoExclusive(false);
    line_->setAutoExclusive(false);
    auto* styleRows = new QVBoxLayout(style);
    styleRows->addWidget(dot_);
    styleRows->addWidget(line_);

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(grid);
    boxes->addWidget(ruler);
    boxes->addWidget(style);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sizes);
    layout->addLayout(boxes);
    layout->addWidget(OkCancelButtons(*this, UiText("GridDialog", "&OK"), UiText("GridDialog", "&Cancel")));

    // Takes the controls as they stand first, so sizes typed but not yet confirmed reach the
    // reaction and aren't lost. The reactions hang on clicked, which setChecked doesn't emit; on
    // toggled, the setChecked calls in Show would start them again.
    const auto react = [this](auto change) {
        TGridBoxData d = Data();
        change(d);
        Show(d);
    };
    connect(english_, &QRadioButton::clicked, this, [react] { react([](TGridBoxData& d) { GridBoxUnitClicked(d, false); }); });
    connect(metric_, &QRadioButton::clicked, this, [react] { react([](TGridBoxData& d) { GridBoxUnitClicked(d, true); }); });
    connect(dot_, &QRadioButton::clicked, this, [react] { react([](TGridBoxData& d) { GridBoxStyleClicked(d, true); }); });
    connect(line_, &QRadioButton::clicked, this, [react] { react([](TGridBoxData& d) { GridBoxStyleClicked(d, false); }); });

    QWidget* order[] = {x_, y_, showGrid_, snap_, english_, metric_, dot_, line_};
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    Show(data);
    x_->setFocus();
    x_->selectAll();
}

void TGridDialog::Show(const TGridBoxData& d)
{
    // Kept because Data takes from here what it doesn't read from a control: the heading, the two
    // unit texts and the style flags.
    shown_ = d;
    heading_->setText(UiText("GridDialog", d.Heading.c_str()));
    xUnit_->setText(Q(d.XUnit));
    yUnit_->setText(Q(d.YUnit));
    // setText moves the cursor to the end and drops the selection and undo history, so an edit
    // whose text already matches is left alone.
    if (x_->text() != Q(d.XText)) x_->setText(Q(d.XText));
    if (y_->text() != Q(d.YText)) y_->setText(Q(d.YText));
    showGrid_->setChecked(d.ShowGrid);
    snap_->setChecked(d.GridSnap);
    // Qt ignores unchecking the current button of an exclusive group. Going from English to
    // Metric, the false for English does nothing and the true for Metric on the next line then
    // clears it.
    english_->setChecked(d.English);
    metric_->setChecked(d.Metric);
    dot_->setChecked(d.Dot);
    line_->setChecked(d.Line);
}

TGridBoxData TGridDialog::Data() const
{
    // Starting from the last shown record carries over the fields no control edits.
    TGridBoxData d = shown_;
    d.XText = Cp1252FromQString(x_->text());
    d.YText = Cp1252FromQString(y_->text());
    d.ShowGrid = showGrid_->isChecked();
    d.GridSnap = snap_->isChecked();
    d.English = english_->isChecked();
    d.Metric = metric_->isChecked();
    // The record's own reactions set the style buttons; a click has already been told to it.
    d.Dot = shown_.Dot;
    d.Line = shown_.Line;
    return d;
}

void TGridDialog::accept()
{
    // Returning before QDialog::accept keeps exec running, so the user can correct the value and
    // press OK again.
    if (const auto refusal = CheckGridBox(Data())) {
        ShowRefusal(messages_, *this, *refusal);
        return;
    }
    QDialog::accept();
}

bool RunGridDialog(TGridBoxData& data, UserMessages& messages, QWidget* parent)
{
    TGridDialog dialog(data, messages, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    // exec has only hidden the dialog; its controls live until the function ends and can still be
    // read.
    data = dialog.Data();
    return true;
}

} // namespace tabulon::desktop
