/*
 * Checks the program's start through TLabelApp, which makes its own frame over the fixture's
 * state; the fixture's frame pointer stays empty here. Start takes the folders, the splash switch
 * and an optional layout path from the options and returns 0 in each of these cases, even when the
 * layout cannot be opened. The tests then look at the windows, the document and the scripted
 * messages.
 */
#include "app/desktop/frame/label_app.h"

#include <QAction>

#include "core/shell/commands.h"
#include "tests/app/desktop/frame/frame_fixture.h"

namespace tabulon::desktop::testing {
namespace {

class LabelAppTest : public FrameTest {
protected:
    LabelAppTest()
    {
        state.InstalledStockFile = std::string(TABULON_DATA_DIR) + "/LBSPECS.DAT";
        options.StartDir = start.Path();
        options.WorkDir = work.Path();
        options.Splash = false;
    }
    // New folders for each test, so the work record made at the start cannot meet one left by
    // another test.
    fixtures::TempDir start, work;
    TStartupOptions options;
};

TEST_F(LabelAppTest, StartsWithTheThreeWindowsAndTheDesignWindowActive)
{
    // A local of the test body, so it is destroyed before the fixture's state that it works on.
    TLabelApp app(state);
    ASSERT_EQ(app.Start(options), 0);
    TLabelFrame* f = app.Frame();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->MdiArea().subWindowList().size(), 3);
    EXPECT_EQ(f->ActiveChild(), f->DesignWindow());
    EXPECT_EQ(f->ShownMenu(), TMenuId::Map);
    EXPECT_EQ(state.ActiveStock.Name, state.StockList.at(0).Name) << "the installed list";
    EXPECT_EQ(state.Document.WorkRecordName, work.Path().string() + "/TEMPJUNK.LDB");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(LabelAppTest, ALayoutNamedOnTheCommandLineIsOpenedWithItsRecords)
{
    options.LayoutPath = std::string(TABULON_DATA_DIR) + "/examples/ADDRESS.LOF";
    TLabelApp app(state);
    ASSERT_EQ(app.Start(options), 0);
    Settle();
    TLabelFrame* f = app.Frame();
    EXPECT_EQ(state.Document.FileName, options.LayoutPath);
    EXPECT_FALSE(state.Document.Objects.Empty());
    EXPECT_EQ(state.Document.DbHasRecords, 1);
    EXPECT_EQ(f->MdiArea().subWindowList().size(), 3);
    // Its database holds records: no field tools.
    for (uint16_t c : {cmDbFieldTool, cmFastAddress}) {
        SCOPED_TRACE(c);
        EXPECT_FALSE(f->MenuAction(TMenuId::Map, c)->isEnabled());
        EXPECT_FALSE(f->ButtonBar().IsEnabled(c));
    }
    // Only the field tools are off; the other tools of the same menu stay usable.
    EXPECT_TRUE(f->MenuAction(TMenuId::Map, cmBarCodeTool)->isEnabled());
}

TEST_F(LabelAppTest, ABadLayoutOnTheCommandLineGetsTheLoadsMessageAndAnEmptyDocument)
{
    options.LayoutPath = start.Path().string() + "/missing.lof";
    // Answers the load's message. The start must go on after it and still open the three windows.
    ui.answers = {MbResult::Ok};
    TLabelApp app(state);
    ASSERT_EQ(app.Start(options), 0);
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{options.LayoutPath + ": the file cannot be opened."});
    EXPECT_TRUE(state.Document.Objects.Empty());
    EXPECT_EQ(state.Document.FileName, "");
    EXPECT_EQ(app.Frame()->MdiArea().subWindowList().size(), 3);
}

} // namespace
} // namespace tabulon::desktop::testing
