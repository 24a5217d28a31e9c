/*
 * Starts the whole desktop application object against scripted dialogs and checks what a user
 * would find after a plain start, a start with a layout, a placed picture and an imported
 * workbook. The fixture fills the startup options in its constructor, so a test that wants a
 * layout path adds it before calling Start. Answers and file names are queued in ui ahead of the
 * command that uses them, and the result is then read from the shared state, the windows and the
 * recorded messages.
 */
#include "app/desktop/frame/label_app.h"

#include <filesystem>

#include <QAction>

#include "app/desktop/design/canvas.h"
#include "app/desktop/design/design_win.h"
#include "app/desktop/print/page_view.h"
#include "core/model/object_kinds.h"
#include "core/ui/commands.h"
#include "tests/app/desktop/frame/frame_fixture.h"

namespace tabulon::desktop::testing {
namespace {

// Two separate directories let a test tell a file written beside the user's data, such as
// cells.ldb in start, from the working record file in work.
class LabelAppTest : public FrameTest {
protected:
    LabelAppTest()
    {
        state.InstalledStockFile = std::string(TABULON_DATA_DIR) + "/LBSPECS.DAT";
        options.StartDir = start.Path();
        options.WorkDir = work.Path();
        options.Splash = false;
    }
    fixtures::TempDir start, work;
    TStartupOptions options;
};

// The pixels of a picture that are the rose's red: none on an empty label.
int RedPixels(const QImage& picture)
{
    int n = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // The three comparisons together are the condition, so a pixel adds 1 or 0. A colour
            // of (200, 40, 40) counts, while white fails on green and blue and black fails on red.
            n += c.red() > 120 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
        }
    }
    return n;
}

TEST_F(LabelAppTest, PlaceClipartPlacesARasterPictureThatTheCanvasAndThePreviewDraw)
{
    TLabelApp app(state);
    ASSERT_EQ(app.Start(options), 0);
    Settle();
    TLabelFrame* f = app.Frame();
    auto* design = qobject_cast<TLBdesignWin*>(f->DesignWindow()->widget());
    auto* preview = qobject_cast<TPageView*>(f->PreviewWindow()->widget());
    ASSERT_NE(design, nullptr);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(RedPixels(design->Canvas().Picture()), 0);
    EXPECT_EQ(RedPixels(preview->Picture()), 0);

    // A PNG of 23 x 17 pixels, which only the image library draws.
    const std::string picture = std::string(TABULON_FIXTURES_DIR) + "/pictures/colour24_convert.png";
    // The name is queued first because the command asks for a file. The click on the canvas then
    // places the picture.
    ui.files.push_back(picture);
    f->Command(cmPlaceClipart);
    QTest::mouseClick(&design->Canvas(), Qt::LeftButton, {}, QPoint(40, 30));
    Settle();
    ASSERT_EQ(state.Document.Objects.Count(), 1u);
    const TLabelObject& o = state.Document.Objects.At(0);
    EXPECT_EQ(o.Kind(), okClipArt);
    const RealRect b = o.Rec.Bounds.Value();
    // 23 x 17 pixels at 96 to the inch, each corner on a whole world unit.
    EXPECT_NEAR(b.x2 - b.x1, 23 * 1000 / 96.0, 1);
    // The sides come to about 239.6 and 177.1 units. Rounding both corners to the nearest unit can
    // move each by half a unit, hence the tolerance of 1.
    EXPECT_NEAR(b.y2 - b.y1, 17 * 1000 / 96.0, 1);
    EXPECT_TRUE(ui.messages.empty());

    // The preview follows the new object by itself.
    Settle();
    // These are lower bounds, since the scale of each view decides how many pixels come out red.
    // Both counts were 0 before the picture was placed.
    EXPECT_GT(RedPixels(design->Canvas().Picture()), 100);
    EXPECT_GT(RedPixels(preview->Picture()), 20);
}

TEST_F(LabelAppTest, TheDatabaseWindowImportsAnXlsxWorkbookAsTheCommandLineDoes)
{
    const std::string book = start.Path().string() + "/cells.xlsx";
    // The import leaves cells.ldb beside the workbook, so it works on a copy and the fixtures
    // directory stays unchanged.
    std::filesystem::copy_file(std::string(TABULON_FIXTURES_DIR) + "/datafile/cells.xlsx", book);
    TLabelApp app(state);
    ASSERT_EQ(app.Start(options), 0);
    Settle();
    TLabelFrame* f = app.Frame();
    ui.answers = {MbResult::Yes, MbResult::Ok};  // the first row names the fields; the summary
    // Commands go to the active child first, so the database window has to be active before the
    // import is sent.
    f->MdiArea().setActiveSubWindow(f->DatabaseWindow());
    Settle();
    ui.files.push_back(book);
    f->Command(cmImportDataFile);
    Settle();
    // A wrong count ends the test here, because the lines below index both messages.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "First row holds the field names?");
    EXPECT_EQ(ui.messages[0].buttons, MbButtons::YesNo);
    EXPECT_EQ(ui.messages[1].caption, book) << "the summary, not \"" << ui.messages[1].caption << "\"";
    EXPECT_GT(state.Document.DbLayout.FieldCount, 0);
    EXPECT_EQ(state.Document.DbLayout.Fields[0].NameText(), "NAME");
    EXPECT_EQ(state.Document.DbLayout.RecordCount, 3) << "the header row is no record";
    EXPECT_TRUE(std::filesystem::exists(start.Path() / "cells.ldb"));
}

TEST_F(LabelAppTest, StartsWithTheThreeWindowsAndTheDesignWindowActive)
{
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
        // The menu item and the button hold their enabled state separately, so both are checked
        // for each command.
        SCOPED_TRACE(c);
        EXPECT_FALSE(f->MenuAction(TMenuId::Map, c)->isEnabled());
        EXPECT_FALSE(f->ButtonBar().IsEnabled(c));
    }
    // The greying must stop at the field tools and leave the other drawing tools usable.
    EXPECT_TRUE(f->MenuAction(TMenuId::Map, cmBarCodeTool)->isEnabled());
}

TEST_F(LabelAppTest, ABadLayoutOnTheCommandLineGetsTheLoadsMessageAndAnEmptyDocument)
{
    // Nothing creates this file, so the load fails. Start must still return 0 and open the three
    // windows.
    options.LayoutPath = start.Path().string() + "/missing.lof";
    ui.answers = {MbResult::Ok};
    TLabelApp app(state);
    ASSERT_EQ(app.Start(options), 0);
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{options.LayoutPath + ": the file cannot be opened."});
    EXPECT_TRUE(state.Document.Objects.Empty());
    // The path that failed to load is not kept as the document's name.
    EXPECT_EQ(state.Document.FileName, "");
    EXPECT_EQ(app.Frame()->MdiArea().subWindowList().size(), 3);
}

} // namespace
} // namespace tabulon::desktop::testing
