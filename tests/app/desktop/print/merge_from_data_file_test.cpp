// File > "Merge from Data File..." in the real frame: the data file chosen through the UI
// services, a mapping changed in the real mapping dialog, the preview and printing taking the
// file's records, the status bar saying so, "Use Built-in Database" going back, and the
// merge remembered with the layout.
#include <filesystem>

#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/desktop/dialogs/merge_map_dialog.h"
#include "app/desktop/frame/button_bar.h"
#include "app/desktop/frame/child_windows.h"
#include "app/desktop/frame/label_frame.h"
#include "app/desktop/print/page_view.h"
#include "app/desktop/print/print_service.h"
#include "core/commands/layout_flows.h"
#include "core/print/data_file_merge.h"
#include "core/print/preview_view.h"
#include "core/program/program_state.h"
#include "core/ui/commands.h"
#include "core/ui/scripted_ui.h"
#include "qt/surface/qt_surface.h"
#include "support/recording_surface.h"
#include "support/temp_dir.h"
#include "tests/app/desktop/support/modal_answerer.h"
#include "tests/core/print/page_fixture.h"

namespace tabulon::desktop::testing {
namespace {

namespace fs = std::filesystem;

// A strict script for every question but the mapping, which the real dialog asks.
class MappingDialogUi : public ScriptedUi {
public:
    MappingDialogUi()
    {
        unscripted = [](const std::string& q) { ADD_FAILURE() << "unscripted: " << q; };
    }
    bool EditMergeMap(TMergeMapForm& form) override
    {
        mergeMapRequests.push_back(form);
        return RunMergeMapDialog(form, nullptr);
    }
};

TTextImportOptions CommaWithHeader()
{
    TTextImportOptions o = StartupTextImportOptions();
    o.Tab = 0;
    o.Comma = 1;
    o.Header = 1;
    return o;
}

class MergeFromDataFile : public ::testing::Test {
protected:
    MergeFromDataFile()
    {
        for (const char* ext : {".LOF", ".LDB", ".LBG"}) {
            fs::copy_file(std::string(TABULON_DATA_DIR) + "/examples/ADDRESS" + ext, dir / (std::string("ADDRESS") + ext));
        }
        // The example's fields are Name, Street and City; the file has them in another order
        // and a column more.
        dir.Write("people.csv", "City,Name,Street,Note\r\n"
                                "Rome,Ann Adler,1 Via Roma,first\r\n"
                                "Kraków,Łucja Żak,2 Rynek,second\r\n"
                                "北京,王小明,3 长安街,third\r\n");
        frame = std::make_unique<TLabelFrame>(state);
        frame->resize(1000, 700);
        frame->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        frame->OpenChildWindows();
        Settle();
        EXPECT_TRUE(OpenLayoutPath(state, dir / "ADDRESS.LOF"));
        Settle();
    }
    static void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    TPageView& Preview() const { return *static_cast<TPageView*>(frame->PreviewWindow()->widget()); }

    // File > Merge from Data File... on people.csv, the mapping dialog answered by step.
    void MergePeople(const std::function<void(QWidget&)>& step)
    {
        ui.files = {dir / "people.csv"};
        ui.textImportOptions = {CommaWithHeader()};
        frame->MdiArea().setActiveSubWindow(frame->DesignWindow());
        Settle();
        ModalAnswerer answer(step);
        frame->Command(cmMergeDataFile);
        Settle();
    }
    static void ClickOk(QWidget& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("ctl1"))->click(); }

    // The page as printing composes it now, at the preview's size.
    QImage Fresh()
    {
        const QSize size = Preview().viewport()->size();
        QImage image(size, QImage::Format_RGB32);
        QtSurface surface(image);
        TDocumentRecords records(state);
        PaintPreview(surface, state, records.Source(), {0, 0, size.width(), size.height()}, Preview().Pan());
        return image;
    }
    // The texts of the first labels of the preview's page, as it composes them.
    std::vector<std::string> Cells()
    {
        RecordingSurface surface;
        TDocumentRecords records(state);
        const QSize size = Preview().viewport()->size();
        PaintPreview(surface, state, records.Source(), {0, 0, size.width(), size.height()}, Preview().Pan());
        std::vector<std::string> out;
        for (const auto& c : testing_print::DrawnCells(surface.log)) out.push_back(c.texts);
        return out;
    }
    bool Enabled(TMenuId menu, uint16_t command)
    {
        frame->ShowCommandStates();
        QAction* a = frame->MenuAction(menu, command);
        EXPECT_NE(a, nullptr);
        return a && a->isEnabled();
    }

    fixtures::TempDir dir;
    MappingDialogUi ui;
    TProgramState state{ui};
    std::unique_ptr<TLabelFrame> frame;
};

TEST_F(MergeFromDataFile, AChangedMappingShowsInThePreviewAndTheStatusBarSaysWhereTheRecordsComeFrom)
{
    EXPECT_FALSE(Enabled(TMenuId::Map, cmUseBuiltInDatabase)) << "greyed while the database is in use";
    EXPECT_TRUE(Enabled(TMenuId::Map, cmMergeDataFile));
    MergePeople([](QWidget& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("MERGEMAP"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Merge from Data File"));
        // Each field beside the column of its name, with the first record's text.
        auto* name = d.findChild<QComboBox*>(QStringLiteral("column0"));
        auto* street = d.findChild<QComboBox*>(QStringLiteral("column1"));
        ASSERT_TRUE(name && street);
        EXPECT_EQ(name->currentText(), QStringLiteral("Name"));
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("value0"))->text(), QStringLiteral("Ann Adler"));
        EXPECT_EQ(street->currentText(), QStringLiteral("Street"));
        // The street field takes the note instead, chosen with the keyboard.
        street->setFocus();
        QTest::keyClick(street, Qt::Key_Down);
        EXPECT_EQ(street->currentText(), QStringLiteral("Note"));
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("value1"))->text(), QStringLiteral("first"));
        ClickOk(d);
    });
    ASSERT_TRUE(state.Merging());
    EXPECT_EQ(ui.fileRequests.at(0).title, "Merge from Data File");
    EXPECT_EQ(frame->MergeStatus().toStdString(), "Merging people.csv \u2014 3 records");

    // The preview shows what prints: record 2's values in cell 2, the note where the street was.
    Preview().repaint();
    Settle();
    EXPECT_EQ(Preview().Picture(), Fresh());
    const std::vector<std::string> cells = Cells();
    ASSERT_GE(cells.size(), 4u);
    EXPECT_NE(cells[1].find("Łucja Żak"), std::string::npos) << cells[1];
    EXPECT_NE(cells[1].find("second"), std::string::npos) << cells[1];
    EXPECT_NE(cells[1].find("Kraków"), std::string::npos) << cells[1];
    EXPECT_EQ(cells[1].find("Rynek"), std::string::npos) << cells[1];
    EXPECT_NE(cells[2].find("王小明"), std::string::npos) << cells[2];
    EXPECT_EQ(cells[3].find("Adler"), std::string::npos) << "past the last record: empty fields";

    // Back to the built-in database: its 40 addresses.
    EXPECT_TRUE(Enabled(TMenuId::Map, cmUseBuiltInDatabase));
    frame->MdiArea().setActiveSubWindow(frame->PreviewWindow());
    Settle();
    EXPECT_TRUE(Enabled(TMenuId::PageView, cmUseBuiltInDatabase));
    frame->Command(cmUseBuiltInDatabase);
    Settle();
    EXPECT_FALSE(state.Merging());
    EXPECT_EQ(frame->MergeStatus(), QString());
    EXPECT_FALSE(Enabled(TMenuId::PageView, cmUseBuiltInDatabase));
    EXPECT_EQ(Preview().Picture(), Fresh());
    EXPECT_EQ(Cells().at(1).find("Łucja"), std::string::npos);
}

TEST_F(MergeFromDataFile, TheMergeIsRememberedWithTheLayoutAndAMissingFileIsToldAtTheOpen)
{
    MergePeople([](QWidget& d) {
        auto* street = d.findChild<QComboBox*>(QStringLiteral("column1"));
        street->setCurrentIndex(street->findText(QStringLiteral("Note")));
        ClickOk(d);
    });
    ASSERT_TRUE(state.Merging());
    frame->MdiArea().setActiveSubWindow(frame->DesignWindow());
    Settle();
    frame->Command(cmSave);
    Settle();
    EXPECT_TRUE(fs::exists(dir / "ADDRESS.MRG"));

    // Opened again: the merge is taken up with its mapping.
    ASSERT_TRUE(OpenLayoutPath(state, dir / "ADDRESS.LOF"));
    Settle();
    ASSERT_TRUE(state.Merging());
    EXPECT_EQ(frame->MergeStatus().toStdString(), "Merging people.csv \u2014 3 records");
    EXPECT_NE(Cells().at(1).find("second"), std::string::npos);

    // The data file gone: said, and the built-in database takes over.
    fs::rename(dir / "people.csv", dir / "people-old.csv");
    ui.answers = {MbResult::Ok};
    ASSERT_TRUE(OpenLayoutPath(state, dir / "ADDRESS.LOF"));
    Settle();
    EXPECT_FALSE(state.Merging());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(dir / "people.csv" + ", which is missing."), std::string::npos);
    EXPECT_EQ(frame->MergeStatus(), QString());
    EXPECT_EQ(Preview().Picture(), Fresh());
}

int PdfPages(const QString& path)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished();
    const QString out = QString::fromLatin1(info.readAllStandardOutput());
    const int at = out.indexOf(QStringLiteral("Pages:"));
    return at < 0 ? -1 : out.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

TEST_F(MergeFromDataFile, PrintingTakesTheDataFilesRecords)
{
    MergePeople(ClickOk);
    ASSERT_TRUE(state.Merging());
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("merged.pdf"));
    TPrintService& service = frame->PrintService();
    service.StartLabelDialog = [](TStartLabelForm&) { return true; };
    service.PrintDialog = [&](QPrinter& printer, TPrintRequest&, int32_t) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        return true;
    };
    frame->Command(cmPrint);
    Settle();
    // Three records: one page (the built-in database's 40 would fill two).
    EXPECT_EQ(PdfPages(pdf), 1);
    // Read back by poppler: the file's names, in their own scripts.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    text.waitForFinished();
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("Łucja Żak"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("王小明"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("Ada Abernathy"))) << "no record of the built-in database";
}

// Another program saves the data file while the labels merge from it, as editors do (a new
// file renamed over the old one): the frame reads it again and the preview shows its records.
TEST_F(MergeFromDataFile, ADataFileSavedByAnotherProgramIsReadAgain)
{
    MergePeople(ClickOk);
    ASSERT_TRUE(state.Merging());
    dir.Write("people.new", "City,Name,Street,Note\r\nOslo,Bea Berg,4 Gate,\r\nLima,Cid,5 Calle,\r\n"
                            "Bern,Dan,6 Gasse,\r\nNice,Eve,7 Rue,\r\n");
    fs::rename(dir / "people.new", dir / "people.csv");
    QTRY_COMPARE_WITH_TIMEOUT(frame->MergeStatus().toStdString(), std::string("Merging people.csv \u2014 4 records"),
                              5000);
    EXPECT_TRUE(ui.messages.empty());
    Settle();
    EXPECT_NE(Cells().at(0).find("Bea Berg"), std::string::npos);
    Preview().repaint();
    Settle();
    EXPECT_EQ(Preview().Picture(), Fresh());
}

} // namespace
} // namespace tabulon::desktop::testing
