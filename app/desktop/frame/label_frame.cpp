/*
 * Runs the main window: it routes commands, keeps the child windows, menus and bars in step with
 * the program state, and asks before it closes. Menu items, buttons and keys all end in Command,
 * which hands the command to the frame or to the active child. Private messages update the bars,
 * at once through Send or from the event loop through Post. The program state reports changes
 * through DocumentChanged and StatusTextChanged. Each kind of child window has one reference here,
 * and a window that is closing counts as gone even while the object still exists.
 */
#include "app/desktop/frame/label_frame.h"

#include "app/desktop/help/help.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "app/desktop/frame/button_bar.h"
#include "app/desktop/frame/child_windows.h"
#include "app/desktop/frame/frame_menus.h"
#include "app/desktop/frame/recent_layouts_settings.h"
#include "app/desktop/frame/status_bar.h"
#include "app/desktop/print/print_service.h"
#include "app/desktop/stock/label_layout_win.h"
#include "app/desktop/stock/label_select_win.h"
#include "core/base/translation.h"
#include "core/commands/import_data_file.h"
#include "core/commands/layout_flows.h"
#include "core/design/design_commands.h"
#include "core/print/data_file_merge.h"
#include "core/picture/image_error_message.h"
#include "core/program/program_state.h"
#include "core/shell/accelerators.h"
#include "core/ui/commands.h"
#include "core/shell/database_notice.h"
#include "core/shell/dropped_file.h"
#include "core/shell/frame_title.h"
#include "core/shell/routing.h"

namespace tabulon::desktop {

// The order matters: the bars and menus must exist before SubWindowActivated and ShowDuplicateMode
// use them, and the frame starts to observe the state only when it is complete. An empty makeChild
// is replaced by MakeChildWindow.
TLabelFrame::TLabelFrame(TProgramState& state, ChildMaker makeChild)
    : state_(state), makeChild_(makeChild ? std::move(makeChild) : ChildMaker(&MakeChildWindow))
{
    setObjectName(QStringLiteral("TBLN"));
    ShowTitle();
    setAcceptDrops(true);
    // A drag over a child widget goes to that widget and not to the frame; the filter on the
    // application lets eventFilter take it first.
    qApp->installEventFilter(this);
    setWindowIcon(QIcon(QStringLiteral(":/icons/labelicon.png")));
    mdi_ = new QMdiArea(this);
    mdi_->setBackground(palette().dark());
    setCentralWidget(mdi_);
    MakeBars();
    menus_ = std::make_unique<TFrameMenus>(
        *this, [this](uint16_t c) { Command(c); },
        [this](TMenuSelection s, uint16_t c) { MenuSelected(s, c); },
        [this](QMenu& popup) { FillWindowList(popup); }, [this] { ShowCommandStates(); });
    // The bar reports its popups' titles, and again every item its popups report.
    connect(menuBar(), &QMenuBar::hovered, this, [this](QAction* a) {
        if (a->menu()) {
            MenuSelected(TMenuSelection::Popup, 0);
        } else {
            MenuSelected(TMenuSelection::Item, uint16_t(a->data().toInt()));
        }
    });
    ShowRecentLayouts();
    MakeAccelerators();
    connect(mdi_, &QMdiArea::subWindowActivated, this, &TLabelFrame::SubWindowActivated);
    // Called by hand because Qt reports no activation before there is a window: the activation
    // record starts with no child and a count of 0.
    SubWindowActivated(nullptr);
    ShowDuplicateMode();

    state_.Observers.Add(*this);
    // Posted, so that the message comes up from the event loop and not in the middle of the code
    // that met the bad picture.
    state_.Pictures.ImageError = [this](int32_t code, const std::string& path) {
        if (imageErrors_.First(path, code)) Post(umImageError, code);
    };
}

TLabelFrame::~TLabelFrame()
{
    // The child windows go first, while the frame they report to is whole.
    mdi_->disconnect(this);
    // Left to the base class, the area would be deleted only after this class's members, while the
    // destroyed handler made in CreateChild still needs activation_. The disconnect before it
    // keeps the dying windows from reporting activations.
    delete mdi_;
    state_.Observers.Remove(*this);
    // The callback captures this frame and the state outlives it, so it must not stay behind.
    state_.Pictures.ImageError = nullptr;
}

void TLabelFrame::MakeBars()
{
    statusBar_ = new TStatusBar;
    auto* statusArea = new QStatusBar(this);
    statusArea->setSizeGripEnabled(false);
    statusArea->setContentsMargins(0, 0, 0, 0);
    statusArea->addPermanentWidget(statusBar_, 1);
    // Shown only while the labels merge from a data file, so the panes keep their places.
    mergeStatus_ = new QLabel;
    mergeStatus_->setObjectName(QStringLiteral("mergeStatus"));
    mergeStatus_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    mergeStatus_->hide();
    statusArea->addPermanentWidget(mergeStatus_);
    mergeWatcher_ = new QFileSystemWatcher(this);
    mergeFollow_ = new QTimer(this);
    mergeFollow_->setSingleShot(true);
    // A program that saves by writing a new file and renaming it tells of it in several
    // steps; the file is read when they are over.
    mergeFollow_->setInterval(150);
    // Starting a running timer restarts it, so a burst of changes gives one reading: signals at 0,
    // 40 and 90 ms lead to a timeout at about 240 ms.
    connect(mergeWatcher_, &QFileSystemWatcher::fileChanged, mergeFollow_, qOverload<>(&QTimer::start));
    connect(mergeWatcher_, &QFileSystemWatcher::directoryChanged, mergeFollow_, qOverload<>(&QTimer::start));
    connect(mergeFollow_, &QTimer::timeout, this, [this] {
        // Qt stops watching a file that was removed or renamed, so the paths are set again even
        // when the data turned out to be the same.
        if (FollowMergeDataFile(state_) == TMergeFollow::Unchanged) WatchMergeFile();
    });
    setStatusBar(statusArea);

    buttonBar_ = new TButtonBar;
    auto* left = new QToolBar(this);
    left->setObjectName(QStringLiteral("ButtonBarArea"));
    left->setMovable(false);
    left->setFloatable(false);
    left->setContextMenuPolicy(Qt::PreventContextMenu);
    // Together with the context menu policy this keeps the user from hiding the button bar through
    // Qt's own toolbar menu.
    left->toggleViewAction()->setEnabled(false);
    left->setContentsMargins(0, 0, 0, 0);
    left->layout()->setContentsMargins(0, 0, 0, 0);
    left->addWidget(buttonBar_);
    addToolBar(Qt::LeftToolBarArea, left);
    connect(buttonBar_, &TButtonBar::CommandPosted, this, [this](int c) { Command(uint16_t(c)); });
    connect(buttonBar_, &TButtonBar::HintRequested, this, [this](int c) {
        // Send takes the command from the state and not from a parameter, so it has to be stored
        // first. A 0 means the pointer is over no button.
        state_.MenuHintId = uint16_t(c);
        Send(umMenuHint);
    });
}

void TLabelFrame::MakeAccelerators()
{
    for (const TAccelerator& a : AcceleratorTable()) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(QString::fromLatin1(a.Key.data(), qsizetype(a.Key.size()))));
        action->setShortcutContext(Qt::WindowShortcut);
        const uint16_t command = a.Command;
        // Goes through Accelerator and not straight to Command, so that a greyed menu item stops
        // its key as well.
        connect(action, &QAction::triggered, this, [this, command] { Accelerator(command); });
        addAction(action);
        accelerators_.push_back(action);
    }
}

bool TLabelFrame::event(QEvent* event)
{
    // Menu items carry no status tips of their own: the hint pane shows the command's hint.
    if (event->type() == QEvent::StatusTip) return true;
    return QMainWindow::event(event);
}

// --- commands

void TLabelFrame::Command(uint16_t command)
{
    imageErrors_.CommandBegins();
    TMdiChild* active = ActiveChild();
    // Without an active child the command is routed as for the frame alone. No target means that
    // nobody takes the command here, and it is dropped.
    const auto target = RouteCommand(command, active ? active->Kind() : TWindowKind::Frame);
    if (!target) return;
    if (*target == TWindowKind::Frame) {
        FrameCommand(command);
    } else if (active) {
        active->HandleCommand(command);
    }
}

void TLabelFrame::Accelerator(uint16_t command)
{
    // Items are otherwise brought up to date when a popup opens or a window reports a change, so a
    // key pressed in between could meet an old state. A command with no item in the shown menu is
    // not held back.
    ShowCommandStates();
    const QAction* item = MenuAction(ShownMenu(), command);
    if (item && !item->isEnabled()) return;
    Command(command);
}

void TLabelFrame::FrameCommand(uint16_t command)
{
    switch (command) {
    case cmNew: NewCommand(); break;
    case cmOpen: OpenCommand(); break;
    // close() leads to closeEvent, so this command asks the same questions as the window's close
    // button.
    case cmExit: close(); break;
    case cmCascade: mdi_->cascadeSubWindows(); break;
    case cmTile: mdi_->tileSubWindows(); break;
    case cmArrangeIcons: ArrangeIcons(); break;
    case cmCloseAll: mdi_->closeAllSubWindows(); break;
    case cmPrint: PrintService().Print(); break;
    case cmPrintSetup: PrintService().PrintSetup(); break;
    case cmMergeDataFile:
        // The preview shows the merged labels, as it does after a data file is dropped.
        if (MergeFromDataFileCommand(state_) && !PreviewWindow()) CreateChild(TWindowKind::Preview);
        break;
    case cmUseBuiltInDatabase: UseBuiltInDatabaseCommand(state_); break;
    case cmHelpIndex: ShowHelpIndex(this); break;
    case cmHelpOnHelp: ShowHelpOnHelp(this); break;
    case cmAbout: ShowAbout(this); break;
    default:
        // The recent layouts have a run of commands worked out from their place in the list, hence
        // no case labels. A place past the end of the list does nothing.
        if (const auto index = RecentLayoutIndex(command)) {
            const auto& paths = state_.RecentLayouts.Paths();
            // A copy: opening the layout reorders the list.
            if (*index < paths.size()) OpenRecentLayout(state_, std::string(paths[*index]));
        }
        break;
    }
}

TPrintService& TLabelFrame::PrintService()
{
    // Made at the first use and kept. The preview question is a callback, so it is answered by the
    // windows open at the time it is asked.
    if (!print_) {
        print_ = std::make_unique<TPrintService>(state_, this);
        print_->IsPreviewOpen = [this] { return PreviewWindow() != nullptr; };
    }
    return *print_;
}

void TLabelFrame::NewCommand()
{
    // When the flow returns false, the windows stay as they are and no stock selection opens.
    if (!NewLayoutCommand(state_, DesignWindow() != nullptr)) return;
    OpenChildWindows();
    UpdateFieldTools();
    // A new layout starts with the choice of label stock.
    OpenLabelSelection();
}

void TLabelFrame::OpenLabelSelection()
{
    // There is one selection window at a time: a second request restores the open one, if
    // minimised, and brings it to the front.
    if (stockSelection_) {
        stockSelection_->showNormal();
        stockSelection_->raise();
        stockSelection_->activateWindow();
        return;
    }
    auto* window = new TLabelSelectWin(state_, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QDialog::finished, this, [this] { raise(); });
    // The window deletes itself on closing while the function below may live on, so it holds a
    // guarded pointer; a window already gone has no objection to closing.
    QPointer<TLabelSelectWin> guard(window);
    SetStockSelection(window, [guard] { return !guard || guard->OwnerClosing(); });
    window->showNormal();
}

void TLabelFrame::OpenCommand()
{
    OpenLayoutCommand(state_);
}

void TLabelFrame::ArrangeIcons()
{
    // The minimised windows in a row along the bottom of the MDI area, left to right.
    int x = 0;
    // Each window starts where the one before it ends: three that are 160 pixels wide land at x =
    // 0, 160 and 320. Windows that are not minimised keep their place.
    for (QMdiSubWindow* w : mdi_->subWindowList()) {
        if (!w->isMinimized()) continue;
        const QSize size = w->size();
        w->move(x, mdi_->viewport()->height() - size.height());
        x += size.width();
    }
}

// --- private messages

void TLabelFrame::Send(TPrivateMessage message, intptr_t lParam)
{
    switch (message) {
    case umChildDeactivated:
        buttonBar_->ShowButtonSet(kButtonsNone);
        break;
    case umDesignActivated:
        // The set comes before the steps below, which address its buttons; ShowCommandStates
        // leaves the buttons alone while the bar shows another set than the active child's.
        buttonBar_->ShowButtonSet(kButtonsDesign);
        // The latched buttons show the tool the design window has active.
        buttonBar_->SetCommandLatched(design::CommandOfTool(state_.Document.CurrentToolIndex), true);
        if (DesignWindow()) DesignWindow()->update();
        UpdateFieldTools();
        ShowCommandStates();
        break;
    case umPreviewActivated:
        buttonBar_->ShowButtonSet(kButtonsPreview);
        // The page buttons get their state again now that the bar has changed its set.
        ShowDuplicateMode();
        if (PreviewWindow()) PreviewWindow()->update();
        break;
    case umDatabaseActivated:
        buttonBar_->show();
        buttonBar_->ShowButtonSet(kButtonsDatabase);
        if (DatabaseWindow()) DatabaseWindow()->update();
        statusBar_->SetPaneText(kPaneStatus, "");
        break;
    case umDatabaseNotice:
        DatabaseNotice(state_);
        break;
    case umStatusText:
        statusBar_->SetPaneText(kPaneStatus, state_.StatusBuffer);
        // A new status text also puts the stock's name in the hint pane, over whatever hint was
        // there.
        statusBar_->SetPaneText(kPaneHint, state_.ActiveStock.Name);
        break;
    case umMenuHint:
        // A recent layout's hint is its path and is shown untranslated; other hints go through Tr.
        // An id with neither leaves the pane as it was.
        if (const auto path = RecentLayoutHint(state_.RecentLayouts, state_.MenuHintId)) {
            statusBar_->SetPaneText(kPaneHint, *path);
        } else if (const auto hint = MenuHintText(state_.MenuHintId)) {
            statusBar_->SetPaneText(kPaneHint, Tr("Hints", *hint));
        }
        break;
    case umImageError:
        ShowImageError(state_.Ui, int32_t(lParam));
        break;
    }
}

void TLabelFrame::Post(TPrivateMessage message, intptr_t lParam)
{
    // With the frame as context, a call still waiting when the frame is destroyed is dropped. The
    // message and lParam are copied, but the state is read on arrival: after two quick hovers both
    // calls show the second hint.
    QMetaObject::invokeMethod(this, [this, message, lParam] { Send(message, lParam); }, Qt::QueuedConnection);
}

// --- menus

TMenuId TLabelFrame::ShownMenu() const { return menus_->Shown(); }

QAction* TLabelFrame::MenuAction(TMenuId menu, uint16_t command) const { return menus_->Action(menu, command); }

void TLabelFrame::SetMenuItemEnabled(TMenuId menu, uint16_t command, bool enabled)
{
    if (QAction* a = MenuAction(menu, command)) a->setEnabled(enabled);
}

void TLabelFrame::ShowMenu(TMenuId menu) { menus_->ShowOn(*menuBar(), menu); }

void TLabelFrame::ShowCommandStates()
{
    const TMdiChild* active = ActiveChild();
    // While windows change, the bar may still show another child's menu, and this child's answers
    // must not be applied to it.
    if (!active || active->Menu() != ShownMenu()) return;
    for (const auto& [command, item] : menus_->Actions(ShownMenu())) {
        // No answer means the child leaves the item alone, so a state set by ShowDuplicateMode or
        // UpdateFieldTools stays. The preview, for one, answers only for cmUseBuiltInDatabase.
        if (const auto enabled = active->IsCommandEnabled(command)) item->setEnabled(*enabled);
    }
    if (buttonBar_->CurrentSet() != active->ButtonSet()) return;
    for (int i = 0; i < buttonBar_->ButtonCount(); ++i) {
        const int command = buttonBar_->CommandOf(i);
        if (const auto enabled = active->IsCommandEnabled(uint16_t(command))) {
            buttonBar_->SetCommandEnabled(command, *enabled);
        }
    }
}

void TLabelFrame::MenuSelected(TMenuSelection selection, uint16_t command)
{
    state_.MenuHintId = MenuHintIdFor(selection, command);
    Post(umMenuHint);
}

void TLabelFrame::FillWindowList(QMenu& popup)
{
    // The separator and the entries come after the popup's own items, which is how the handler in
    // TFrameMenus knows to remove them at the next opening.
    popup.addSeparator();
    int n = 0;
    for (QMdiSubWindow* w : mdi_->subWindowList()) {
        auto* child = qobject_cast<TMdiChild*>(w);
        // Skipped before the count goes up, so the numbers in the list have no gaps.
        if (child && child->Closing()) continue;
        // A caption's own "&" is shown, not taken for a mnemonic.
        QString caption = w->windowTitle();
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        // The design window in first place gives "&1 Label && Database Design", which Qt shows as
        // "1 Label & Database Design" with 1 as its mnemonic.
        QAction* a = popup.addAction(QStringLiteral("&%1 %2").arg(++n).arg(caption));
        a->setCheckable(true);
        a->setChecked(w == mdi_->activeSubWindow());
        // The entry lives on until the popup opens again, and its window may be gone by then.
        QPointer<QMdiSubWindow> target(w);
        connect(a, &QAction::triggered, this, [this, target] {
            if (target) mdi_->setActiveSubWindow(target);
        });
    }
}

void TLabelFrame::ShowDuplicateMode()
{
    // A merge gives every record of its data file a label, duplicate mode or not.
    const bool paging = state_.Document.DuplicateMode == 0 || state_.Merging();
    // The tick is the opposite of paging. Mode 1 without a merge ticks the item and greys the page
    // commands; mode 1 during a merge does neither.
    if (QAction* item = MenuAction(TMenuId::DbForm, cmDuplicateLabel)) {
        item->setCheckable(true);
        item->setChecked(!paging);
    }
    for (uint16_t page : {cmFirstPage, cmPreviousPage, cmNextPage, cmLastPage}) {
        // The menu item's state also governs the keys, since Accelerator looks at it; the button
        // has a state of its own.
        SetMenuItemEnabled(TMenuId::PageView, page, paging);
        buttonBar_->SetCommandEnabled(page, paging);
    }
}

void TLabelFrame::UpdateFieldTools()
{
    // A layout whose database holds records keeps its fields: no field tools.
    const bool fieldsFree = !state_.Document.DbHasRecords;
    for (uint16_t c : {cmDbFieldTool, cmFastAddress}) {
        buttonBar_->SetCommandEnabled(c, fieldsFree);
        SetMenuItemEnabled(TMenuId::Map, c, fieldsFree);
    }
}

// --- windows

QPointer<TMdiChild>& TLabelFrame::Reference(TWindowKind kind)
{
    // Returns the reference itself, so that callers can set it as well as read it. Kinds other
    // than preview and database share the design window's.
    switch (kind) {
    case TWindowKind::Preview: return preview_;
    case TWindowKind::Database: return database_;
    default: return design_;
    }
}

namespace {
TMdiChild* Open(const QPointer<TMdiChild>& p) { return p && !p->Closing() ? p.data() : nullptr; }
} // namespace

TMdiChild* TLabelFrame::DesignWindow() const { return Open(design_); }
TMdiChild* TLabelFrame::PreviewWindow() const { return Open(preview_); }
TMdiChild* TLabelFrame::DatabaseWindow() const { return Open(database_); }

TMdiChild* TLabelFrame::ActiveChild() const
{
    // The cast back from void* is sound only because the pointers given to activation_ are
    // TMdiChild pointers, never those of another base class.
    auto* child = static_cast<TMdiChild*>(const_cast<void*>(activation_.Active()));
    return child && !child->Closing() ? child : nullptr;
}

TMdiChild* TLabelFrame::CreateChild(TWindowKind kind)
{
    TMdiChild* child = makeChild_(*this, kind);
    if (!child) return nullptr;
    // Set before the window is added and shown: both can activate it, and the handlers then look
    // for it through DesignWindow and its like.
    Reference(kind) = child;
    // The address is taken now, because at the destroyed signal the object is no longer a
    // TMdiChild. Forgetting it keeps ActiveChild from returning a dead window.
    const void* key = child;
    connect(child, &QObject::destroyed, this, [this, key] { activation_.Forget(key); });
    mdi_->addSubWindow(child);
    child->show();
    return child;
}

void TLabelFrame::DestroyChild(TMdiChild* child)
{
    if (!child) return;
    // Cleared before the window closes, so whatever runs meanwhile finds no such window. The
    // comparison protects the reference to a newer window of the same kind.
    if (Reference(child->Kind()) == child) Reference(child->Kind()) = nullptr;
    child->CloseWithoutAsking();
}

void TLabelFrame::OpenChildWindows()
{
    // The design window is always replaced, while an open preview or database window is kept.
    DestroyChild(DesignWindow());
    TMdiChild* design = CreateChild(TWindowKind::Design);
    if (!PreviewWindow()) {
        CreateChild(TWindowKind::Preview);
    } else {
        PreviewWindow()->setFocus();
    }
    if (!DatabaseWindow()) CreateChild(TWindowKind::Database);
    // Last, because the windows made above take the activation when they are shown.
    if (design) mdi_->setActiveSubWindow(design);
}

void TLabelFrame::SetStockSelection(QWidget* window, std::function<bool()> mayClose)
{
    stockSelection_ = window;
    stockSelectionMayClose_ = std::move(mayClose);
}

size_t TLabelFrame::OpenChildCount() const
{
    size_t n = 0;
    for (QMdiSubWindow* w : mdi_->subWindowList()) {
        auto* child = qobject_cast<TMdiChild*>(w);
        n += child && !child->Closing();
    }
    return n;
}

void TLabelFrame::SubWindowActivated(QMdiSubWindow* window)
{
    // The windows closing one by one at the end activate each other: nobody is left to care.
    if (exitAgreed_) return;
    auto* child = qobject_cast<TMdiChild*>(window);
    if (child && child->Closing()) child = nullptr;
    // Read before Reported, which takes in the new window.
    auto* previous = static_cast<TMdiChild*>(const_cast<void*>(activation_.Active()));
    const TActivationSteps steps = activation_.Reported(child, OpenChildCount());
    if (steps.Deactivate) {
        if (previous) {
            previous->Deactivated();
        } else {
            // With no earlier window on record there is nobody to tell, so the frame clears the
            // button bar itself.
            Send(umChildDeactivated);
        }
    }
    if (steps.Activate) {
        // The menu goes first, since ShowCommandStates does nothing while the shown menu is not
        // the active child's.
        ShowMenu(child->Menu());
        child->Activated();
    }
    if (steps.ShowMainMenu) {
        ShowMenu(TMenuId::Main);
        buttonBar_->ShowButtonSet(kButtonsNone);
    }
}

// --- closing

bool TLabelFrame::AskToExit()
{
    // MayExit gives the turns and this function answers each: false means that someone objected.
    // In a turn, only the child windows whose ExitTurn names it are asked, and the first refusal
    // ends the turn.
    return MayExit([this](TExitAsker who) {
        if (who == TExitAsker::StockList) {
            // No selection window, or one without a question, counts as consent.
            return !stockSelection_ || !stockSelectionMayClose_ || stockSelectionMayClose_();
        }
        for (QMdiSubWindow* w : mdi_->subWindowList()) {
            auto* child = qobject_cast<TMdiChild*>(w);
            if (child && !child->Closing() && child->ExitTurn() == who && !child->MayClose(TCloseReason::Exit)) {
                return false;
            }
        }
        return true;
    });
}

void TLabelFrame::closeEvent(QCloseEvent* event)
{
    // Once the exit is agreed, another close event does not ask again.
    if (!exitAgreed_ && !AskToExit()) {
        event->ignore();
        return;
    }
    // Set before the windows close, so that SubWindowActivated ignores them as they activate each
    // other. They have given their consent, hence the closing without asking.
    exitAgreed_ = true;
    for (QMdiSubWindow* w : mdi_->subWindowList()) {
        if (auto* child = qobject_cast<TMdiChild*>(w)) child->CloseWithoutAsking();
    }
    if (stockSelection_) stockSelection_->close();
    event->accept();
}

// --- what the document flows tell the windows

void TLabelFrame::DocumentChanged(uint32_t what)
{
    // A layout opened shows in a design window, and its database in a database window,
    // whichever were closed; a window made now draws itself from the document as it is.
    if (what & kChangedLayout) {
        // Making a window moves the activation, so the window that had it gets it back.
        QPointer<QMdiSubWindow> active = mdi_->activeSubWindow();
        if (!DesignWindow()) CreateChild(TWindowKind::Design);
        if (!DatabaseWindow()) CreateChild(TWindowKind::Database);
        if (active) mdi_->setActiveSubWindow(active);
    }
    if (what & (kChangedHasRecords | kChangedDuplicate | kChangedLayout)) {
        UpdateFieldTools();
        ShowDuplicateMode();
    }
    if (what & (kChangedFileName | kChangedLayout)) ShowTitle();
    // Another layout takes up the merge it was saved with, once its opening is done.
    if ((what & kChangedLayout) && !mergeRestorePending_) {
        // Once for however many layouts opened in this turn: the last one's merge.
        mergeRestorePending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before the merge is restored, so a layout change noted during that work
                // can queue a call of its own.
                mergeRestorePending_ = false;
                RestoreLayoutMerge(state_);
            },
            Qt::QueuedConnection);
    }
    if (what & (kChangedMerge | kChangedLayout)) ShowMerge();
    if (what & kChangedRecentLayouts) {
        ShowRecentLayouts();
        // Written at each change of the list and not at the exit.
        WriteRecentLayouts(state_.RecentLayouts.Paths());
    }
}

void TLabelFrame::ShowMerge()
{
    const QString text = QString::fromStdString(MergeStatusText(state_));
    mergeStatus_->setText(text);
    // An empty text means there is nothing to say about a merge, and the label gives up its room.
    mergeStatus_->setVisible(!text.isEmpty());
    WatchMergeFile();
    // Merging turns paging on even in duplicate mode, and the active child's answers may depend on
    // it too, so both are shown again.
    ShowDuplicateMode();
    ShowCommandStates();
}

void TLabelFrame::WatchMergeFile()
{
    const QStringList watched = mergeWatcher_->files() + mergeWatcher_->directories();
    // The watch is built from nothing each time, which also drops the paths of an earlier merge.
    // Qt complains about an empty list, hence the test.
    if (!watched.isEmpty()) mergeWatcher_->removePaths(watched);
    if (!state_.Merging()) {
        // A reading still due would otherwise run after the merge has ended.
        mergeFollow_->stop();
        return;
    }
    const QString path = QString::fromStdString(state_.Merge->Path);
    // The folder is watched too: a file replaced by renaming falls out of the file watch, and the
    // folder tells when the new one is there. Other changes in the folder start the timer as well.
    mergeWatcher_->addPaths({path, QFileInfo(path).absolutePath()});
}

QString TLabelFrame::MergeStatus() const { return mergeStatus_->text(); }

void TLabelFrame::ShowTitle() { setWindowTitle(QString::fromStdString(FrameTitle(state_.Document.FileName))); }

void TLabelFrame::ShowRecentLayouts()
{
    const auto& paths = state_.RecentLayouts.Paths();
    for (TMenuId menu : {TMenuId::Main, TMenuId::Map, TMenuId::PageView, TMenuId::DbForm}) {
        for (size_t i = 0; i < TRecentLayouts::kMaxCount; ++i) {
            const uint16_t command = RecentLayoutCommand(i);
            // With 2 recent layouts, items 0 and 1 get their texts and appear, and the rest are
            // hidden with their separators. All four menus are kept alike, whichever is shown.
            const bool shown = i < paths.size();
            QAction* item = MenuAction(menu, command);
            if (item && shown) item->setText(QString::fromStdString(RecentLayoutItemText(i, paths)));
            menus_->SetItemShown(menu, command, shown);
        }
    }
}

// --- files dropped on the frame

std::string TLabelFrame::DroppedPath(const QMimeData* data) const
{
    // Takes exactly one local file. Several files, a web address or plain text give an empty path,
    // which the callers read as not for the frame.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile()) return {};
    const std::string path = data->urls().front().toLocalFile().toStdString();
    return DroppedFileKind(path, state_.DataFileFormats) == TDroppedFile::Other ? std::string() : path;
}

void TLabelFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // An event left unaccepted makes Qt refuse the drop here.
    if (!DroppedPath(event->mimeData()).empty()) event->acceptProposedAction();
}

void TLabelFrame::dragMoveEvent(QDragMoveEvent* event)
{
    if (!DroppedPath(event->mimeData()).empty()) event->acceptProposedAction();
}

void TLabelFrame::dropEvent(QDropEvent* event)
{
    // Read now, because the mime data belongs to the drag and is not to be used after this event;
    // the queued call has its own copy of the path.
    const std::string path = DroppedPath(event->mimeData());
    if (path.empty()) return;
    event->acceptProposedAction();
    // The program that dragged the file waits until the drop returns: the questions come after.
    QMetaObject::invokeMethod(this, [this, path] { OpenDroppedFile(path); }, Qt::QueuedConnection);
}

bool TLabelFrame::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The filter sees the events of the whole application, so the cheap test on the type comes
    // first.
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // The frame's own drag events reach its handlers anyway, and widgets in other windows, such as
    // dialogs, keep theirs.
    if (!widget || widget == this || widget->window() != this) return false;
    // QDragEnterEvent and QDragMoveEvent are drop events too.
    auto* drop = static_cast<QDropEvent*>(event);
    // A drag that is not for the frame goes on to the widget under the pointer.
    if (DroppedPath(drop->mimeData()).empty()) return false;
    if (type == QEvent::Drop) {
        dropEvent(drop);
    } else {
        drop->acceptProposedAction();
    }
    // Stops the event here, so the widget does not take the same drop a second time.
    return true;
}

void TLabelFrame::OpenDroppedFile(const std::string& path)
{
    switch (DroppedFileKind(path, state_.DataFileFormats)) {
    case TDroppedFile::Layout: OpenNamedLayout(state_, path); break;
    case TDroppedFile::DataFile: {
        const TDataFileDrop choice = AskDroppedDataFile(state_.Ui, path);
        if (choice == TDataFileDrop::Cancel) return;
        if (choice == TDataFileDrop::Merge) {
            // When the merge does not come about, no preview is opened or brought forward.
            if (!MergeFromChosenFile(state_, path)) return;
            if (!PreviewWindow()) CreateChild(TWindowKind::Preview);
            if (TMdiChild* preview = PreviewWindow()) mdi_->setActiveSubWindow(preview);
            return;
        }
        // The import must not pass over a record still being edited, so an open database window
        // settles it first and can stop the import. Without such a window there is nothing to ask.
        if (TMdiChild* database = DatabaseWindow(); database && !database->LeaveRecord()) return;
        if (!ImportNamedDataFile(state_, path)) return;
        // Looked up afresh after the import, since the window may have been closed or never
        // opened.
        if (!DatabaseWindow()) CreateChild(TWindowKind::Database);
        if (TMdiChild* database = DatabaseWindow()) mdi_->setActiveSubWindow(database);
        break;
    }
    case TDroppedFile::Other: break;
    }
}

// Sent and not posted, so the panes are up to date when the notice returns.
void TLabelFrame::StatusTextChanged() { Send(umStatusText); }

} // namespace tabulon::desktop
