/*
 * Runs SystemPrinter over a QPrinter both ways: writing a PDF file and sending a job to a CUPS
 * queue. PrintPages supplies the pages between BeginJob and the EndJob or AbortJob that closes the
 * job; the tests then look at the file, its directory or what the queue wrote. With file output
 * the old file must survive until a job ends well; on the queue, the pages of a finished job and
 * no others must come out. Tests that need the Tabulon_PDF queue or a tmpfs skip themselves where
 * there is none.
 */
#include "qt/print/system_printer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "qt/print/cups_queue.h"
#include "support/cups_pdf_queue.h"
#include "support/small_tmpfs.h"

namespace tabulon {
namespace {

using fixtures::PdfPageCount;

// Pages of a job, each with a line on it; false when the printer refused one.
bool PrintPages(SystemPrinter& device, int pages)
{
    for (int i = 0; i < pages; ++i) {
        Surface* s = device.BeginPage();
        // A refusal returns with the job still open: the caller, who began it, also has to abort
        // it.
        if (!s) return false;
        s->MoveTo(100, 100);
        s->LineTo(1000, 1000 + 100 * i);
        if (!device.EndPage()) return false;
    }
    return true;
}

// A file that cannot be opened reads as empty, so a lost file fails the comparison with its old
// text.
QByteArray Contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(SystemPrinterToFile, AnAbandonedJobLeavesTheFileAsItWasAndAFinishedOneReplacesIt)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("labels.pdf"));
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the labels printed last week");
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    SystemPrinter device(printer);

    ASSERT_TRUE(device.BeginJob("Tabulon"));
    ASSERT_TRUE(PrintPages(device, 2));
    device.AbortJob();
    EXPECT_EQ(Contents(pdf), QByteArray("the labels printed last week"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("labels.pdf")}) << "no spool left";
    // The printer has to name the final file again, since the second job begins on the same device
    // without setting it.
    EXPECT_EQ(printer.outputFileName(), pdf);

    ASSERT_TRUE(device.BeginJob("Tabulon"));
    ASSERT_TRUE(PrintPages(device, 3));
    EXPECT_TRUE(device.EndJob()) << device.ErrorText();
    // Three pages, not five: the two of the abandoned job must not carry over.
    EXPECT_EQ(PdfPageCount(pdf), 3);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("labels.pdf")});
    EXPECT_EQ(printer.outputFileName(), pdf);
}

// Qt's PDF engine writes the spool file itself and says nothing when its last flush does
// not fit: at every fill level of a real disk the job either leaves a whole PDF or fails
// with the disk's reason and the old file in place.
TEST(SystemPrinterToFile, OnAFullDiskTheJobFailsWithTheDisksReasonAndKeepsTheOldFile)
{
    fixtures::SmallTmpfs disk(256 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here: " << disk.Why();
    const QString pdf = QString::fromStdString(disk.File("labels.pdf"));
    int printed = 0, failed = 0;
    // From 0 to 256 KB in steps of 4 makes 65 levels, so that the space can run out at different
    // points of the job.
    for (size_t filled = 0; filled <= 256; filled += 4) {
        SCOPED_TRACE(std::to_string(filled) + " KB filled");
        disk.Fill(filled * 1024);
        {
            QFile old(pdf);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
            old.write("old");
        }
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        SystemPrinter device(printer);
        // The && chain stops at the first step that fails, so a refusal by BeginJob, by a page or
        // by EndJob counts as a failed job.
        const bool ended = device.BeginJob("Tabulon") && PrintPages(device, 40) && device.EndJob();
        if (ended) {
            ++printed;
            EXPECT_EQ(PdfPageCount(pdf), 40);
        } else {
            ++failed;
            // This is reached even when BeginJob failed, and ErrorText is read only afterwards, so
            // AbortJob must cope with the first and preserve the second.
            device.AbortJob();  // as the print job does on a failure
            EXPECT_EQ(device.ErrorText(), pdf.toStdString() + ": the file cannot be written (" +
                                              std::strerror(ENOSPC) + ").");
            EXPECT_EQ(Contents(pdf), QByteArray("old"));
        }
        EXPECT_EQ(disk.Files(), std::vector<std::string>{"labels.pdf"}) << "no spool left";
    }
    // Without both counts the loop could pass with only one outcome tried, for instance if the PDF
    // never fitted on the disk.
    EXPECT_GT(printed, 0);
    EXPECT_GT(failed, 0);
}

TEST(SystemPrinterToFile, AFileThatCannotBeWrittenFailsTheJob)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/nonexistent-directory/labels.pdf"));
    SystemPrinter device(printer);
    // With no directory to write into, BeginJob itself has to refuse, before a page is drawn.
    EXPECT_FALSE(device.BeginJob("Tabulon"));
    EXPECT_EQ(device.ErrorText(), std::string("/nonexistent-directory/labels.pdf: the file cannot be written (") +
                                      std::strerror(ENOENT) + ").");
}

TEST(QueueOptions, ThePagesTheDialogChoseAreNotChosenAgainByTheServer)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!fixtures::HasCupsPdfQueue()) GTEST_SKIP() << "no Tabulon_PDF queue (scripts/cups-queue.sh)";
    printer.setPrinterName(fixtures::kCupsPdfQueue);
    // The list is flat, each name followed by its value. job-priority has nothing to do with pages
    // and shows that other options pass through.
    SetCupsOptions(printer, {QStringLiteral("page-set"), QStringLiteral("odd"), QStringLiteral("job-priority"),
                             QStringLiteral("50"), QStringLiteral("page-ranges"), QStringLiteral("1,3")});
    printer.setDuplex(QPrinter::DuplexNone);
    const QStringList options = QueueOptions(printer);
    EXPECT_FALSE(options.contains(QStringLiteral("page-set")));
    EXPECT_FALSE(options.contains(QStringLiteral("page-ranges")));
    EXPECT_TRUE(options.contains(QStringLiteral("job-priority")));
    // The list has to open with media and sides, taken from the printer's own page size and duplex
    // setting.
    EXPECT_EQ(options.mid(0, 4), (QStringList{QStringLiteral("media"), printer.pageLayout().pageSize().key(),
                                              QStringLiteral("sides"), QStringLiteral("one-sided")}));
}

// Through the real print system. The jobs have titles of their own, so that the files
// cups-pdf writes for them are told from any other job's.
class SystemPrinterOnQueue : public ::testing::Test {
protected:
    // googletest calls TearDown even after a skip here; titles is then empty and nothing is
    // removed.
    void SetUp() override
    {
        if (!fixtures::HasCupsPdfQueue()) GTEST_SKIP() << "no Tabulon_PDF queue (scripts/cups-queue.sh)";
        printer.setPrinterName(fixtures::kCupsPdfQueue);
    }
    void TearDown() override
    {
        for (const QString& t : titles) {
            for (const QString& f : fixtures::CupsPdfFiles(t)) QFile::remove(f);
        }
    }
    // In process 4242, "Abandoned" becomes TabulonTestAbandoned4242. The process id keeps test
    // runs side by side apart, and titles remembers the name for TearDown.
    QString Title(const char* what)
    {
        titles << QStringLiteral("TabulonTest%1%2").arg(QLatin1String(what)).arg(getpid());
        return titles.back();
    }

    QPrinter printer{QPrinter::HighResolution};
    QStringList titles;
};

TEST_F(SystemPrinterOnQueue, AnAbandonedJobNeverReachesThePrinter)
{
    SystemPrinter device(printer);
    const QString abandoned = Title("Abandoned");
    ASSERT_TRUE(device.BeginJob(abandoned.toStdString()));
    ASSERT_TRUE(PrintPages(device, 2));
    device.AbortJob();

    // The queue prints its jobs in turn: once a job sent after it is out, the abandoned one
    // would be out too.
    const QString finished = Title("Finished");
    ASSERT_TRUE(device.BeginJob(finished.toStdString()));
    ASSERT_TRUE(PrintPages(device, 1));
    ASSERT_TRUE(device.EndJob()) << device.ErrorText();
    const QString printed = fixtures::WaitForCupsPdf(finished);
    ASSERT_FALSE(printed.isEmpty()) << "cups-pdf wrote nothing";
    EXPECT_EQ(PdfPageCount(printed), 1);
    EXPECT_TRUE(fixtures::CupsPdfFiles(abandoned).isEmpty());
}

TEST_F(SystemPrinterOnQueue, EveryPageOfTheJobIsPrintedWhateverTheDialogLeftForTheServer)
{
    // A dialog's page set and pages, which the job has applied already.
    SetCupsOptions(printer, {QStringLiteral("page-set"), QStringLiteral("odd"), QStringLiteral("page-ranges"),
                             QStringLiteral("1")});
    SystemPrinter device(printer);
    const QString title = Title("AllPages");
    ASSERT_TRUE(device.BeginJob(title.toStdString()));
    ASSERT_TRUE(PrintPages(device, 3));
    ASSERT_TRUE(device.EndJob()) << device.ErrorText();
    const QString printed = fixtures::WaitForCupsPdf(title);
    ASSERT_FALSE(printed.isEmpty()) << "cups-pdf wrote nothing";
    // If the server applied the options again, only page 1 would come out, being both odd and in
    // the range.
    EXPECT_EQ(PdfPageCount(printed), 3);
}

} // namespace
} // namespace tabulon
