/*
 * Tests the user guide in three places that have to agree: the help window, the resources under
 * :/help/ and the source folder on disk. ShowHelpIndex opens the window and makes the resources
 * readable, so the file checks call it first even though they do not look at the window. Links are
 * checked inside the resources, while pictures and the complete file list are checked from the
 * folder towards the resources. The tests that open the help window close it and deliver its
 * deferred deletion, so that the next one starts without a browser. The About dialog is tested
 * separately through a modal answerer.
 */
#include "app/desktop/help/help.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/app/desktop/support/modal_answerer.h"

namespace tabulon::desktop {
namespace {

using testing::ModalAnswerer;

// The link test opens each of these pages from the resources. The folder tests use only the count,
// 16, as a lower limit, so a folder that is wrong or empty cannot pass with nothing to check.
QStringList Pages()
{
    return {"index.html",   "frame.html",   "design.html",     "tools.html",         "editing.html",
            "objects.html", "options.html", "database.html",   "find-sort.html",     "import-export.html",
            "stock.html",   "preview.html", "files.html",      "keys.html",          "using-help.html",
            "about.html"};
}

TEST(Help, TheIndexAndTheUsingHelpPageOpenInOneHelpWindow)
{
    QWidget frame;
    ShowHelpIndex(&frame);
    QTextBrowser* browser = HelpBrowser();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->window()->isVisible());
    EXPECT_EQ(browser->source(), QUrl(QStringLiteral("qrc:/help/index.html")));
    EXPECT_EQ(browser->documentTitle(), QStringLiteral("Tabulon User Guide"));

    ShowHelpOnHelp(&frame);
    // The same pointer shows that the second call reused the window. That also gives the browser a
    // history, which the Back button needs to be enabled.
    EXPECT_EQ(HelpBrowser(), browser);
    EXPECT_EQ(browser->source(), QUrl(QStringLiteral("qrc:/help/using-help.html")));
    EXPECT_EQ(browser->documentTitle(), QStringLiteral("Using help"));

    auto* back = browser->window()->findChild<QPushButton*>(QStringLiteral("HelpBack"));
    ASSERT_TRUE(back && back->isEnabled());
    back->click();
    EXPECT_EQ(browser->source(), QUrl(QStringLiteral("qrc:/help/index.html")));

    browser->window()->close();
    // Closing only schedules the deletion, and no event loop runs here to carry it out. Sending
    // the DeferredDelete events by hand deletes the window now, after which HelpBrowser() has to
    // return null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(HelpBrowser(), nullptr);
}

TEST(Help, EveryLinkOfTheGuideLeadsToAPageOfIt)
{
    ShowHelpIndex(nullptr);  // registers the guide
    // Group 1 is the target without its fragment: href="tools.html#pen" gives tools.html. A link
    // within the same page, such as href="#top", does not match, because group 1 needs at least
    // one character before the #.
    const QRegularExpression href(QStringLiteral("href=\"([^\"#]+)(#[^\"]*)?\""));
    for (const QString& page : Pages()) {
        SCOPED_TRACE(page.toStdString());
        QFile f(QStringLiteral(":/help/") + page);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(html.contains(QStringLiteral("<title>")));
        for (auto it = href.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            // Web addresses are no files of the guide and are not looked up.
            if (target.startsWith(QStringLiteral("http"))) continue;
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/") + target)) << target.toStdString();
        }
    }
    HelpBrowser()->window()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A picture missing from the folder or from help.qrc shows in the help window as an empty
// box; every page on disk is read, so a page left out of Pages() is checked too.
TEST(Help, EveryPictureAPageShowsIsCompiledIn)
{
    ShowHelpIndex(nullptr);
    const QDir guide(QStringLiteral(TABULON_DATA_DIR "/help"));
    const QStringList pages = guide.entryList({QStringLiteral("*.html")}, QDir::Files);
    EXPECT_GE(pages.size(), Pages().size());
    // [^>]* keeps the match inside one tag while letting other attributes come before src: <img
    // class="a" src="images/b.png"> gives images/b.png.
    const QRegularExpression src(QStringLiteral("<img\\b[^>]*\\bsrc=\"([^\"]+)\""));
    int pictures = 0;
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        QFile f(guide.filePath(page));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        for (auto it = src.globalMatch(html); it.hasNext();) {
            const QString picture = it.next().captured(1);
            ++pictures;
            EXPECT_TRUE(guide.exists(picture)) << "not in the folder: " << picture.toStdString();
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/") + picture)) << "not compiled in: " << picture.toStdString();
        }
    }
    // Without this, an expression that matched no picture would let the test pass unnoticed.
    EXPECT_GT(pictures, 0);
    HelpBrowser()->window()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Starts from the files on disk, so a page, style sheet or image that nothing links to is found as
// well when the resources lack it.
TEST(Help, EveryFileOfTheGuideIsCompiledIn)
{
    ShowHelpIndex(nullptr);
    const QDir guide(QStringLiteral(TABULON_DATA_DIR "/help"));
    QStringList files = guide.entryList({QStringLiteral("*.html"), QStringLiteral("*.css")}, QDir::Files);
    for (const QString& image : QDir(guide.filePath(QStringLiteral("images"))).entryList(QDir::Files)) {
        // entryList returns bare names, so the folder is put back in front to match the resource
        // path.
        files << QStringLiteral("images/") + image;
    }
    EXPECT_GE(files.size(), Pages().size());
    for (const QString& f : files) EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/") + f)) << f.toStdString();
    HelpBrowser()->window()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Help, AboutShowsTheNameTheIconAndTheMemoryTheSystemHasAvailable)
{
    QWidget frame;
    // The answerer has to exist before ShowAbout is called, because it answers the dialog which
    // that call opens. An ASSERT in here leaves only the lambda, not the test.
    ModalAnswerer answer([](QWidget& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("About..."));
        auto* name = d.findChild<QLabel*>(QStringLiteral("ProductName"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), QStringLiteral("Tabulon"));
        auto* icon = d.findChild<QLabel*>(QStringLiteral("ProgramIcon"));
        ASSERT_NE(icon, nullptr);
        EXPECT_FALSE(icon->pixmap().isNull());
        auto* memory = d.findChild<QLabel*>(QStringLiteral("ctl100"));
        ASSERT_NE(memory, nullptr);
        // The number must not be zero or start with a zero, and nothing may follow it.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Available memory = [1-9][0-9]*$")).match(memory->text()).hasMatch())
            << memory->text().toStdString();
        d.findChild<QPushButton*>(QStringLiteral("ctl1"))->click();
    });
    ShowAbout(&frame);
}

} // namespace
} // namespace tabulon::desktop
