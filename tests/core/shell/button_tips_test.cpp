/*
 * Checks the tool tips of the buttons. A tip is taken from the item with the same command in the
 * menu of the window the button set belongs to, stripped of its access key mark and key name; a
 * command that menu lacks falls back to its hint text.
 */
#include "core/shell/button_tips.h"

#include <gtest/gtest.h>

#include "core/shell/button_sets.h"
#include "core/ui/commands.h"

namespace tabulon {
namespace {

TEST(ButtonTips, AMenuTextLosesItsAccessKeyMarkAndItsKey)
{
    // Everything from the tab on is dropped, a single & goes, and a doubled && becomes one &. The
    // dots that announce a dialog stay.
    const struct {
        const char* text;
        const char* plain;
    } rows[] = {
        {"&Open...\tCtrl+F12", "Open..."}, {"Zoom 200%\tCtrl+I", "Zoom 200%"}, {"R&ound Rect", "Round Rect"},
        {"Tom && Jerry", "Tom & Jerry"},   {"E&xit", "Exit"},                   {"", ""},
    };
    for (const auto& r : rows) EXPECT_EQ(PlainMenuText(r.text), r.plain) << r.text;
}

TEST(ButtonTips, EachButtonIsNamedByItsWindowsMenuItemElseItsHint)
{
    // The same command can have two tips, so a tip has to be asked for with its set.
    const struct {
        int set;
        int command;
        const char* tip;
    } rows[] = {
        {kButtonSetDesign, cmSave, "Save"},
        {kButtonSetDesign, cmZoomIn, "Zoom 200%"},  // the design window's menu says so
        {kButtonSetPreview, cmZoomIn, "ZoomIn"},    // and the preview's its own
        {kButtonSetDesign, cmRectangleTool, "Rectangle"},
        {kButtonSetDesign, cmLabelTypes, "Label Types..."},
        {kButtonSetPreview, cmNextPage, "Next Page"},
        {kButtonSetDatabase, cmTopOfRecord, "Top Of Record"},
        {kButtonSetDatabase, cmAddRecord, "Add"},
        // No menu holds Sort: its hint names it.
        {kButtonSetDatabase, cmSortDatabase, "Sort the database"},
    };
    for (const auto& r : rows) EXPECT_EQ(ButtonToolTip(r.set, r.command), r.tip) << r.command;
}

TEST(ButtonTips, EveryButtonOfEverySetHasATip)
{
    // Goes through the real sets, so a new button without a menu item or hint fails here, as does
    // raw menu text that slipped through unstripped.
    for (int set : {kButtonSetDesign, kButtonSetPreview, kButtonSetDatabase}) {
        for (const TButtonRecord& b : ButtonSet(set)) {
            SCOPED_TRACE(testing::Message() << set << " " << b.Command);
            const std::string tip = ButtonToolTip(set, b.Command);
            EXPECT_FALSE(tip.empty());
            EXPECT_EQ(tip.find('&'), std::string::npos);
            EXPECT_EQ(tip.find('\t'), std::string::npos);
        }
    }
}

} // namespace
} // namespace tabulon
