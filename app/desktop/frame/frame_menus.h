#pragma once
// The four menus as Qt menus, made once with the frame. One menu bar shows the menu of the
// active child: showing another one swaps the bar's popups, never the bar. Items carry no
// shortcut of their own (the frame's accelerators run the keys); they only show the key.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <QPointer>

#include "core/shell/menu_hint.h"
#include "core/shell/menus.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace tabulon::desktop {

class TFrameMenus {
public:
    using CommandFn = std::function<void(uint16_t command)>;
    using SelectFn = std::function<void(TMenuSelection selection, uint16_t command)>;
    // Fills a window-list popup when it opens, after its own items.
    using WindowListFn = std::function<void(QMenu& popup)>;
    // Runs before any popup opens: its items get their enabled state then.
    using ShowFn = std::function<void()>;

    TFrameMenus(QWidget& owner, CommandFn onCommand, SelectFn onSelect, WindowListFn fillWindowList,
                ShowFn beforeShow = {});

    void ShowOn(QMenuBar& bar, TMenuId menu);
    TMenuId Shown() const { return shown_; }

    const std::vector<QMenu*>& Popups(TMenuId menu) const { return menus_[Index(menu)].popups; }
    // The menu's item with the command; nullptr when the menu has none.
    QAction* Action(TMenuId menu, uint16_t command) const;
    // Every command item of the menu, by command.
    const std::map<uint16_t, QAction*>& Actions(TMenuId menu) const { return menus_[Index(menu)].actions; }
    // Shows or hides the menu's item of the command, with the separators shown with it.
    void SetItemShown(TMenuId menu, uint16_t command, bool shown);

private:
    struct Built {
        std::vector<QMenu*> popups;
        std::map<uint16_t, QAction*> actions;
        // The separators shown only with an item, by the item's command.
        std::vector<std::pair<uint16_t, QAction*>> followers;
    };
    static size_t Index(TMenuId m) { return static_cast<size_t>(m); }
    void Build(QWidget& owner, TMenuId id, const CommandFn& onCommand, const SelectFn& onSelect,
               const WindowListFn& fillWindowList, const ShowFn& beforeShow);

    std::array<Built, 4> menus_;
    TMenuId shown_ = TMenuId::Main;
};

} // namespace tabulon::desktop
