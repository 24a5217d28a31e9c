/*
 * Runs TPrintService in two ways and checks what comes out. One fixture replaces its dialogs with
 * callbacks that send the job to a PDF in a temporary directory; the other opens Qt's own print
 * dialog and answers it from a ModalAnswerer, since the call blocks until the dialog closes.
 * Results are read from the request, from the page size in the program state, or from the PDF with
 * the poppler tools. The service keeps one printer between jobs, so several tests check that
 * nothing of a job stays behind on it. Tests that need the CUPS PDF queue skip themselves without
 * it.
 */
#include "support/recording_observer.h"
#include "app/desktop/print/print_service.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/model/label_object.h"
#include "core/model/object_kinds.h"
#include "core/model/object_style.h"
#include "core/model/view_mapping.h"
#include "core/picture/image_library_link.h"
#include "core/program/program_state.h"
#include "core/stock/label_stock.h"
#include "core/ui/scripted_ui.h"
#include "qt/picture/qt_image_library.h"
#include "support/cups_pdf_queue.h"
#include "support/strict_ui.h"
#include "tests/app/desktop/support/modal_answerer.h"

namespace tabulon::desktop {
namespace {

// Reads the count from pdfinfo's "Pages:" line: the six characters of the label are cut off, the
// rest of that line is trimmed, and "   3" gives 3. Without such a line, as when the file is
// missing or the tool does not run, the result is -1, which no expected count equals.
int PdfPages(const QString& path)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished();
    const QString out = QString::fromLatin1(info.readAllStandardOutput());
    const int at = out.indexOf(QStringLiteral("Pages:"));
    return at < 0 ? -1 : out.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

class PrintService : public ::testing::Test {
protected:
    PrintService()
    {
        fixtures::MakeStrict(ui);
        state.ActiveStock = DefaultLabelSpec();
        ResetPageView(state.Document, 8.5, 11.0);
        // The callbacks capture the fixture and read its members when called, so a test may set
        // previewOpen or copies after construction, as long as it does so before Print.
        service.IsPreviewOpen = [this] { return previewOpen; };
        service.StartLabelDialog = [](TStartLabelForm&) { return true; };
        service.PrintDialog = [this](QPrinter& printer, TPrintRequest& request, int32_t pageCount) {
            pagesOffered = pageCount;
            // The copies go into the request and not onto the printer, which is how the service is
            // meant to receive them.
            request.Copies = copies;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            // A4 differs from the 8.5 by 11 page set above, so a test can tell that the paper was
            // taken from the printer.
            printer.setPageSize(QPageSize(QPageSize::A4));
            return true;
        };
    }

    ScriptedUi ui;
    // The order of the members matters: state is built on ui, service on state, and pdf takes its
    // path from dir, so each must be declared after what it uses.
    TProgramState state{ui};
    TPrintService service{state, nullptr};
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    bool previewOpen = true;
    int copies = 1;
    int32_t pagesOffered = -1;
};

TEST_F(PrintService, PrintsThroughTheChosenPrinterWithTheJobsOwnCopies)
{
    copies = 3;
    service.Print();
    // The dialog is offered the pages of a single copy, not 3 for the three copies.
    EXPECT_EQ(pagesOffered, 1);
    // Three collated copies of the one page, made by the job: the printer's count stays 1.
    EXPECT_EQ(PdfPages(pdf), 3);
    // Were the printer's count 3 as well, the three copies in the job would be multiplied to nine.
    EXPECT_EQ(service.Printer().copyCount(), 1);
    // The printer's paper became the page.
    EXPECT_NEAR(state.PageWidth, 8.27, 0.01);
    // A4 is 210 by 297 mm; divided by 25.4 that is 8.27 by 11.69 inches, with the tolerance for
    // rounding.
    EXPECT_NEAR(state.PageHeight, 11.69, 0.01);
}

TEST_F(PrintService, WithoutThePreviewItSaysSoAndPrintsNothing)
{
    previewOpen = false;
    // One answer for the one message expected.
    ui.answers = {MbResult::Ok};
    service.Print();
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"The Print Preview window must be active to print"}));
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintService, PrinterOffsetsAreKeptPerPrinter)
{
    // A printer with nothing saved reads as zero. The offsets are found by name alone, outside the
    // service and the state, so this relies on no earlier "Office" entry.
    EXPECT_DOUBLE_EQ(LoadPrinterOffset(QStringLiteral("Office")).AcrossMm, 0);
    SavePrinterOffset(QStringLiteral("Office"), {1.5, -2});
    const TPrinterOffset o = LoadPrinterOffset(QStringLiteral("Office"));
    EXPECT_DOUBLE_EQ(o.AcrossMm, 1.5);
    EXPECT_DOUBLE_EQ(o.DownMm, -2);
    EXPECT_DOUBLE_EQ(LoadPrinterOffset(QStringLiteral("Other")).DownMm, 0);
}

TEST_F(PrintService, PrintSetupResetsThePageViewToThePaperAtOnce)
{
    // Has to exist before PrintSetup runs, or it would miss the change it is to record.
    fixtures::RecordingObserver views(state);
    service.SetupDialog = [](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::Legal));
        return true;
    };
    service.PrintSetup();
    EXPECT_TRUE(views.changes & kChangedPaper);
    // The fixture starts at 11 inches, so 14 can only have come from the Legal paper.
    EXPECT_DOUBLE_EQ(state.PageHeight, 14.0);
    // The page extent follows: 14 inches are 14,000 world units.
    EXPECT_NEAR(state.Document.PageExtent.Y2 - state.Document.PageExtent.Y1, 14000, 1);
}

TEST_F(PrintService, TheAlignmentPagePrintsOnePage)
{
    service.PrintAlignmentPage();
    // The page lands in the same file because only the fixture's PrintDialog callback names it:
    // the alignment page asks for a printer as a normal job does.
    EXPECT_EQ(PdfPages(pdf), 1);
}

} // namespace
} // namespace tabulon::desktop

namespace tabulon::desktop {
namespace {

TEST_F(PrintService, TheOffsetDialogKeepsTheChosenPrintersOffset)
{
    service.OffsetDialog = [](TPrinterOffset& offset, const QString&) {
        // The dialog is handed the offset kept so far, zero for a printer that has none.
        EXPECT_DOUBLE_EQ(offset.AcrossMm, 0);
        offset = {2.5, -1};
        return true;
    };
    service.EditOffset();
    // The offset is looked up under the name of the service's current printer, the same key
    // EditOffset must have saved it under.
    const TPrinterOffset kept = LoadPrinterOffset(service.Printer().printerName());
    EXPECT_DOUBLE_EQ(kept.AcrossMm, 2.5);
    EXPECT_DOUBLE_EQ(kept.DownMm, -1);
}

} // namespace
} // namespace tabulon::desktop

namespace tabulon::desktop {
namespace {

using testing::ModalAnswerer;

// Finds a control by its object name in Qt's dialog. Those names are Qt's own and may differ in
// another Qt, so a missing one throws with its name in the message instead of giving a null
// reference.
template <typename W>
W& Child(QWidget& dialog, const char* name)
{
    W* w = dialog.findChild<W*>(QString::fromLatin1(name));
    if (!w) throw std::runtime_error(std::string("no ") + name + " in the print dialog");
    return *w;
}

// Qt's own print dialog on the service's kept printer, as File > Print shows it.
class RealPrintDialog : public ::testing::Test {
protected:
    // PrintDialog is left unset here, unlike in the other fixture, so AskPrintJob opens the real
    // dialog.
    RealPrintDialog() { fixtures::MakeStrict(ui); }

    // Answers the dialog with step, after choosing where it prints: a PDF file (the last
    // entry of the printers), or the queue named.
    TPrintRequest Ask(const std::function<void(QWidget&)>& step, int32_t pages, const QString& queue = {})
    {
        TPrintRequest request;
        bool accepted = false;
        {
            // The answerer must be in place before AskPrintJob, which does not return until the
            // dialog is closed; the inner block ends it before another dialog is asked for.
            ModalAnswerer answer([&](QWidget& dialog) {
                auto& printers = Child<QComboBox>(dialog, "printers");
                if (queue.isEmpty()) {
                    // The printer is chosen before the step runs, because the controls the dialog
                    // offers depend on it.
                    printers.setCurrentIndex(printers.count() - 1);
                    Child<QLineEdit>(dialog, "filename").setText(pdf);
                } else {
                    // An unknown name gives index -1, no printer at all, so callers check for the
                    // queue first.
                    printers.setCurrentIndex(printers.findText(queue));
                }
                step(dialog);
            });
            accepted = service.AskPrintJob(request, pages);
        }
        EXPECT_TRUE(accepted);
        return request;
    }
    static void Print(QWidget& dialog)
    {
        // A message of Qt's dialog (a page set it refuses, say) fails the test, not waits.
        QTimer::singleShot(2000, &dialog, [] {
            // The timer is started before the click because a message box would hold the click up
            // in its own event loop. With the dialog as its context, the timer is dropped if the
            // dialog is destroyed within the two seconds.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "the print dialog said: " << box->text().toStdString();
                box->reject();
            }
        });
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        buttons->button(QDialogButtonBox::Ok)->click();
    }

    ScriptedUi ui;
    TProgramState state{ui};
    TPrintService service{state, nullptr};
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
};

TEST_F(RealPrintDialog, EveryDialogStartsWithAllPagesOneCopyInOrder)
{
    const TPrintRequest first = Ask(
        [](QWidget& d) {
            // Every choice is moved away from its default, so that any one kept for the second
            // dialog would show there.
            Child<QRadioButton>(d, "printRange").setChecked(true);
            Child<QSpinBox>(d, "from").setValue(2);
            Child<QSpinBox>(d, "to").setValue(2);
            Child<QSpinBox>(d, "copies").setValue(3);
            Child<QCheckBox>(d, "collate").setChecked(false);
            Child<QCheckBox>(d, "reverse").setChecked(true);
            Print(d);
        },
        3);
    EXPECT_EQ(first.FromPage, 2);
    EXPECT_EQ(first.ToPage, 2);
    EXPECT_EQ(first.Copies, 3);
    EXPECT_FALSE(first.Collate);
    EXPECT_TRUE(first.Reverse);
    // The job prints the copies; the printer itself makes one.
    EXPECT_EQ(service.Printer().copyCount(), 1);

    // Print again, Enter: the choices of the last job are not kept hidden in the dialog.
    const TPrintRequest again = Ask([](QWidget& d) { QTest::keyClick(&d, Qt::Key_Return); }, 3);
    // No value in either page means the whole job, which is different from a range that happens to
    // cover it.
    EXPECT_FALSE(again.FromPage.has_value());
    EXPECT_FALSE(again.ToPage.has_value());
    EXPECT_TRUE(again.Spans.empty());
    EXPECT_EQ(again.Copies, 1);
    EXPECT_TRUE(again.Collate);
    EXPECT_FALSE(again.Reverse);
}

TEST_F(RealPrintDialog, CopiesFromAFieldAreChosenBesideTheCopiesCount)
{
    TDbLayout& layout = state.Document.DbLayout;
    layout.FieldCount = 2;
    layout.Fields[0].SetName("Name");
    layout.Fields[1].SetName("Count");
    QStringList offered;
    bool besideCopies = false;
    const TPrintRequest r = Ask(
        [&](QWidget& d) {
            auto& choice = Child<QComboBox>(d, "copiesFieldCombo");
            for (int i = 0; i < choice.count(); ++i) offered << choice.itemText(i);
            // Checks the placing: the field list must sit somewhere inside the widget that holds
            // the copies box.
            besideCopies = Child<QSpinBox>(d, "copies").parentWidget()->isAncestorOf(&choice);
            EXPECT_EQ(choice.currentIndex(), 0);
            choice.setCurrentIndex(2);
            Print(d);
        },
        3);
    EXPECT_EQ(offered, (QStringList{QStringLiteral("None"), QStringLiteral("Name"), QStringLiteral("Count")}));
    EXPECT_TRUE(besideCopies);
    // "None" takes the first entry, so the field is the index less one: entry 2, "Count", is field
    // 1, and entry 0 gives -1.
    EXPECT_EQ(r.CopiesField, 1);

    // The dialog opens on the field the request holds; None gives one label a record.
    TPrintRequest request;
    request.CopiesField = 1;
    {
        // Asks the service directly, since Ask begins with an empty request and this one must go
        // in with a field already chosen.
        ModalAnswerer answer([&](QWidget& d) {
            auto& choice = Child<QComboBox>(d, "copiesFieldCombo");
            EXPECT_EQ(choice.currentIndex(), 2);
            choice.setCurrentIndex(0);
            auto& printers = Child<QComboBox>(d, "printers");
            printers.setCurrentIndex(printers.count() - 1);
            Child<QLineEdit>(d, "filename").setText(pdf);
            Print(d);
        });
        EXPECT_TRUE(service.AskPrintJob(request, 3));
    }
    EXPECT_EQ(request.CopiesField, -1);
}

TEST_F(RealPrintDialog, APageSetAndOddOrEvenPagesOfAQueueArePrintedByTheJob)
{
    if (!fixtures::HasCupsPdfQueue()) GTEST_SKIP() << "no Tabulon_PDF queue (scripts/cups-queue.sh)";
    const TPrintRequest r = Ask(
        [](QWidget& d) {
            Child<QRadioButton>(d, "pagesRadioButton").setChecked(true);
            Child<QLineEdit>(d, "pagesLineEdit").setText(QStringLiteral("1,3-4"));
            Child<QComboBox>(d, "pageSetCombo").setCurrentIndex(2);  // Even Pages
            Print(d);
        },
        5, fixtures::kCupsPdfQueue);
    // "1,3-4" becomes two spans, a single page being a span that starts and ends on itself. They
    // hold pages 1, 3 and 4, and of those only 4 is even.
    EXPECT_EQ(r.Spans, (std::vector<TPageSpan>{{1, 1}, {3, 4}}));
    EXPECT_EQ(r.Parity, PageParity::Even);
    EXPECT_EQ(PagesOfACopy(r, 5), (std::vector<int32_t>{4}));

    // Nothing of it is left for the next dialog.
    const TPrintRequest again = Ask([](QWidget& d) { QTest::keyClick(&d, Qt::Key_Return); }, 5,
                                    fixtures::kCupsPdfQueue);
    EXPECT_TRUE(again.Spans.empty());
    EXPECT_EQ(again.Parity, PageParity::All);
    EXPECT_EQ(PagesOfACopy(again, 5), (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(PrintService, CancelAbandonsTheJobSoNothingIsPrinted)
{
    // Ten copies of the page: enough for the progress dialog, whose Cancel is pressed as soon
    // as it is there.
    copies = 10;
    QTimer cancel;
    // An interval of zero fires whenever events are processed, including those the progress dialog
    // handles during Print. The timer must be running before Print, which returns only when the
    // job is over.
    cancel.setInterval(0);
    QObject::connect(&cancel, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<QProgressDialog*>(w)) progress->cancel();
        }
    });
    cancel.start();
    service.Print();
    EXPECT_FALSE(QFile::exists(pdf));
    // The directory must be empty altogether, so a partial file left under another name fails too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{});
}

// Clip art prints on the real print system once the picture library is installed, as the
// command line draws it.
TEST_F(PrintService, ClipArtPrintsOnTheQueue)
{
    if (!fixtures::HasCupsPdfQueue()) GTEST_SKIP() << "no Tabulon_PDF queue (scripts/cups-queue.sh)";
    const QString picture = dir.filePath(QStringLiteral("logo.png"));
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(picture));
    TLabelDocument& d = state.Document;
    d.StyleList.push_back(StartupStyle());
    const std::string path = picture.toStdString();
    // The object's data is the picture's path with a closing zero byte, hence the size plus one: a
    // path of 20 bytes takes 21.
    auto o = NewObject(okClipArt, 200, 200, 1200, 700, uint32_t(path.size() + 1), 1);
    o->Data.assign(path.begin(), path.end());
    o->Data.push_back(0);
    d.Objects.Append(std::move(o));
    QtImageLibrary library;
    // The state only points at this local library and outlives it, so the pointer is cleared right
    // after printing, before an ASSERT can leave the test.
    state.Pictures.Installed = &library;

    service.PrintDialog = [](QPrinter& printer, TPrintRequest&, int32_t) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(fixtures::kCupsPdfQueue);
        return true;
    };
    // Files of earlier jobs may have the same name pattern; this list tells them from the new one.
    const QStringList before = fixtures::CupsPdfFiles(QStringLiteral("Tabulon-job"));
    service.Print();
    state.Pictures.Installed = nullptr;
    QString printed;
    for (int wait = 0; wait < 300 && printed.isEmpty(); ++wait) {
        const QString found = fixtures::WaitForCupsPdf(QStringLiteral("Tabulon-job"), 100);
        if (!found.isEmpty()) {
            // The file the wait reports may be an old one, so the directory is listed again and
            // only a file not seen before is taken. Otherwise the loop goes round again, up to 300
            // times.
            for (const QString& f : fixtures::CupsPdfFiles(QStringLiteral("Tabulon-job"))) {
                if (!before.contains(f)) printed = f;
            }
        }
    }
    ASSERT_FALSE(printed.isEmpty()) << "cups-pdf wrote nothing";
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), printed});
    images.waitForFinished();
    // Empty parts are skipped so that the last line break does not count as a line: 32 lines less
    // the 2 of the heading are 30.
    const QStringList lines = QString::fromLatin1(images.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The queue writes outside the temporary directory, so the file is removed by hand, ahead of
    // the check that may fail.
    QFile::remove(printed);
    // Two heading lines, then one line a picture: one on each of the page's 30 labels.
    EXPECT_EQ(lines.size() - 2, 30);
}

} // namespace
} // namespace tabulon::desktop
