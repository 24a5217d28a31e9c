/*
 * Gives the object dialogs their common parts: numbered controls, button wiring, placement on the
 * screen and the handling of refused values. Control numbers become object names when widgets are
 * made, and FocusControl later finds a refused control by that same name, so a check and its
 * dialog must agree on the numbers.
 */
#include "app/desktop/dialogs/dialog_support.h"

#include <algorithm>

#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "core/ui/message_rules.h"

namespace tabulon::desktop {

QString ControlId(int control) { return QStringLiteral("ctl%1").arg(control); }

QDialogButtonBox* OkCancelButtons(QDialog& dialog, const QString& okText, const QString& cancelText)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(ControlId(1));
    ok->setText(okText);
    ok->setDefault(true);
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setObjectName(ControlId(2));
    cancel->setText(cancelText);
    // accept is virtual, so a dialog that overrides it gets its range check run from this
    // connection.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

QLineEdit* FieldEdit(QWidget* parent, int control, const QString& text, int maxChars)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(ControlId(control));
    // The limit is set before the text, so a longer initial text is cut to maxChars.
    edit->setMaxLength(maxChars);
    edit->setText(text);
    return edit;
}

namespace {

// Clamps the point so that the framed dialog fits the free area. QRect::right() is left + width -
// 1, hence the + 1: on an area from 0 to 1919, a 400 wide dialog wanted at 1800 goes to 1520. If
// the dialog is wider than the area, the outer max wins and its left edge stays visible.
QPoint OnScreen(const QDialog& dialog, QPoint point)
{
    QScreen* screen = QGuiApplication::screenAt(point);
    // A point outside all screens has none of its own, so the dialog's current screen is used.
    if (!screen) screen = dialog.screen();
    if (!screen) return point;
    const QRect room = screen->availableGeometry();
    const QSize size = dialog.frameGeometry().size();
    return {std::max(room.left(), std::min(point.x(), room.right() + 1 - size.width())),
            std::max(room.top(), std::min(point.y(), room.bottom() + 1 - size.height()))};
}

// The window frame is known only once the dialog shows, so the dialog is moved onto the
// screen again then.
class KeepOnScreen : public QObject {
public:
    KeepOnScreen(QDialog& dialog, QPoint point) : QObject(&dialog), dialog_(dialog), point_(point) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            const QPoint p = OnScreen(dialog_, point_);
            if (p != dialog_.pos()) dialog_.move(p);
        }
        // The event is only observed; returning true would keep it from the dialog.
        return false;
    }

private:
    QDialog& dialog_;
    QPoint point_;
};

} // namespace

void PlaceDialogAt(QDialog& dialog, IntPoint at)
{
    // The size must be settled first, because OnScreen clamps with it.
    dialog.adjustSize();
    const QPoint point(at.x, at.y);
    dialog.move(OnScreen(dialog, point));
    dialog.installEventFilter(new KeepOnScreen(dialog, point));
}

void FocusControl(QDialog& dialog, int control)
{
    QWidget* w = dialog.findChild<QWidget*>(ControlId(control));
    if (!w) return;
    w->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
}

bool ExecAt(QDialog& dialog, IntPoint at)
{
    PlaceDialogAt(dialog, at);
    return dialog.exec() == QDialog::Accepted;
}

void ShowRefusal(UserMessages& messages, QDialog& dialog, const TFieldRefusal& refusal)
{
    messages.MessageBox(refusal.Message, kRangeRefusalCaption, MbButtons::Ok, MbIcon::Warning);
    FocusControl(dialog, refusal.Control);
}

} // namespace tabulon::desktop
