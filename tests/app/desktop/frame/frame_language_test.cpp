/*
 * Compares menu titles, items, window captions and messages with literal German or English texts
 * while a chosen locale is in force. A TQtTranslations object supplies its catalogue for as long
 * as it lives, so the German test creates it before MakeFrame and keeps it to the end. That test
 * activates the three child windows in turn, because each brings its own menu bar, and has every
 * popup checked for access keys used twice. The other test covers locales without a catalogue and
 * the return to English once a German one is destroyed.
 */
#include <map>
#include <set>

#include <QAction>
#include <QMenu>

#include "core/base/translation.h"
#include "core/ui/message_rules.h"
#include "qt/text/qt_translations.h"
#include "tests/app/desktop/frame/frame_fixture.h"

namespace tabulon::desktop::testing {
namespace {

// The items of the File popup on the bar, as Qt shows them.
std::vector<std::string> FileItems(QMenuBar& bar)
{
    std::vector<std::string> items;
    for (QAction* a : bar.actions().constFirst()->menu()->actions()) {
        // The text keeps its shortcut after a tab, as in "&Neu\tCtrl+N", so expected items have to
        // be written that way too.
        if (!a->isSeparator() && !a->text().isEmpty()) items.push_back(a->text().toStdString());
    }
    return items;
}

// The access keys used twice within one popup of the bar, "popup: key".
std::vector<std::string> ClashingAccessKeys(QMenuBar& bar)
{
    std::vector<std::string> clashes;
    // The titles compete with each other for a key and share this set; each popup gets a fresh
    // one, as a key may come back in another popup.
    std::set<QChar> titleKeys;
    for (QAction* title : bar.actions()) {
        const auto keyOf = [](const QString& text) -> std::optional<QChar> {
            // The shortcut after the tab is cut off first: "&Neu\tCtrl+N" is searched as "&Neu"
            // and gives n.
            const QString label = text.section(QLatin1Char('\t'), 0, 0);
            // Stopping one short of the end keeps label[i + 1] in range; a lone ampersand at the
            // end names no key.
            for (qsizetype i = 0; i + 1 < label.size(); ++i) {
                if (label[i] == QLatin1Char('&')) {
                    // A doubled ampersand is a literal one, so both are skipped: "&1 B && C.LOF"
                    // gives 1, and "B && C" gives no key.
                    if (label[i + 1] == QLatin1Char('&')) { ++i; continue; }
                    return label[i + 1].toLower();
                }
            }
            return std::nullopt;
        };
        if (const auto k = keyOf(title->text()); k && !titleKeys.insert(*k).second) {
            clashes.push_back("bar: " + QString(*k).toStdString());
        }
        std::set<QChar> keys;
        // Needs a popup under every title. Hidden items are counted like shown ones.
        for (QAction* item : title->menu()->actions()) {
            if (const auto k = keyOf(item->text()); k && !keys.insert(*k).second) {
                clashes.push_back(title->text().toStdString() + ": " + QString(*k).toStdString());
            }
        }
    }
    return clashes;
}

TEST_F(FrameTest, WithTheGermanCatalogueTheMenusCaptionsAndMessagesAreGerman)
{
    TQtTranslations german(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(german.Loaded());
    MakeFrame();
    EXPECT_EQ(BarTitles(), (std::vector<std::string>{"&Datei", "&Hilfe"}));
    OpenWindows();
    EXPECT_EQ(frame->DesignWindow()->windowTitle().toStdString(), "Etiketten- und Datenbankentwurf");
    EXPECT_EQ(frame->PreviewWindow()->windowTitle().toStdString(), "Seitenansicht");

    const struct {
        TMdiChild* child;
        std::vector<std::string> titles;
    } cases[] = {
        {frame->DesignWindow(), {"&Datei", "&Bearbeiten", "&Ansicht", "&Werkzeuge", "&Optionen", "&Fenster", "&Hilfe"}},
        {frame->PreviewWindow(), {"&Datei", "&Seite", "&Fenster", "&Hilfe"}},
        {frame->DatabaseWindow(), {"&Datei", "Daten&bank", "&Fenster", "&Hilfe"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.child->windowTitle().toStdString());
        Activate(c.child);
        EXPECT_EQ(BarTitles(), c.titles);
        EXPECT_EQ(ClashingAccessKeys(*frame->menuBar()), std::vector<std::string>{}) << "each access key once a popup";
    }
    // The loop ended on the database window, whose File menu is not the one wanted here.
    Activate(frame->DesignWindow());
    const std::vector<std::string> file = FileItems(*frame->menuBar());
    for (const char* item : {"&Neu\tCtrl+N", "Ö&ffnen...\tCtrl+F12", "&Speichern\tShift+F12", "Speichern &unter...\tF12",
                             "&Drucken\tCtrl+Shift+F12", "Seiten&ansicht", "B&eenden"}) {
        EXPECT_NE(std::find(file.begin(), file.end(), item), file.end()) << item;
    }

    // A sentence with its place filled in, and the safe answer stays the default of a
    // question that throws data away, in German as in English.
    const std::string reset = Fill(Tr("Messages", "Reset database file: %1"), {"/tmp/A.LDB"});
    EXPECT_EQ(reset, "Datenbankdatei zurücksetzen: /tmp/A.LDB");
    // The rule gets the translated sentence, so it has to know the question in German and not just
    // by its English wording.
    EXPECT_EQ(DefaultButton(reset, MbButtons::YesNo), MbResult::No);
    EXPECT_EQ(DefaultButton(Tr("Messages", "Delete the label item ?"), MbButtons::OkCancel), MbResult::Cancel);
}

TEST_F(FrameTest, WithoutACatalogueForTheLocaleEverythingStaysEnglish)
{
    for (const QLocale& locale : {QLocale(QLocale::C), QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::Finnish, QLocale::Finland)}) {
        SCOPED_TRACE(locale.name().toStdString());
        TQtTranslations none(locale);
        EXPECT_FALSE(none.Loaded());
        EXPECT_EQ(Fill(Tr("Messages", "Reset database file: %1"), {"A.LDB"}), "Reset database file: A.LDB");
    }
    {
        // Taken away again, the texts made afterwards are English.
        TQtTranslations german(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(Tr("Menus", "&File"), "&Datei");
    }
    // The German object went with its block, so the same lookup gives the source text again, and
    // the frame made next is English.
    EXPECT_EQ(Tr("Menus", "&File"), "&File");
    MakeFrame();
    EXPECT_EQ(BarTitles(), (std::vector<std::string>{"&File", "&Help"}));
    OpenWindows();
    EXPECT_EQ(frame->DesignWindow()->windowTitle().toStdString(), "Label & Database Design");
}

} // namespace
} // namespace tabulon::desktop::testing
