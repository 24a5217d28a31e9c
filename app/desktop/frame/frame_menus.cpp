/*
 * Builds Qt popups from the menu resources and swaps them on one menu bar. The constructor fills
 * one record for each of the four menu ids, and after that the records are only looked up: ShowOn
 * moves a record's popups onto the bar, SetItemShown shows or hides items in it. What the user
 * does in a popup goes out through the callbacks given to the constructor.
 */
#include "app/desktop/frame/frame_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "core/base/translation.h"

namespace tabulon::desktop {

namespace {

// The item's text as Qt shows it, in the user's language: the part after "\t" is drawn
// right-aligned as a key.
QString ActionText(std::string_view text)
{
    return QString::fromStdString(Tr("Menus", text));
}

} // namespace

TFrameMenus::TFrameMenus(QWidget& owner, CommandFn onCommand, SelectFn onSelect,
                         WindowListFn fillWindowList, ShowFn beforeShow)
{
    for (TMenuId id : {TMenuId::Main, TMenuId::Map, TMenuId::PageView, TMenuId::DbForm}) {
        Build(owner, id, onCommand, onSelect, fillWindowList, beforeShow);
    }
}

void TFrameMenus::Build(QWidget& owner, TMenuId id, const CommandFn& onCommand,
                        const SelectFn& onSelect, const WindowListFn& fillWindowList,
                        const ShowFn& beforeShow)
{
    const TMenuResource& resource = MenuResource(id);
    // The enum's value is the index, so the four ids must have the values 0 to 3.
    Built& built = menus_[Index(id)];
    for (size_t p = 0; p < resource.Popups.size(); ++p) {
        const TMenuPopup& popup = resource.Popups[p];
        auto* menu = new QMenu(ActionText(popup.Title), &owner);
        for (const TMenuItem& item : popup.Items) {
            if (item.IsSeparator()) {
                QAction* separator = menu->addSeparator();
                // A separator without a leading command is not recorded, so SetItemShown never
                // touches it.
                if (item.ShownWith) built.followers.emplace_back(item.ShownWith, separator);
                continue;
            }
            QAction* action = menu->addAction(ActionText(item.Text));
            // The hovered handlers, here and on the frame's menu bar, read the command back from
            // this data.
            action->setData(int(item.Command));
            const uint16_t command = item.Command;
            QObject::connect(action, &QAction::triggered, menu, [onCommand, command] { onCommand(command); });
            // If a command came twice in one menu, emplace would keep the first action and
            // Action() would find only that one.
            built.actions.emplace(command, action);
        }
        QObject::connect(menu, &QMenu::hovered, menu, [onSelect](QAction* a) {
            if (a->menu()) {
                onSelect(TMenuSelection::Popup, 0);
            } else {
                onSelect(TMenuSelection::Item, uint16_t(a->data().toInt()));
            }
        });
        QObject::connect(menu, &QMenu::aboutToHide, menu, [onSelect] { onSelect(TMenuSelection::Closed, 0); });
        if (beforeShow) QObject::connect(menu, &QMenu::aboutToShow, menu, beforeShow);
        if (resource.WindowListPopup && int(p) == *resource.WindowListPopup) {
            // The window list follows the popup's own items and is made anew each time.
            const int ownItems = int(menu->actions().size());
            QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, ownItems, fillWindowList] {
                const QList<QAction*> all = menu->actions();
                for (qsizetype i = ownItems; i < all.size(); ++i) {
                    menu->removeAction(all[i]);
                    // removeAction only detaches an action, and the popup would go on owning it.
                    all[i]->deleteLater();
                }
                fillWindowList(*menu);
            });
        }
        built.popups.push_back(menu);
    }
}

void TFrameMenus::ShowOn(QMenuBar& bar, TMenuId menu)
{
    shown_ = menu;
    // Clearing takes the popups off the bar without deleting them, as the owner widget is their
    // parent.
    bar.clear();
    for (QMenu* popup : menus_[Index(menu)].popups) bar.addMenu(popup);
}

void TFrameMenus::SetItemShown(TMenuId menu, uint16_t command, bool shown)
{
    if (QAction* item = Action(menu, command)) item->setVisible(shown);
    for (const auto& [leader, separator] : menus_[Index(menu)].followers) {
        if (leader == command) separator->setVisible(shown);
    }
}

QAction* TFrameMenus::Action(TMenuId menu, uint16_t command) const
{
    const auto& actions = menus_[Index(menu)].actions;
    auto it = actions.find(command);
    return it == actions.end() ? nullptr : it->second;
}

} // namespace tabulon::desktop
