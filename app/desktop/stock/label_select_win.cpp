/*
 * Shows the stock lines that the selection object holds and passes each user action to it, then
 * refreshes the list, buttons and picture from its answers. FillList is the common refresh: it
 * rebuilds the lines, then calls EnableActions and ShowStock. The selection object owns the chosen
 * line and the filter, so widgets are set from it with their signals blocked to keep them from
 * feeding back. The layout window edits through the same selection object, and its signals bring
 * this list up to date.
 */
#include "app/desktop/stock/label_select_win.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "app/desktop/stock/label_layout_win.h"
#include "core/base/cp1252.h"
#include "core/commands/stock_import_report.h"
#include "core/program/program_state.h"
#include "core/stock/sheet_preview.h"
#include "core/stock/stock_summary.h"
#include "qt/stock/label_template_xml.h"
#include "qt/surface/qt_surface.h"
#include "qt/text/ui_text.h"

namespace tabulon::desktop {

namespace {

constexpr QRect kPictureRect(30, 10, 370, 220);  // the sheet (30..200) and the summary (220..400)

QString Line(const std::string& name) { return QString::fromStdString(Cp1252ToUtf8(name)); }

} // namespace

TLabelSelectWin::TLabelSelectWin(TProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state), selection_(state)
{
    setObjectName(QStringLiteral("LabelSelectWin"));
    setWindowTitle(UiText("LabelSelectWindow", "Label Selection Menu"));
    setFixedSize(620, 465);
    move(10, 10);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    auto* heading = new QLabel(UiText("LabelSelectWindow", "Description                                      Size(X x Y)                    Label Code"), this);
    // Its own name: the heading and OK would share an id otherwise.
    heading->setObjectName(QStringLiteral("heading"));
    heading->setFont(fixed);
    heading->setGeometry(30, 245, 600, 20);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ctl106"));
    list_->setFont(fixed);
    list_->setGeometry(30, 265, 530, 163);
    heading->setBuddy(list_);

    auto* searchLabel = new QLabel(UiText("LabelSelectWindow", "&Search:"), this);
    searchLabel->setObjectName(QStringLiteral("searchLabel"));
    searchLabel->setGeometry(420, 198, 140, 18);
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("search"));
    search_->setGeometry(420, 214, 140, 24);
    search_->setClearButtonEnabled(true);
    searchLabel->setBuddy(search_);
    search_->installEventFilter(this);
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The list is refilled for every change of the filter, but listeners are told only when
        // SetFilter returns true.
        const bool chosen = selection_.SetFilter(text.toStdString());
        FillList();
        if (chosen) emit StockChanged();
    });

    const struct {
        const char* text;
        int id;
        QRect rect;
    } buttons[] = {{QT_TRANSLATE_NOOP("LabelSelectWindow", "&OK"), 1, {420, 20, 60, 30}},       {QT_TRANSLATE_NOOP("LabelSelectWindow", "&Cancel"), 2, {500, 20, 60, 30}},
                   {QT_TRANSLATE_NOOP("LabelSelectWindow", "&New"), 109, {420, 70, 60, 30}},     {QT_TRANSLATE_NOOP("LabelSelectWindow", "&Delete"), 108, {500, 70, 60, 30}},
                   {QT_TRANSLATE_NOOP("LabelSelectWindow", "C&ustomize"), 107, {450, 120, 80, 30}}, {QT_TRANSLATE_NOOP("LabelSelectWindow", "&Import..."), 110, {450, 158, 80, 30}}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(UiText("LabelSelectWindow", b.text), this);
        button->setObjectName(QStringLiteral("ctl%1").arg(b.id));
        // A translation may need more room than the English the place was made for.
        QRect place = b.rect;
        // The place grows only when the text needs it: a text 70 pixels wide in a 60 pixel place
        // gives 82, one 40 wide keeps 60. The mnemonic marks are not counted.
        place.setWidth(std::max(place.width(), button->fontMetrics().horizontalAdvance(button->text().remove(QLatin1Char('&'))) + 12));
        button->setGeometry(place);
        // Push buttons in a dialog are auto-default, so a focused one would take Enter; with this
        // off, Enter stays with OK.
        button->setAutoDefault(false);
        switch (b.id) {
        case 1:
            button->setDefault(true);
            connect(button, &QPushButton::clicked, this, &QDialog::accept);
            break;
        case 2: connect(button, &QPushButton::clicked, this, &QDialog::reject); break;
        case 109:
            connect(button, &QPushButton::clicked, this, [this] {
                if (!selection_.New()) return;
                // The box is set to the filter as New left it. Unblocked, setText would emit
                // textChanged and run SetFilter and FillList a second time.
                const QSignalBlocker block(search_);
                search_->setText(QString::fromStdString(selection_.Filter()));
                FillList();
            });
            break;
        case 108:
            connect(button, &QPushButton::clicked, this, [this] {
                if (selection_.Delete()) FillList();
            });
            break;
        case 107:
            connect(button, &QPushButton::clicked, this, [this] {
                if (!selection_.Customize()) return;
                // The layout window deletes itself on closing and the guarded pointer then turns
                // null, so a new one is made; while it is open, another click only raises it.
                if (!layout_) {
                    layout_ = new TLabelLayoutWin(state_, &selection_, this);
                    layout_->setAttribute(Qt::WA_DeleteOnClose);
                    connect(layout_, &TLabelLayoutWin::StockEdited, this, [this] {
                        FillList();
                        emit StockChanged();
                    });
                    // Comes on both OK and Cancel of the layout window. CustomizeClosed must run
                    // first, because EnableActions asks the selection object what is allowed.
                    connect(layout_, &QDialog::finished, this, [this] {
                        selection_.CustomizeClosed();
                        EnableActions();
                    });
                }
                EnableActions();
                layout_->show();
                layout_->raise();
            });
            break;
        case 110:
            connect(button, &QPushButton::clicked, this, [this] {
                if (selection_.Import(&ReadLabelTemplates, SystemTemplateFolders())) FillList();
            });
            break;
        }
    }
    FillList();
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 means no current line, and a row already selected needs no redraw or signal.
        if (row < 0 || row == selection_.SelectedLine()) return;
        selection_.Select(row);
        ShowStock();
        emit StockChanged();
    });
    list_->setFocus();
}

TLabelSelectWin::~TLabelSelectWin() = default;

void TLabelSelectWin::FillList()
{
    // Clearing and refilling moves the current row; blocked signals keep those moves from being
    // taken as the user's choice and overwriting the selection.
    const QSignalBlocker block(list_);
    list_->clear();
    for (const std::string& name : selection_.Lines()) list_->addItem(Line(name));
    list_->setCurrentRow(selection_.SelectedLine());
    EnableActions();
    ShowStock();
}

// Customize needs only a line to act on, Import only a list that may change, New and Delete both.
// With act true and change false, Customize alone stays enabled, and the list and search box are
// off.
void TLabelSelectWin::EnableActions()
{
    const bool act = selection_.CanActOnSelection(), change = selection_.CanChangeList();
    const struct {
        int id;
        bool on;
    } buttons[] = {{109, act && change}, {108, act && change}, {107, act}, {110, change}};
    for (const auto& b : buttons) {
        if (auto* button = findChild<QPushButton*>(QStringLiteral("ctl%1").arg(b.id))) button->setEnabled(b.on);
    }
    list_->setEnabled(change);
    search_->setEnabled(change);
}

void TLabelSelectWin::ShowStock()
{
    picture_ = QImage(kPictureRect.size(), QImage::Format_RGB32);
    picture_.fill(palette().color(QPalette::Window));
    {
        QtSurface surface(picture_);
        // These coordinates count from the picture's corner, which lies at x 30 in the dialog: 0
        // to 170 shows at 30 to 200, and the summary's 190 to 370 at 220 to 400.
        DrawSheetPreview(surface, state_.ActiveStock, {0, 0, 170, 220});
        DrawStockSummary(surface, state_.ActiveStock, {190, 0, 370, 220});
    }
    update(kPictureRect);
}

void TLabelSelectWin::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter(this).drawImage(kPictureRect.topLeft(), picture_);
}

bool TLabelSelectWin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == search_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The list gets the key without having the focus. Returning true ends the event here,
            // so the search box does not handle it as well.
            QCoreApplication::sendEvent(list_, event);
            return true;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TLabelSelectWin::OwnerClosing() { return selection_.OwnerClosing(); }

void TLabelSelectWin::accept()
{
    // A refusal from the selection object keeps the dialog open.
    if (!selection_.Ok()) return;
    QDialog::accept();
}

void TLabelSelectWin::reject()
{
    // The selection is cancelled before the signal, so listeners that redraw read the state Cancel
    // has left.
    selection_.Cancel();
    emit StockChanged();
    QDialog::reject();
}

} // namespace tabulon::desktop
