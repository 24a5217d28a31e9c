// The preview shows what prints: after every command that changes what a page holds, its
// picture is the page composed afresh from the document, the records and the stock as they are
// now; and a hidden preview composes nothing until it is shown again.
#include <filesystem>
#include <functional>

#include <QApplication>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QTest>
#include <gtest/gtest.h>

#include "app/desktop/database/db_form_view.h"
#include "app/desktop/print/page_view.h"
#include "app/desktop/print/print_service.h"
#include "app/desktop/stock/label_layout_win.h"
#include "app/desktop/stock/label_select_win.h"
#include "core/commands/layout_flows.h"
#include "core/database/locate_criteria.h"
#include "core/print/preview_view.h"
#include "core/print/record_file_source.h"
#include "core/ui/commands.h"
#include "qt/surface/qt_surface.h"
#include "support/named_stocks.h"
#include "tests/app/desktop/frame/frame_fixture.h"

namespace tabulon::desktop::testing {
namespace {

namespace fs = std::filesystem;

// The windows and the example layout stay open for the whole test, so the steps of one test build
// on each other: each starts from the page the last one left.
class PreviewFollows : public ExampleFrameTest {
protected:
    PreviewFollows()
    {
        // The second stock gives the selection test something to change to. The list is set before
        // the example opens.
        state.StockList = {DefaultLabelSpec(), fixtures::Named("Wide", 4.0)};
        OpenExample();
    }

    // The cast is unchecked: it holds only while the preview window's widget is a TPageView, and
    // the windows must be open already.
    TPageView& Preview() const { return *static_cast<TPageView*>(frame->PreviewWindow()->widget()); }
    TDbFormView& Form() const { return *static_cast<TDbFormView*>(frame->DatabaseWindow()->widget()); }

    // The page as printing would compose it now, at the preview's size and pan.
    QImage Fresh()
    {
        const QSize size = Preview().viewport()->size();
        // QImage equality looks at size and format as well as pixels, so this image takes the
        // viewport's size and RGB32 to be comparable with Picture().
        QImage image(size, QImage::Format_RGB32);
        QtSurface surface(image);
        // A new source reads the work record file itself, so records the preview failed to take up
        // show as a difference.
        TRecordFileSource records(state.Document.DbLayout);
        records.Open(state.Document.WorkRecordName);
        PaintPreview(surface, state, records, {0, 0, size.width(), size.height()}, Preview().Pan());
        return image;
    }

    // Runs the step, lets the windows settle, and checks the preview shows what prints and
    // that the step did change the page.
    void ExpectPreviewFollows(const std::function<void()>& step)
    {
        // Repaints still waiting from an earlier step must be over first, or the picture taken as
        // "before" would be an old one.
        Settle();
        const QImage before = Preview().Picture().copy();
        // A failed ASSERT leaves only this helper: the step is not run, but the calling test goes
        // on.
        ASSERT_EQ(before, Fresh()) << "the preview was stale before the step";
        step();
        Settle();
        // Without this check a command that did nothing would pass, since an unchanged preview
        // would still equal an unchanged page.
        EXPECT_NE(Fresh(), before) << "the step changed nothing the page shows";
        EXPECT_EQ(Preview().Picture(), Fresh());
    }

    void Database(uint16_t command)
    {
        // The frame is given only a command number, so the database window is made the active one
        // first.
        Activate(frame->DatabaseWindow());
        frame->Command(command);
    }
};

TEST_F(PreviewFollows, RecordCommands)
{
    // Update: the first record's name typed anew.
    ExpectPreviewFollows([&] {
        Form().Form().SetBoxText(0, "Zacharias Quill");
        Database(cmUpdateRecord);
    });
    // Delete: every later record moves up a label.
    ExpectPreviewFollows([&] {
        // The answer is queued before the command, because the question comes up while the command
        // runs.
        ui.answers = {MbResult::Ok};
        Database(cmDeleteRecord);
    });
    // Add: the new record is the second page's last label.
    ASSERT_TRUE(Preview().RunCommand(cmNextPage));
    // This needs the page turned above: on the first page the new last record would not show and
    // the step would count as no change.
    ExpectPreviewFollows([&] {
        Database(cmAddRecord);
        Form().Form().SetBoxText(0, "Yolanda Ames");
        Database(cmUpdateRecord);
    });
    // Sort: the names from Z to A.
    ExpectPreviewFollows([&] {
        TSortForm form;
        form.KeyChoice[0] = "Name";
        // Only the first key sorts; the others are set to "not selected" from index 1 on.
        for (int k = 1; k < TSortForm::kKeys; ++k) form.KeyChoice[k] = std::string(kSortNotSelected);
        form.AscendingChoice = 0;
        form.DescendingChoice = 1;
        ui.sorts.push_back(form);
        Database(cmSortDatabase);
    });
}

TEST_F(PreviewFollows, DuplicateLabelsFollowTheRecordMovedTo)
{
    // The duplicate command stays in force for the two steps after it, so moving to the next
    // record, and then to record 7, changes the page.
    ExpectPreviewFollows([&] { Database(cmDuplicateLabel); });
    ExpectPreviewFollows([&] { Database(cmNextRecord); });
    ExpectPreviewFollows([&] {
        ui.gotoTexts.push_back("7");
        Database(cmGotoRecord);
    });
}

TEST_F(PreviewFollows, FindWithTheFilter)
{
    ExpectPreviewFollows([&] {
        TLocateForm form;
        form.FieldChoice = "City";
        form.OperatorChoice = std::string(kLocateOperatorChoices[1]);  // greater than
        form.LocateText.SetText("M");
        // The two choices work as a pair: 0 and 1 here pick the filter and not the plain locate.
        form.LocateChoice = 0;
        form.FilterChoice = 1;
        ui.locates.push_back(form);
        ui.answers = {MbResult::Ok};
        Database(cmFindRecords);
    });
}

TEST_F(PreviewFollows, TheStockChosenAndThePaperSetUp)
{
    ExpectPreviewFollows([&] {
        frame->OpenLabelSelection();
        auto* window = qobject_cast<TLabelSelectWin*>(frame->StockSelection());
        // Inside the lambda a failed ASSERT returns from the lambda alone; ExpectPreviewFollows
        // then reports the unchanged page as well.
        ASSERT_NE(window, nullptr);
        window->List().setCurrentRow(1);
        window->accept();
    });
    ExpectPreviewFollows([&] {
        TPrintService& print = frame->PrintService();
        // Stands in for the setup dialog. Legal is 14 inches long, so the page's shape in the
        // preview has to change.
        print.SetupDialog = [](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setPageSize(QPageSize(QPageSize::Legal));
            return true;
        };
        frame->Command(cmPrintSetup);
    });
}

TEST_F(PreviewFollows, AnEditInTheDesignWindow)
{
    ExpectPreviewFollows([&] {
        Activate(frame->DesignWindow());
        // The flip works on the selection, so everything is selected first.
        frame->Command(cmSelectAll);
        frame->Command(cmFlipHorizontal);
    });
}

TEST_F(PreviewFollows, AHiddenPreviewComposesNothingUntilItIsShown)
{
    auto* window = static_cast<QMdiSubWindow*>(frame->PreviewWindow());
    window->showMinimized();
    Settle();
    // Counted after the minimising has settled, so compositions from before it do not enter the
    // comparison.
    const int composed = Preview().Compositions();
    Database(cmDuplicateLabel);
    Database(cmNextRecord);
    Database(cmNextRecord);
    Settle();
    EXPECT_EQ(Preview().Compositions(), composed);
    window->showNormal();
    Settle();
    // Three commands while hidden cost one composition when shown, not three: with 4 before, the
    // count must be 5.
    EXPECT_EQ(Preview().Compositions(), composed + 1);
    EXPECT_EQ(Preview().Picture(), Fresh());
}

TEST_F(PreviewFollows, ManyChangesInOneTurnComposeOnce)
{
    const int composed = Preview().Compositions();
    // No events are processed between the five notes, so they are all waiting when Settle runs and
    // must be merged into one composition.
    for (int i = 0; i < 5; ++i) state.NoteChange(kChangedRecords);
    Settle();
    EXPECT_EQ(Preview().Compositions(), composed + 1);
    // A change the preview does not show composes nothing.
    state.SetStatusText("elsewhere");
    Settle();
    EXPECT_EQ(Preview().Compositions(), composed + 1);
}

TEST_F(PreviewFollows, PageKeysTurnThePages)
{
    Activate(frame->PreviewWindow());
    Preview().setFocus();
    QTest::keyClick(&Preview(), Qt::Key_PageDown);
    // Needs at least two pages of records; the page number counts from 1.
    EXPECT_EQ(state.Document.PreviewPage, 2);
    QTest::keyClick(&Preview(), Qt::Key_PageUp);
    EXPECT_EQ(state.Document.PreviewPage, 1);
}

} // namespace
} // namespace tabulon::desktop::testing

namespace tabulon::desktop::testing {
namespace {

TEST_F(PreviewFollows, APreviewUnderAMaximisedWindowComposesWhenItShowsAgain)
{
    // The preview is not minimised here, only covered by the maximised window, which is another
    // way of being out of sight.
    auto* design = static_cast<QMdiSubWindow*>(frame->DesignWindow());
    design->showMaximized();
    Activate(frame->DesignWindow());
    Settle();
    const int composed = Preview().Compositions();
    frame->Command(cmSelectAll);
    frame->Command(cmFlipHorizontal);
    Settle();
    // The flip has changed the document by now, so a preview that composed while covered would
    // have raised the count.
    EXPECT_EQ(Preview().Compositions(), composed);
    Activate(frame->PreviewWindow());
    Settle();
    EXPECT_EQ(Preview().Picture(), Fresh());
}

} // namespace
} // namespace tabulon::desktop::testing

namespace tabulon::desktop::testing {
namespace {

TEST_F(PreviewFollows, AnArrowKeyInTheDesignWindow)
{
    ExpectPreviewFollows([&] {
        Activate(frame->DesignWindow());
        frame->Command(cmSelectAll);
        auto* design = frame->DesignWindow()->widget();
        QWidget* canvas = design->findChild<QWidget*>(QStringLiteral("Tcanvas"));
        ASSERT_NE(canvas, nullptr);
        // The key is for the canvas inside the design window, found by its object name, and it
        // moves what was selected above.
        canvas->setFocus();
        QTest::keyClick(canvas, Qt::Key_Right);
    });
}

} // namespace
} // namespace tabulon::desktop::testing

namespace tabulon::desktop::testing {
namespace {

TEST_F(PreviewFollows, OpeningALayoutComposesThePreviewOnce)
{
    const int composed = Preview().Compositions();
    // Clears the modified mark so that opening has no unsaved work to ask about.
    state.Document.Modified = 0;
    ASSERT_TRUE(OpenLayoutPath(state, dir / "ADDRESS.LOF"));
    Settle();
    EXPECT_EQ(Preview().Compositions(), composed + 1);
    EXPECT_EQ(Preview().Picture(), Fresh());
}

} // namespace
} // namespace tabulon::desktop::testing
