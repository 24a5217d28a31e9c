#pragma once
// The frame: the main window with the MDI area of the three child windows, the menu bar,
// the status bar and the button bar. It routes every command (menu, key, button) to the
// active child first and then to itself, and answers the private messages of its children.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QPointer>

#include "app/desktop/frame/mdi_child.h"
#include "core/program/program_observer.h"
#include "core/shell/child_activation.h"
#include "core/shell/image_error_latch.h"
#include "core/shell/menu_hint.h"
#include "core/shell/private_messages.h"

class QDragEnterEvent;
class QFileSystemWatcher;
class QTimer;
class QDragMoveEvent;
class QDropEvent;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMimeData;

namespace tabulon {
struct TProgramState;
}

namespace tabulon::desktop {

class TButtonBar;
class TPrintService;
class TFrameMenus;
class TStatusBar;

class TLabelFrame : public QMainWindow, private TProgramObserver {
    Q_OBJECT
public:
    // Makes a child window of the kind; the frame adds it to its MDI area.
    using ChildMaker = std::function<TMdiChild*(TLabelFrame& frame, TWindowKind kind)>;

    explicit TLabelFrame(TProgramState& state, ChildMaker makeChild = {});
    ~TLabelFrame() override;

    TProgramState& State() const { return state_; }
    QMdiArea& MdiArea() const { return *mdi_; }
    TStatusBar& StatusBar() const { return *statusBar_; }
    TButtonBar& ButtonBar() const { return *buttonBar_; }

    // --- commands
    // A command from a menu or a button, routed by the command table.
    void Command(uint16_t command);
    // An accelerator key's command: nothing when the shown menu holds the command greyed.
    void Accelerator(uint16_t command);
    // The shown menu's items and the button bar's buttons take the enabled state the active
    // child window gives its commands: on its activation, before a menu opens, before a key
    // runs, and whenever the window says its state changed (a new selection).
    void ShowCommandStates();
    // The frame's accelerator actions, one per key of the table, active in every window.
    const std::vector<QAction*>& Accelerators() const { return accelerators_; }

    // --- private messages: Send runs the message now, Post after the current handler.
    void Send(TPrivateMessage message, intptr_t lParam = 0);
    void Post(TPrivateMessage message, intptr_t lParam = 0);

    // --- the menus
    TMenuId ShownMenu() const;
    QAction* MenuAction(TMenuId menu, uint16_t command) const;
    void SetMenuItemEnabled(TMenuId menu, uint16_t command, bool enabled);
    // "&Duplicate Label" checked while every label shows the same record, and the preview's
    // four page commands greyed meanwhile, its menu items and its buttons alike.
    void ShowDuplicateMode();

    // --- the windows. References clear themselves when a window is destroyed.
    void OpenChildWindows();
    TMdiChild* DesignWindow() const;
    TMdiChild* PreviewWindow() const;
    TMdiChild* DatabaseWindow() const;
    TMdiChild* ActiveChild() const;
    // Makes the child of the kind (replacing the reference) and shows it in the MDI area.
    TMdiChild* CreateChild(TWindowKind kind);
    // Destroys a child without its question (the program replaces it).
    void DestroyChild(TMdiChild* child);
    // Opens the label selection window, or brings it up when it is open.
    void OpenLabelSelection();
    QWidget* StockSelection() const { return stockSelection_; }
    // The label selection window the frame owns; asked about the stock list on Exit.
    void SetStockSelection(QWidget* window, std::function<bool()> mayClose);

    // Printing and Print Setup, made on first use (a printer takes a while to make).
    TPrintService& PrintService();

    // What Exit asks, in its order; true when every window agreed.
    bool AskToExit();

    // A file dropped on the frame, after the drop: a layout opens as File > Open opens one,
    // with its question about a modified layout; for a data file the user chooses: the labels
    // merge from it as File > "Merge from Data File..." merges (the preview shows them), or it
    // is imported as the database window's "&Import Data File..." imports one (its record
    // edit left first) and the database window shows it.
    void OpenDroppedFile(const std::string& path);

    // What the status bar says of the merge from a data file ("Merging DATA.csv — 1,234
    // records"); empty, and not shown, while the labels take the built-in database.
    QString MergeStatus() const;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // One local layout or data file may be dropped (dropped_file.h); anything else is
    // refused where it is dragged.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The same for a file dragged over any window inside the frame: a record box would take
    // the file's name for text otherwise.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeBars();
    void MakeAccelerators();
    void SubWindowActivated(QMdiSubWindow* window);
    void ShowMenu(TMenuId menu);
    void FillWindowList(QMenu& popup);
    void MenuSelected(TMenuSelection selection, uint16_t command);
    void FrameCommand(uint16_t command);
    void NewCommand();
    void OpenCommand();
    void ArrangeIcons();
    void UpdateFieldTools();
    // The merge's status beside the panes, and the commands it greys.
    void ShowMerge();
    // The merge's data file and its folder are watched, so a change another program makes
    // is read again (FollowMergeDataFile) shortly after, once however many notices came.
    void WatchMergeFile();
    // The caption names the layout; the File menus list the recent layouts.
    void ShowTitle();
    void ShowRecentLayouts();
    std::string DroppedPath(const QMimeData* data) const;
    size_t OpenChildCount() const;
    QPointer<TMdiChild>& Reference(TWindowKind kind);

    // TProgramObserver
    void DocumentChanged(uint32_t what) override;
    void StatusTextChanged() override;

    TProgramState& state_;
    ChildMaker makeChild_;
    QMdiArea* mdi_ = nullptr;
    TStatusBar* statusBar_ = nullptr;
    TButtonBar* buttonBar_ = nullptr;
    QLabel* mergeStatus_ = nullptr;
    QFileSystemWatcher* mergeWatcher_ = nullptr;
    QTimer* mergeFollow_ = nullptr;
    std::unique_ptr<TFrameMenus> menus_;
    std::unique_ptr<TPrintService> print_;
    std::vector<QAction*> accelerators_;
    TActivationTracker activation_;
    TImageErrorLatch imageErrors_;
    QPointer<TMdiChild> design_, preview_, database_;
    QPointer<QWidget> stockSelection_;
    std::function<bool()> stockSelectionMayClose_;
    bool exitAgreed_ = false;
    bool mergeRestorePending_ = false;
};

} // namespace tabulon::desktop
