/*
 * Turns the activation, deactivation and closing of a child window into calls the frame and
 * derived windows can answer. The kind given at construction picks the button set and the private
 * message sent on activation. A close goes through closeEvent, which asks MayClose unless
 * agreement was given beforehand.
 */
#include "app/desktop/frame/mdi_child.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>

#include "app/desktop/frame/label_frame.h"
#include "core/ui/commands.h"
#include "core/shell/private_messages.h"

namespace tabulon::desktop {

TMdiChild::TMdiChild(TLabelFrame& frame, TWindowKind kind, const QString& caption)
    : frame_(frame), kind_(kind)
{
    setWindowTitle(caption);
    // Closed windows go with deleteLater; references to them are QPointers.
    setAttribute(Qt::WA_DeleteOnClose);
    // The system menu's own close keys (Ctrl+F4, Ctrl+W) would take the frame's Ctrl+F4
    // from it, which is the window's Close command.
    if (QMenu* menu = systemMenu()) {
        for (QAction* a : menu->actions()) a->setShortcuts({});
    }
}

int TMdiChild::ButtonSet() const
{
    switch (kind_) {
    case TWindowKind::Design: return kButtonsDesign;
    case TWindowKind::Preview: return kButtonsPreview;
    case TWindowKind::Database: return kButtonsDatabase;
    case TWindowKind::Frame: break;
    }
    return kButtonsNone;
}

// close() runs closeEvent, so the window's question can still refuse the command.
void TMdiChild::HandleCommand(uint16_t command)
{
    if (command == cmClose) close();
}

bool TMdiChild::MayClose(TCloseReason) { return true; }

void TMdiChild::Activated()
{
    switch (kind_) {
    case TWindowKind::Design: frame_.Send(umDesignActivated); break;
    case TWindowKind::Preview: frame_.Send(umPreviewActivated); break;
    case TWindowKind::Database: frame_.Send(umDatabaseActivated); break;
    case TWindowKind::Frame: break;
    }
}

void TMdiChild::Deactivated() { frame_.Send(umChildDeactivated); }

// Setting agreed_ first makes closeEvent skip MayClose.
void TMdiChild::CloseWithoutAsking()
{
    agreed_ = true;
    close();
}

void TMdiChild::closeEvent(QCloseEvent* event)
{
    if (!agreed_ && !MayClose(TCloseReason::Own)) {
        event->ignore();
        return;
    }
    // A refused close has returned above with both flags unchanged. They are set before the base
    // handler, so Closing() is already true while it runs.
    agreed_ = true;
    closing_ = true;
    QMdiSubWindow::closeEvent(event);
}

} // namespace tabulon::desktop
