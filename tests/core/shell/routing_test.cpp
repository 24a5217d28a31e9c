/*
 * Checks two pure lookups with tables of rows: which window kind receives a command while a given
 * kind is active, and which hint text a menu selection yields. The hint path has two stages, first
 * from selection to id, then from id to text, and they are tested apart.
 */
#include <gtest/gtest.h>

#include "core/ui/commands.h"
#include "core/shell/menu_hint.h"
#include "core/shell/routing.h"

namespace tabulon {
namespace {

using K = TWindowKind;
// Expected where neither the active kind nor the frame takes the command.
constexpr std::optional<K> kIgnored = std::nullopt;

TEST(Routing, TheActiveChildFirstThenTheFrameElseNobody)
{
    struct Case {
        uint16_t command;
        K active;
        std::optional<K> target;
    };
    // An active frame is no catch-all: cmZoomIn with Frame active reaches nobody, while cmNew
    // reaches Frame from Design and from Frame itself.
    const Case cases[] = {
        {cmZoomIn, K::Design, K::Design},
        {cmZoomIn, K::Preview, K::Preview},
        {cmZoomIn, K::Database, kIgnored},
        {cmZoomIn, K::Frame, kIgnored},
        {cmSave, K::Design, K::Design},
        {cmSave, K::Database, K::Database},
        {cmSave, K::Preview, kIgnored},
        {cmClose, K::Preview, K::Preview},
        {cmClose, K::Frame, kIgnored},
        {cmNew, K::Design, K::Frame},
        {cmNew, K::Frame, K::Frame},
        {cmOpen, K::Database, K::Frame},
        {cmExit, K::Preview, K::Frame},
        {cmPrint, K::Design, K::Frame},
        {cmCascade, K::Database, K::Frame},
        {cmAddRecord, K::Database, K::Database},
        {cmAddRecord, K::Design, kIgnored},  // F2 in the design window
        {cmClear, K::Database, kIgnored},    // Delete in the database window
        {cmSortDatabase, K::Database, K::Database},
        {cmKeyF9, K::Design, kIgnored},
        {cmKeyF9, K::Frame, kIgnored},
        {4242, K::Design, kIgnored},
    };
    for (const auto& c : cases) {
        // Names the failing row, since the expectation sits in a shared loop.
        SCOPED_TRACE(std::to_string(c.command) + " in kind " + std::to_string(int(c.active)));
        EXPECT_EQ(RouteCommand(c.command, c.active), c.target);
    }
}

TEST(MenuHint, ItemsChooseTheirCommandPopupsAndClosingChooseNone)
{
    // The popup call passes a real command id and still gets 0, so the selection kind decides, not
    // the id.
    EXPECT_EQ(MenuHintIdFor(TMenuSelection::Item, cmRectangleTool), cmRectangleTool);
    EXPECT_EQ(MenuHintIdFor(TMenuSelection::Popup, cmRectangleTool), 0);
    EXPECT_EQ(MenuHintIdFor(TMenuSelection::Closed, 0), 0);
}

TEST(MenuHint, OnlyAnIdBelow25000WithAStringChangesThePane)
{
    struct Case {
        uint16_t id;
        std::optional<std::string_view> text;
    };
    // An empty optional means no new text. The limit is exclusive: 25000 itself already gives
    // none.
    const Case cases[] = {
        {0, std::nullopt},
        {cmRectangleTool, "Draw a rectangle"},
        {cmActualSize, std::nullopt},  // no string: the previous hint stays
        {cmExit, "Quit Tabulon"},
        {25000, std::nullopt},
        {65535, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(MenuHintText(c.id), c.text);
    }
}

} // namespace
} // namespace tabulon
