#pragma once
// The base of the frame's child windows (design window, print preview, database window): a
// sub-window of the frame's MDI area with its kind, its menu, its button set and its
// closing question. A window class derives from it, puts its content with setWidget and
// overrides what it does differently.
#include <cstdint>
#include <optional>

#include <QMdiSubWindow>

#include "core/shell/closing.h"
#include "core/shell/menus.h"
#include "core/shell/window_kind.h"

namespace tabulon::desktop {

class TLabelFrame;

enum class TCloseReason : uint8_t {
    Own,   // its Close command, its title bar, Close All
    Exit,  // the program ends; the frame asks in the exit order
};

class TMdiChild : public QMdiSubWindow {
    Q_OBJECT
public:
    TMdiChild(TLabelFrame& frame, TWindowKind kind, const QString& caption);

    TWindowKind Kind() const { return kind_; }
    TMenuId Menu() const { return MenuOf(kind_); }
    // The button set the frame shows while the window is active.
    virtual int ButtonSet() const;

    // A command routing gives to this window. The base closes the window on Close.
    virtual void HandleCommand(uint16_t command);
    // Whether the window's menu items and buttons of the command are enabled; nothing when
    // the window has no rule for it (the frame's own rules stand). The base has none.
    virtual std::optional<bool> IsCommandEnabled(uint16_t command) const { return std::nullopt; }

    // The window's question before it closes; true when it may close. The base asks nothing.
    virtual bool MayClose(TCloseReason reason);
    // The window's turn in the exit order; nothing when it has no question on Exit.
    virtual std::optional<TExitAsker> ExitTurn() const { return std::nullopt; }
    // Before an import replaces the records the window shows: true when it may let go of
    // what it holds (the database window asks about a record being edited). The base holds
    // nothing.
    virtual bool LeaveRecord() { return true; }

    // Became the active child: the frame has put its menu up; the window sends its
    // activation message (umDesignActivated, umPreviewActivated, umDatabaseActivated).
    virtual void Activated();
    // Stopped being the active child: umChildDeactivated.
    virtual void Deactivated();

    // The frame has asked already (Exit) or destroys the window itself: close without asking.
    void CloseWithoutAsking();
    // True from the moment the window agreed to close until it is gone.
    bool Closing() const { return closing_; }

protected:
    TLabelFrame& Frame() const { return frame_; }
    void closeEvent(QCloseEvent* event) override;

private:
    TLabelFrame& frame_;
    TWindowKind kind_;
    bool agreed_ = false;
    bool closing_ = false;
};

} // namespace tabulon::desktop
