#include "app/desktop/frame/child_windows.h"

#include <QAction>
#include <QMdiArea>

#include "app/desktop/database/db_form_view.h"
#include "app/desktop/design/design_win.h"
#include "app/desktop/frame/label_frame.h"
#include "app/desktop/print/page_view.h"
#include "app/desktop/print/print_service.h"
#include "core/print/preview_view.h"
#include "core/program/program_state.h"
#include "core/shell/closing.h"
#include "core/ui/commands.h"
#include "core/shell/private_messages.h"
#include "qt/text/ui_text.h"

namespace tabulon::desktop {

namespace {

// A child window that hears the program's notices for as long as it lives.
class TListeningChild : public TMdiChild, protected TProgramObserver {
public:
    TListeningChild(TLabelFrame& frame, TWindowKind kind)
        : TMdiChild(frame, kind, ChildCaption(kind)), state_(frame.State())
    {
        // Registers the window before the derived constructor has made its view, and the overrides
        // use view_ without a null check. Work added between the two must not raise a notice.
        state_.Observers.Add(*this);
    }
    // Pairs with the Add in the constructor, so that no notice goes to a window that is gone.
    ~TListeningChild() override { state_.Observers.Remove(*this); }

protected:
    TProgramState& state_;
};

class TDesignChild : public TListeningChild {
public:
    explicit TDesignChild(TLabelFrame& frame) : TListeningChild(frame, TWindowKind::Design)
    {
        view_ = new TLBdesignWin(state_);
        setWidget(view_);
        QObject::connect(view_, &TLBdesignWin::CloseRequested, this, [this] { CloseWithoutAsking(); });
        QObject::connect(view_, &TLBdesignWin::StateChanged, this, [this] { Frame().ShowCommandStates(); });
        QObject::connect(view_, &TLBdesignWin::CommandRequested, this, [this](int c) { Frame().Command(uint16_t(c)); });
    }
    std::optional<bool> IsCommandEnabled(uint16_t command) const override { return view_->IsCommandEnabled(command); }
    void HandleCommand(uint16_t command) override
    {
        switch (command) {
        case cmClose: TMdiChild::HandleCommand(command); return;
        case cmPrintPreview:
            // The preview shows the layout; made when it is not open.
            if (!Frame().PreviewWindow()) Frame().CreateChild(TWindowKind::Preview);
            return;
        case cmLabelTypes:
            view_->RunCommand(command);
            Frame().OpenLabelSelection();
            return;
        default: break;
        }
        if (!view_->RunCommand(command)) TMdiChild::HandleCommand(command);
    }
    bool MayClose(TCloseReason) override { return view_->CanClose(); }
    std::optional<TExitAsker> ExitTurn() const override { return TExitAsker::Layout; }
    void Activated() override
    {
        TMdiChild::Activated();
        view_->Invalidate();
    }

private:
    // The canvas shows the layout on the stock and the paper; its own edits it has painted.
    void DocumentChanged(uint32_t what) override
    {
        if (!view_) return;  // a change its own making notes: the new view shows it already
        if (what & (kChangedObjects | kChangedStock | kChangedPaper | kChangedLayout)) view_->LayoutChanged();
    }

    // Set once made: making the view may note a change (objects another copy of the program
    // left on the clipboard), which this window hears before the view is its own.
    TLBdesignWin* view_ = nullptr;
};

class TPreviewChild : public TListeningChild {
public:
    explicit TPreviewChild(TLabelFrame& frame) : TListeningChild(frame, TWindowKind::Preview)
    {
        view_ = new TPageView(state_);
        setWidget(view_);
        // PgUp and PgDn page as the menu's commands do, greyed with them in duplicate mode.
        QObject::connect(view_, &TPageView::PageKey, this, [this](int c) { Frame().Accelerator(uint16_t(c)); });
    }
    std::optional<bool> IsCommandEnabled(uint16_t command) const override
    {
        if (command == cmUseBuiltInDatabase) return state_.Merging();
        return std::nullopt;
    }
    void HandleCommand(uint16_t command) override
    {
        switch (command) {
        case cmPrintAlignmentPage: Frame().PrintService().PrintAlignmentPage(); return;
        case cmPrinterOffset: Frame().PrintService().EditOffset(); return;
        default: break;
        }
        if (!view_->RunCommand(command)) TMdiChild::HandleCommand(command);
    }
    bool MayClose(TCloseReason reason) override
    {
        return reason == TCloseReason::Exit || ConfirmClosePreview(state_.Ui);
    }

private:
    void DocumentChanged(uint32_t what) override
    {
        if (view_ && (what & kPrintedPageChanges)) view_->MarkStale(what == kChangedObjects ? state_.Touched : nullptr);
    }

    TPageView* view_ = nullptr;
};

class TDatabaseChild : public TListeningChild {
public:
    explicit TDatabaseChild(TLabelFrame& frame) : TListeningChild(frame, TWindowKind::Database)
    {
        view_ = new TDbFormView(state_);
        setWidget(view_);
        view_->Rebuild();
    }
    void HandleCommand(uint16_t command) override
    {
        if (command == cmClose || !view_->RunCommand(command)) TMdiChild::HandleCommand(command);
    }
    // Only a record edited and not stored is asked about; the layout is the design window's.
    bool MayClose(TCloseReason) override { return view_->Form().LeaveRecord(); }
    bool LeaveRecord() override { return view_->Form().LeaveRecord(); }
    std::optional<TExitAsker> ExitTurn() const override { return TExitAsker::Record; }
    void Activated() override
    {
        TMdiChild::Activated();
        if (state_.Document.DbFieldsChanged) Frame().Post(umDatabaseNotice);
    }

private:
    void ShowRecord(int step) override { view_->ShowRecord(step); }
    // The form shows the label's objects but its fields on the stock; the boxes hold the
    // record and are made from the field layout.
    void DocumentChanged(uint32_t what) override
    {
        if (!view_) return;
        if (what & (kChangedFields | kChangedLayout)) {
            view_->Rebuild();
        } else if (what & (kChangedObjects | kChangedStock | kChangedPaper)) {
            if (what & kChangedObjects) view_->PlaceBoxes();
            view_->Repaint(what == kChangedObjects ? state_.Touched : nullptr);
        }
    }

    TDbFormView* view_ = nullptr;
};

} // namespace

QString ChildCaption(TWindowKind kind)
{
    switch (kind) {
    case TWindowKind::Design: return UiText("ChildWindows", "Label & Database Design");
    case TWindowKind::Preview: return UiText("ChildWindows", "Print Preview");
    case TWindowKind::Database: return UiText("ChildWindows", "Database");
    case TWindowKind::Frame: break;
    }
    return QStringLiteral("Tabulon");
}

TMdiChild* MakeChildWindow(TLabelFrame& frame, TWindowKind kind)
{
    TMdiChild* child = nullptr;
    switch (kind) {
    case TWindowKind::Design:
        child = new TDesignChild(frame);
        child->resize(QSize(640, 480).boundedTo(frame.MdiArea().viewport()->size().expandedTo(QSize(370, 200))));
        break;
    case TWindowKind::Preview:
        child = new TPreviewChild(frame);
        child->resize(300, 420);
        break;
    case TWindowKind::Database:
        child = new TDatabaseChild(frame);
        child->resize(420, 260);
        break;
    case TWindowKind::Frame: return nullptr;
    }
    return child;
}

} // namespace tabulon::desktop
