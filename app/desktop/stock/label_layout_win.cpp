/*
 * Builds a fixed-size dialog from a table of fields and hands what is typed to the layout edit
 * object, then redraws the sheet from the program state's active stock. Number fields and the roll
 * box take effect at once and emit StockEdited, while the name is read only when the dialog is
 * accepted. The sheet is drawn into a stored image, so a repaint just copies it.
 */
#include "app/desktop/stock/label_layout_win.h"

#include <algorithm>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "core/base/cp1252.h"
#include "core/program/program_state.h"
#include "core/stock/sheet_preview.h"
#include "core/stock/stock_fields.h"
#include "qt/surface/qt_surface.h"
#include "qt/text/ui_text.h"

namespace tabulon::desktop {

namespace {

// Place of the sheet picture in the dialog; it ends at x 331, before the right-hand fields at 370.
// The image itself starts at 0,0.
constexpr QRect kSheetRect(110, 20, 221, 286);

// The id serves twice: it selects the stock field in the edit object and forms the edit box's
// object name, by which Field finds it.
struct FieldPlace {
    const char* caption;
    QRect captionRect;
    int id;
    QRect editRect;
};

// The order of the rows is the tab order. The macro only marks captions for translation; UiText
// looks them up when the dialog is built.
const FieldPlace kFields[] = {
    {QT_TRANSLATE_NOOP("LabelLayoutWindow", "&Width"), {10, 10, 60, 25}, kStockFieldWidth, {10, 30, 60, 25}},
    {QT_TRANSLATE_NOOP("LabelLayoutWindow", "&Height"), {10, 60, 60, 25}, kStockFieldHeight, {10, 80, 60, 25}},
    {QT_TRANSLATE_NOOP("LabelLayoutWindow", "Hori&zontal spacing"), {10, 115, 80, 50}, kStockFieldHorzSpacing, {10, 150, 60, 25}},
    {QT_TRANSLATE_NOOP("LabelLayoutWindow", "&Vertical spacing"), {10, 180, 80, 50}, kStockFieldVertSpacing, {10, 215, 60, 25}},
    {QT_TRANSLATE_NOOP("LabelLayoutWindow", "&Frame Curve"), {10, 250, 100, 25}, kStockFieldFrameCurve, {10, 270, 60, 25}},
    {QT_TRANSLATE_NOOP("LabelLayoutWindow", "Label &Name"), {10, 310, 120, 25}, kStockFieldName, {10, 330, 450, 25}},
    {QT_TRANSLATE_NOOP("LabelLayoutWindow", "&Left Margin"), {370, 10, 120, 45}, kStockFieldLeftMargin, {370, 30, 60, 25}},
    {QT_TRANSLATE_NOOP("LabelLayoutWindow", "&Top Margin"), {370, 70, 120, 45}, kStockFieldTopMargin, {370, 90, 60, 25}},
    {QT_TRANSLATE_NOOP("LabelLayoutWindow", "No. of Colu&mns"), {370, 130, 120, 25}, kStockFieldColumns, {370, 150, 60, 25}},
    {QT_TRANSLATE_NOOP("LabelLayoutWindow", "No. of &Rows"), {370, 190, 120, 25}, kStockFieldRows, {370, 210, 60, 25}},
};

} // namespace

TLabelLayoutWin::TLabelLayoutWin(TProgramState& state, TStockSelection* selection, QWidget* parent)
    : QDialog(parent), state_(state), edit_(state, selection)
{
    setObjectName(QStringLiteral("LabelLayoutWin"));
    setWindowTitle(UiText("LabelLayoutWindow", "Label Layout          "));
    setFixedSize(480, 440);
    move(50, 10);
    QLineEdit* previous = nullptr;
    for (const FieldPlace& f : kFields) {
        auto* edit = new QLineEdit(QString::fromStdString(Cp1252ToUtf8(edit_.FieldText(f.id))), this);
        edit->setObjectName(QStringLiteral("ctl%1").arg(f.id));
        edit->setGeometry(f.editRect);
        edit->setMaxLength(f.id == kStockFieldName ? int(kStockNameMax) : int(kStockFieldTextMax));
        auto* caption = new QLabel(UiText("LabelLayoutWindow", f.caption), this);
        caption->setGeometry(f.captionRect);
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        caption->setBuddy(edit);
        // The name gets no live handler, as accept reads it in one piece.
        if (f.id != kStockFieldName) {
            const int id = f.id;
            // textEdited comes only from the user's typing, not from setText, so refilling the
            // columns field below does not return as another edit.
            connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& text) {
                // Text that EditField turns down stays in the box, with no redraw and no signal.
                if (edit_.EditField(id, text.toStdString())) {
                    DrawSheet();
                    emit StockEdited();
                }
            });
        }
        if (previous) QWidget::setTabOrder(previous, edit);
        previous = edit;
    }
    auto* roll = new QCheckBox(UiText("LabelLayoutWindow", "Continuo&us roll"), this);
    roll->setObjectName(QStringLiteral("continuous"));
    roll->setToolTip(UiText("LabelLayoutWindow", "A label printer's roll or tape: one column, each label printed on a page of "
                                    "its own size and the gap after it"));
    roll->setGeometry(200, 310, 150, 25);
    roll->setChecked(edit_.Continuous());
    QWidget::setTabOrder(previous, roll);
    connect(roll, &QCheckBox::toggled, this, [this](bool on) {
        edit_.SetContinuous(on);
        // The columns field is read back from the stock, since the roll setting can change the
        // column count.
        Field(kStockFieldColumns)->setText(QString::fromStdString(Cp1252ToUtf8(edit_.FieldText(kStockFieldColumns))));
        DrawSheet();
        emit StockEdited();
    });
    const struct {
        const char* text;
        int id;
        int x;
    } buttons[] = {{QT_TRANSLATE_NOOP("LabelLayoutWindow", "&Preview"), 131, 110}, {QT_TRANSLATE_NOOP("LabelLayoutWindow", "&OK"), 130, 190}, {QT_TRANSLATE_NOOP("LabelLayoutWindow", "&Cancel"), 132, 270}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(UiText("LabelLayoutWindow", b.text), this);
        button->setObjectName(QStringLiteral("ctl%1").arg(b.id));
        // A translation may need more room than the English the place was made for.
        button->setGeometry(b.x, 370, std::max(60, button->fontMetrics().horizontalAdvance(button->text().remove(QLatin1Char('&'))) + 12), 30);
        if (b.id == 130) {
            button->setDefault(true);
            connect(button, &QPushButton::clicked, this, &QDialog::accept);
        } else if (b.id == 132) {
            connect(button, &QPushButton::clicked, this, &QDialog::reject);
        } else {
            connect(button, &QPushButton::clicked, this, [this] { DrawSheet(); });
        }
    }
    DrawSheet();
}

// Looks the box up by object name, so the id must be one from kFields; any other gives null. The
// buttons are named in the same pattern, but the type keeps them apart.
QLineEdit* TLabelLayoutWin::Field(int controlId) const
{
    return findChild<QLineEdit*>(QStringLiteral("ctl%1").arg(controlId));
}

void TLabelLayoutWin::DrawSheet()
{
    picture_ = QImage(kSheetRect.size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the background must be filled before the preview is
    // drawn over it.
    picture_.fill(palette().color(QPalette::Window));
    {
        // The inner block ends the surface's life before the repaint is requested.
        QtSurface surface(picture_);
        DrawSheetPreview(surface, state_.ActiveStock, {0, 0, kSheetRect.width(), kSheetRect.height()});
    }
    update(kSheetRect);
}

void TLabelLayoutWin::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter(this).drawImage(kSheetRect.topLeft(), picture_);
}

// A name that Ok turns down leaves the dialog open. StockEdited goes out before the dialog closes,
// so a listener refreshes while the layout is still open and hears finished afterwards.
void TLabelLayoutWin::accept()
{
    const QString name = Field(kStockFieldName)->text();
    if (!edit_.Ok(Utf8ToCp1252(name.toStdString()))) return;
    emit StockEdited();
    QDialog::accept();
}

} // namespace tabulon::desktop
