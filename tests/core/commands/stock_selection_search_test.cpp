// The selection window's search box and its Import...: which lines show, which stock each
// line stands for, and what an import appends and tells.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/commands/stock_import_report.h"
#include "core/commands/stock_windows.h"
#include "core/program/program_state.h"
#include "support/named_stocks.h"
#include "support/strict_ui.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

using fixtures::Named;
using fixtures::Names;

using Lines = std::vector<std::string>;

// Every test starts from this list of five stocks with the second one chosen. The ui member stands
// above state because members are built in declaration order and state takes a reference to ui.
struct StockSearch : ::testing::Test {
    fixtures::StrictScriptedUi ui;
    TProgramState state{ui};
    fixtures::TempDir dir;

    StockSearch()
    {
        state.StartDir = dir.Path().string() + "/";
        // Named's number comes back as the stock's Width, so a test can tell by it which stock
        // became active. The names holding "Avery" sit at indexes 0, 2 and 4, so under that filter
        // line numbers and list indexes part from the second line on.
        state.StockList = {Named("Avery 5160 Address", 1), Named("Badge 3-up", 2), Named("Avery 5163 Shipping", 3),
                           Named("Round tags", 4), Named("Avery 8160 Address", 5)};
        // Counted from zero: this is "Badge 3-up", which the "avery" filters hide.
        state.StockIndex = 1;
    }
};

TEST_F(StockSearch, FilteredLinesStandForTheirStocksAndClearingKeepsTheChoice)
{
    TStockSelection w(state);
    EXPECT_EQ(w.SelectedLine(), 1);

    // The chosen badge is hidden: the first line kept becomes the chosen stock.
    EXPECT_TRUE(w.SetFilter("avery addr"));
    // The words of the filter are sought one by one and without regard to case: "avery addr" is
    // not a run of characters in "Avery 5160 Address", yet it matches. "Avery 5163 Shipping" lacks
    // "addr" and drops out.
    EXPECT_EQ(w.Lines(), (Lines{"Avery 5160 Address", "Avery 8160 Address"}));
    // Selected() counts in the whole list and SelectedLine() among the lines that show. Both are 0
    // here; after the next Select they differ.
    EXPECT_EQ(w.Selected(), 0);
    EXPECT_EQ(w.SelectedLine(), 0);
    EXPECT_EQ(state.ActiveStock.Name, "Avery 5160 Address");

    w.Select(1);  // the second line is the fifth stock
    EXPECT_EQ(w.Selected(), 4);
    EXPECT_EQ(w.SelectedLine(), 1);
    EXPECT_EQ(state.ActiveStock.Width, 5);

    // Narrowing further keeps a choice that still shows.
    EXPECT_FALSE(w.SetFilter("avery 81"));
    EXPECT_EQ(w.Lines(), (Lines{"Avery 8160 Address"}));
    EXPECT_EQ(w.Selected(), 4);

    // SetFilter's result tells whether the choice moved, not whether the filter was taken: false
    // here, although all five lines come back.
    EXPECT_FALSE(w.SetFilter(""));
    EXPECT_EQ(w.Lines().size(), 5u);
    EXPECT_EQ(w.Selected(), 4);
    EXPECT_EQ(w.SelectedLine(), 4);
    EXPECT_FALSE(w.Changed());  // choosing and searching change no entry
}

TEST_F(StockSearch, NothingKeptLeavesTheChoiceAndRefusesTheButtonsThatActOnIt)
{
    TStockSelection w(state);
    EXPECT_FALSE(w.SetFilter("zebra"));
    EXPECT_TRUE(w.Lines().empty());
    // With no line to move to, the choice stays on the hidden badge, and -1 says that it has no
    // line.
    EXPECT_EQ(w.Selected(), 1);
    EXPECT_EQ(w.SelectedLine(), -1);
    EXPECT_FALSE(w.CanActOnSelection());
    // No question is asked (the strict script would fail) and nothing changes.
    EXPECT_FALSE(w.New());
    EXPECT_FALSE(w.Delete());
    EXPECT_FALSE(w.Customize());
    w.Select(0);
    EXPECT_EQ(w.Selected(), 1);
    EXPECT_EQ(state.StockList.size(), 5u);
    EXPECT_FALSE(w.Changed());
}

TEST_F(StockSearch, DeleteUnderAFilterChoosesTheNextLineThatShowsAndNewClearsTheFilter)
{
    TStockSelection w(state);
    w.SetFilter("avery");
    w.Select(1);  // "Avery 5163 Shipping", the third stock
    // Each Delete asks one question, so one answer is scripted before each call.
    ui.answers = {MbResult::Ok};
    ASSERT_TRUE(w.Delete());
    // "Round tags" follows it in the list but is hidden; the next shown line is chosen.
    EXPECT_EQ(w.Lines(), (Lines{"Avery 5160 Address", "Avery 8160 Address"}));
    EXPECT_EQ(state.ActiveStock.Name, "Avery 8160 Address");
    EXPECT_EQ(w.SelectedLine(), 1);

    ui.answers = {MbResult::Ok};
    ASSERT_TRUE(w.Delete());  // the last shown: the one before it
    EXPECT_EQ(state.ActiveStock.Name, "Avery 5160 Address");
    EXPECT_EQ(w.SelectedLine(), 0);

    ui.answers = {MbResult::Ok};
    ASSERT_TRUE(w.New());
    // "New Label" does not match "avery", so with the filter kept the new stock would be chosen
    // but hidden.
    EXPECT_EQ(w.Filter(), "");
    EXPECT_EQ(w.Lines(), (Lines{"New Label", "Avery 5160 Address", "Badge 3-up", "Round tags"}));
    EXPECT_EQ(w.SelectedLine(), 0);
}

TEST_F(StockSearch, WhileTheCustomisationWindowIsOpenTheChosenStockStaysChosen)
{
    TStockSelection w(state);
    // Customize returns while its window still counts as open; that state lasts until
    // CustomizeClosed is called.
    ASSERT_TRUE(w.Customize());
    EXPECT_FALSE(w.CanChangeList());
    // Nothing is asked (the strict script would fail) and nothing changes.
    w.Select(0);
    EXPECT_FALSE(w.SetFilter("round"));
    EXPECT_FALSE(w.New());
    EXPECT_FALSE(w.Delete());
    // The refusal has to come before the file dialog, which is why no file is scripted and
    // fileRequests must stay empty.
    EXPECT_FALSE(w.Import([](const std::string&) { return TTemplateFile{}; }, {}));
    EXPECT_EQ(w.Selected(), 1);
    EXPECT_EQ(w.Filter(), "");
    EXPECT_EQ(state.StockList.size(), 5u);
    EXPECT_TRUE(ui.fileRequests.empty());

    w.CustomizeClosed();
    EXPECT_TRUE(w.CanChangeList());
    // The filter refused above is now taken. It hides the badge, so the choice moves to "Round
    // tags" at index 3 and the result is true.
    EXPECT_TRUE(w.SetFilter("round"));
    EXPECT_EQ(w.Selected(), 3);
}

// Builds a template whose brand, part and description make up the stock name, as in "Acme 1
// Address". Two calls with the same arguments therefore give a duplicate for the import to skip.
TLabelTemplate Sheet(const char* part, const char* description)
{
    TLabelTemplate t;
    t.Brand = "Acme";
    t.Part = part;
    t.Size = "A4";
    t.Description = description;
    t.Shapes = {"Label-rectangle"};
    t.Width = "63.5mm";
    t.Height = "25.4mm";
    t.Layouts = {{"3", "10", "7.75mm", "21.5mm", "66mm", "25.4mm"}};
    return t;
}

TEST_F(StockSearch, ImportAppendsTheNewSheetsAsAnEditThatCancelTakesBack)
{
    TStockSelection w(state);
    const std::string file = dir.Path().string() + "/sheets.xml";
    std::vector<std::string> read;
    const auto reader = [&](const std::string& path) {
        read.push_back(path);
        TTemplateFile f;
        // The third sheet repeats the first, so a duplicate inside one file is covered too. The
        // accent is two UTF-8 bytes here, the single byte E9 in the stock list, and UTF-8 again in
        // the message.
        f.Templates = {Sheet("1", "Address"), Sheet("2", "Caf\xC3\xA9"), Sheet("1", "Address")};
        return f;
    };
    ui.files = {file};
    ASSERT_TRUE(w.Import(reader, {}));
    EXPECT_EQ(read, (Lines{file}));
    // New stocks go to the end, so the indexes of the old ones, and with them the choice, stay
    // valid.
    EXPECT_EQ(Names(state.StockList),
              (Lines{"Avery 5160 Address", "Badge 3-up", "Avery 5163 Shipping", "Round tags", "Avery 8160 Address",
                     "Acme 1 Address", "Acme 2 Caf\xE9"}));
    // Template sizes are text with a unit, while a stock's are numbers in inches: 63.5 mm / 25.4 =
    // 2.5.
    EXPECT_EQ(state.StockList[6].Width, 2.5);
    EXPECT_EQ(state.ActiveStock.Name, "Badge 3-up");  // the choice stays
    EXPECT_TRUE(w.Changed());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "Import Label Templates");
    EXPECT_EQ(ui.messages[0].text, "2 label stocks added, 1 skipped.\n\nAdded:\n  Acme 1 Address\n  Acme 2 Caf\xC3\xA9"
                                   "\n\nSkipped:\n  Acme 1 Address (already in the stock list)");
    // The folder is kept without a closing slash; the next dialog request adds it.
    EXPECT_EQ(state.TemplateFolder, dir.Path().string());

    // Importing the same file again adds nothing and changes nothing more.
    ui.files = {file};
    EXPECT_FALSE(w.Import(reader, {}));
    // Five stocks plus the two from the first import. All three sheets are now known by name,
    // hence 3 skipped.
    EXPECT_EQ(state.StockList.size(), 7u);
    EXPECT_EQ(ui.messages.back().text.substr(0, 32), "0 label stocks added, 3 skipped.");
    // The next dialog starts where the last file was.
    EXPECT_EQ(ui.fileRequests.back().initialName, dir.Path().string() + "/");

    // Cancel takes the list back to the five stocks the window opened with, dropping both imported
    // ones.
    w.Cancel();
    EXPECT_EQ(state.StockList.size(), 5u);
}

TEST_F(StockSearch, ACancelledDialogOrAFileThatCannotBeReadChangesNothing)
{
    TStockSelection w(state);
    bool called = false;
    const auto reader = [&](const std::string&) {
        // The flag shows whether the reader ran: it must not after a cancelled dialog. A reader
        // reports failure through Error.
        called = true;
        TTemplateFile f;
        f.Error = "line 3: Opening and ending tag mismatch.";
        return f;
    };
    // An empty optional scripts a dialog closed without a file.
    ui.files = {std::nullopt};
    EXPECT_FALSE(w.Import(reader, {}));
    EXPECT_FALSE(called);
    EXPECT_TRUE(ui.messages.empty());

    ui.files = {std::string("/nowhere/bad.xml")};
    EXPECT_FALSE(w.Import(reader, {}));
    EXPECT_TRUE(called);
    ASSERT_EQ(ui.messages.size(), 1u);
    // For a single file the message ends in "nothing imported"; among several files it says that
    // the file is left out.
    EXPECT_EQ(ui.messages[0].text, "/nowhere/bad.xml: line 3: Opening and ending tag mismatch.; nothing imported");
    EXPECT_EQ(ui.messages[0].icon, MbIcon::Stop);
    EXPECT_EQ(state.StockList.size(), 5u);
    EXPECT_FALSE(w.Changed());
}

TEST_F(StockSearch, SeveralFilesAreImportedAtOnceAndOneThatCannotBeReadIsLeftOut)
{
    TStockSelection w(state);
    const std::string first = dir.Path().string() + "/first.xml", bad = dir.Path().string() + "/bad.xml",
                      second = dir.Path().string() + "/second.xml";
    std::vector<std::string> read;
    const auto reader = [&](const std::string& path) {
        read.push_back(path);
        TTemplateFile f;
        // "Acme 2 Badge" is in both good files, and the unreadable file stands between them to
        // show that reading goes on after a failure.
        if (path == first) f.Templates = {Sheet("1", "Address"), Sheet("2", "Badge")};
        if (path == second) f.Templates = {Sheet("2", "Badge"), Sheet("3", "Tag")};
        if (path == bad) f.Error = "line 1: not XML";
        return f;
    };
    ui.fileSets.push_back(Lines{first, bad, second});
    ASSERT_TRUE(w.Import(reader, {}));
    EXPECT_EQ(read, (Lines{first, bad, second}));
    ASSERT_EQ(ui.fileRequests.size(), 1u) << "one dialog for all of them";
    // The sheets of every file together: a sheet in two files is added once.
    EXPECT_EQ(Names(state.StockList),
              (Lines{"Avery 5160 Address", "Badge 3-up", "Avery 5163 Shipping", "Round tags", "Avery 8160 Address",
                     "Acme 1 Address", "Acme 2 Badge", "Acme 3 Tag"}));
    // The unreadable file is told first, then one report covers the rest: 2 + 2 sheets, one of
    // them a repeat, give 3 added and 1 skipped.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, bad + ": line 1: not XML; the file is left out");
    EXPECT_EQ(ui.messages[0].icon, MbIcon::Stop);
    EXPECT_EQ(ui.messages[1].text.substr(0, 32), "3 label stocks added, 1 skipped.");
    EXPECT_EQ(state.TemplateFolder, dir.Path().string());

    // Nothing chosen: nothing read, nothing said.
    ui.fileSets.push_back(std::nullopt);
    EXPECT_FALSE(w.Import(reader, {}));
    EXPECT_EQ(read.size(), 3u);
    EXPECT_EQ(ui.messages.size(), 2u);
}

TEST(TemplateImport, TheSystemFoldersIncludeWhereDebianPutsTheTemplates)
{
    const std::vector<std::string> folders = SystemTemplateFolders();
    EXPECT_NE(std::find(folders.begin(), folders.end(), "/usr/share/libglabels-3.0/templates"), folders.end());
    // Order matters in this list, since the dialog starts in the first folder that exists.
    EXPECT_EQ(folders.front(), "/usr/share/glabels-qt/templates");
}

TEST(TemplateImport, TheDialogStartsInTheFirstTemplateFolderThatExistsElseTheLastOneElseHome)
{
    fixtures::TempDir dir;
    const std::string a = dir.Path().string() + "/a", b = dir.Path().string() + "/b";
    // Folder a is not created, so a row that lists a alone has no existing folder.
    std::filesystem::create_directory(b);
    const struct {
        const char* name;
        std::vector<std::string> folders;
        // The start expected ends in exactly one slash, whether or not the folder was given with
        // one, and stays empty when there is nothing to start from.
        std::string last, home, start;
    } rows[] = {
        {"the first that exists", {a, b}, "/home/me/labels", "/home/me", b + "/"},
        {"none exists: the last folder", {a}, "/home/me/labels", "/home/me", "/home/me/labels/"},
        {"none, and no last folder: home", {a}, "", "/home/me/", "/home/me/"},
        {"none of them: the dialog's own", {a}, "", "", ""},
        {"a folder given with its slash", {b + "/"}, "", "", b + "/"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const FileDialogRequest q = TemplateFileRequest(r.folders, r.last, r.home);
        EXPECT_EQ(q.initialName, r.start);
        EXPECT_FALSE(q.save);
        EXPECT_TRUE(q.fileMustExist);
        EXPECT_EQ(q.filter, "Label templates (*.xml)|*.xml|All files (*.*)|*.*|");
    }
}

TEST(TemplateImport, TheReportNamesAScreenfulAndCountsTheRest)
{
    TTemplateConversion c;
    // Fourteen is two more than the report names: Sheet 0 to Sheet 11 are listed, and "and 2 more"
    // stands for Sheet 12 and Sheet 13.
    for (int i = 0; i < 14; ++i) {
        TLabelSpec s = DefaultLabelSpec();
        s.Name = "Sheet " + std::to_string(i);
        c.Stocks.push_back(s);
    }
    c.Skipped = {{"Acme 7001 CD", "the shape Label-cd"}};
    const std::string report = TemplateImportReport(c);
    EXPECT_EQ(report.substr(0, 33), "14 label stocks added, 1 skipped.");
    EXPECT_NE(report.find("\n  Sheet 11\n  and 2 more\n\nSkipped:\n  Acme 7001 CD (the shape Label-cd)"),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("Sheet 12"), std::string::npos);

    TTemplateConversion one;
    // A single stock takes the singular "stock", which makes the compared opening 31 characters
    // long instead of 32.
    one.Stocks.push_back(DefaultLabelSpec());
    EXPECT_EQ(TemplateImportReport(one).substr(0, 31), "1 label stock added, 0 skipped.");
}

} // namespace
} // namespace tabulon
