#include "app/desktop/frame/child_windows.h"

#include <QLabel>

#include "app/desktop/frame/label_frame.h"
#include "core/commands/layout_flows.h"
#include "core/program/program_state.h"
#include "core/shell/private_messages.h"

namespace tabulon::desktop {

namespace {

// The windows as the frame knows them: caption, menu, button set, activation message and
// closing question, with an empty face.
class TDesignChild : public TMdiChild {
public:
    explicit TDesignChild(TLabelFrame& frame) : TMdiChild(frame, TWindowKind::Design, ChildCaption(TWindowKind::Design)) {}
    bool MayClose(TCloseReason) override { return DesignWindowCanClose(Frame().State()); }
    std::optional<TExitAsker> ExitTurn() const override { return TExitAsker::Layout; }
};

class TPreviewChild : public TMdiChild {
public:
    explicit TPreviewChild(TLabelFrame& frame) : TMdiChild(frame, TWindowKind::Preview, ChildCaption(TWindowKind::Preview)) {}
    bool MayClose(TCloseReason reason) override
    {
        return reason == TCloseReason::Exit || ConfirmClosePreview(Frame().State().Ui);
    }
};

class TDatabaseChild : public TMdiChild {
public:
    explicit TDatabaseChild(TLabelFrame& frame) : TMdiChild(frame, TWindowKind::Database, ChildCaption(TWindowKind::Database)) {}
    std::optional<TExitAsker> ExitTurn() const override { return TExitAsker::Record; }
    void Activated() override
    {
        TMdiChild::Activated();
        if (Frame().State().Document.DbFieldsChanged) Frame().Post(umDatabaseNotice);
    }
};

} // namespace

QString ChildCaption(TWindowKind kind)
{
    switch (kind) {
    case TWindowKind::Design: return QStringLiteral("Label & Database Design");
    case TWindowKind::Preview: return QStringLiteral("Print Preview");
    case TWindowKind::Database: return QStringLiteral("Database");
    case TWindowKind::Frame: break;
    }
    return QStringLiteral("Tabulon");
}

TMdiChild* MakeChildWindow(TLabelFrame& frame, TWindowKind kind)
{
    TMdiChild* child = nullptr;
    switch (kind) {
    case TWindowKind::Design: child = new TDesignChild(frame); break;
    case TWindowKind::Preview: child = new TPreviewChild(frame); break;
    case TWindowKind::Database: child = new TDatabaseChild(frame); break;
    case TWindowKind::Frame: return nullptr;
    }
    child->setWidget(new QLabel);
    child->resize(480, 360);
    return child;
}

} // namespace tabulon::desktop
