/*
 * Exercises loading and saving of the label stock list against real files in temporary
 * directories. Loading fills the program state's stock list, active stock and edit fields
 * together, and reports trouble through a scripted user interface whose messages and console lines
 * the tests then read. Saving goes through a replaceable file system object in the state, so that
 * failures can be provoked and leftover work files noticed. The last test sets up three possible
 * places for the list and follows which one is read and which one is written.
 */
#include "core/commands/stock_file.h"

#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/strict_ui.h"
#include "support/failing_file_system.h"
#include "support/label_stock_print.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

using fixtures::TempDir;

// The name is the last thing on the line and the lines end in CR LF. The save test compares whole
// files with these strings, so their spacing has to match exactly what the writer produces.
const std::string kLine1 =
    "E  1  2.625  1.000   3  10  0.000  0.000  0.125  0.000  0.500  0.188  0.000  0.000 First\r\n";
const std::string kLine2 =
    "D  7  4.000  2.000   2   5  0.188  0.000  0.188  0.000  0.500  0.156  0.000  0.000 Second\r\n";

// The state keeps using the interface it was built with, so ui is declared before state: members
// are built in this order and destroyed in reverse.
struct StockFileTest : ::testing::Test {
    TempDir dir;
    fixtures::StrictScriptedUi ui;
    TProgramState state{ui};

    StockFileTest() { state.StartDir = dir.Dir(); }
};

TEST_F(StockFileTest, PathJoinsTheStartDirectory)
{
    EXPECT_EQ(StockFilePath("/data/"), "/data/LBSPECS.DAT");
    EXPECT_EQ(StockFilePath("C:\\LABELS\\"), "C:\\LABELS\\LBSPECS.DAT");
    EXPECT_EQ(StockFilePath("/data"), "/data/LBSPECS.DAT");
    // An empty directory gets no separator. Adding one would turn a relative name into a file in
    // the root directory.
    EXPECT_EQ(StockFilePath(""), "LBSPECS.DAT");
}

TEST_F(StockFileTest, LoadMakesEntryZeroActive)
{
    dir.Write("LBSPECS.DAT", "C comment\r\n" + kLine1 + kLine2);
    // The state starts out stale on purpose: index 5 lies outside a list of three. The load has to
    // replace the list and reset the index, not append to one or keep the other.
    state.StockIndex = 5;
    state.StockList.assign(3, FullPageLetterSpec());
    LoadStockFile(state);

    ASSERT_EQ(state.StockList.size(), 2u);
    EXPECT_EQ(state.StockList[0].Name, "First");
    EXPECT_EQ(state.StockList[1].Name, "Second");
    EXPECT_EQ(state.StockIndex, 0);
    EXPECT_EQ(state.ActiveStock, state.StockList[0]);
    // The edit fields hold formatted text, here 2.625 padded to six characters, so the leading
    // blank is part of the expected value.
    EXPECT_EQ(state.StockFields.Width, " 2.625");
    EXPECT_EQ(state.StockFields.Name, "First");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(ui.console.empty());
}

TEST_F(StockFileTest, MissingFileIsReportedAndLeavesOneFullPageStock)
{
    LoadStockFile(state);
    ASSERT_EQ(ui.messages.size(), 1u);
    // The message joins directory and name directly, which works because Dir() ends in a
    // separator.
    EXPECT_EQ(ui.messages[0].text, dir.Dir() + "LBSPECS.DAT missing.");
    EXPECT_EQ(ui.messages[0].caption, "File Error");
    EXPECT_EQ(ui.messages[0].buttons, MbButtons::Ok);

    ASSERT_EQ(state.StockList.size(), 1u);
    const TLabelSpec& only = state.StockList[0];
    EXPECT_EQ(only.Width, 8.5);
    EXPECT_EQ(only.Height, 11.0);
    EXPECT_EQ(only.Columns, 1);
    EXPECT_EQ(only.Rows, 1);
    // One sum covers the four offsets, which are expected to be zero on a full-page stock.
    EXPECT_EQ(only.TopMargin + only.LeftMargin + only.HorzSpacing + only.VertSpacing, 0);
    EXPECT_EQ(state.ActiveStock, only);
    EXPECT_EQ(state.StockFields.Width, " 8.500");
}

// A file that exists but defines nothing gets a console line, whereas a missing file raises a
// message box. Both end with the same kind of single stock, so the list is not left empty.
TEST_F(StockFileTest, FileWithoutDefinitionsFallsBackWithAConsoleLine)
{
    dir.Write("LBSPECS.DAT", "C only a note\r\n");
    LoadStockFile(state);
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(ui.console.size(), 1u);
    EXPECT_EQ(ui.console[0],
              dir.Dir() + "LBSPECS.DAT: no label stock definition; a full-page Letter stock is used.");
    ASSERT_EQ(state.StockList.size(), 1u);
    EXPECT_EQ(state.ActiveStock, FullPageLetterSpec());
}

TEST_F(StockFileTest, DamagedDefinitionIsNamedOnTheConsoleAndTheRestLoads)
{
    dir.Write("LBSPECS.DAT",
              kLine1 + "E  2  2.625  1.O00   3  10  0.000  0.000  0.125  0.000  0.500  0.188  0.000  0.000 Bad\r\n" +
                  kLine2);
    LoadStockFile(state);
    ASSERT_EQ(ui.console.size(), 1u);
    EXPECT_EQ(ui.console[0], dir.Dir() +
                                 "LBSPECS.DAT: the stock definition on line 2 was skipped: \"1.O00\" "
                                 "is not a number.");
    ASSERT_EQ(state.StockList.size(), 2u);
    EXPECT_EQ(state.StockList[1].Name, "Second");
}

// Comment lines are not kept in memory, so a save drops them wherever they stood in the file.
TEST_F(StockFileTest, SaveWritesDefinitionsOnlyAndReadsBack)
{
    dir.Write("LBSPECS.DAT", "C comment\r\n" + kLine1 + "C between\r\n" + kLine2);
    LoadStockFile(state);
    state.StockList[1].Name = "Renamed";
    // No failure is set up here; this file system serves to record where the work file was
    // created.
    FailingFileSystem files;
    state.Files = &files;
    ASSERT_TRUE(SaveStockFile(state));
    // The state holds a bare pointer to the local object, so it is pointed back at the disk before
    // that object goes out of scope.
    state.Files = &DiskFileSystem();
    // The last 8 characters of kLine2 are "Second" and CR LF. Cutting them off and adding the new
    // name gives the expected second line.
    EXPECT_EQ(dir.Read("LBSPECS.DAT"), kLine1 + kLine2.substr(0, kLine2.size() - 8) + "Renamed\r\n");
    EXPECT_EQ(files.createdBeside, std::set<std::string>{dir.File("LBSPECS.DAT")});
    EXPECT_FALSE(files.WorkFileLeft());

    const std::vector<TLabelSpec> saved = state.StockList;
    LoadStockFile(state);
    EXPECT_EQ(state.StockList, saved);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StockFileTest, FailedSaveIsReportedAndKeepsTheOldFile)
{
    dir.Write("LBSPECS.DAT", kLine1);
    LoadStockFile(state);
    // The list now differs from the file, so an unchanged file afterwards proves that the failed
    // save wrote nothing into it.
    state.StockList.push_back(FullPageLetterSpec());
    for (const bool diskFull : {false, true}) {
        SCOPED_TRACE(diskFull ? "the disk fills up" : "the work file cannot be made");
        FailingFileSystem files;
        // Twenty bytes are fewer than one definition line, so the write breaks off partway, after
        // the work file could be created. The other case fails before that.
        if (diskFull) files.bytesLeft = 20;
        else files.cannotCreate.insert(dir.File("LBSPECS.DAT"));
        state.Files = &files;
        ui.messages.clear();
        EXPECT_FALSE(SaveStockFile(state));
        state.Files = &DiskFileSystem();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "Can not open file.");
        EXPECT_EQ(ui.messages[0].caption, "LBSPECS.DAT");
        EXPECT_EQ(dir.Read("LBSPECS.DAT"), kLine1);
        EXPECT_FALSE(files.WorkFileLeft());
    }
    // The unsaved entry stays in memory, so the user's change is not lost with the failed save.
    EXPECT_EQ(state.StockList.size(), 2u);
}

TEST_F(StockFileTest, SaveIntoAMissingDirectoryFails)
{
    state.StartDir = dir.Dir() + "gone/";
    EXPECT_FALSE(SaveStockFile(state));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Can not open file."});
    // A missing start directory is not created by the save, unlike the user's data directory in
    // the test for the three places.
    EXPECT_FALSE(std::filesystem::exists(dir.File("gone")));
}

TEST_F(StockFileTest, ReadStockFileRefusesWhatCannotBeRead)
{
    EXPECT_FALSE(ReadStockFile(dir.File("nothing-here.DAT")).has_value());
    // A directory can exist and still not be readable as a list, so it gives no value, just like a
    // missing file.
    EXPECT_FALSE(ReadStockFile(dir.Dir()).has_value());
}

} // namespace
} // namespace tabulon

namespace tabulon {
namespace {

TEST(StockFilePlaces, WithoutAListInStartDirTheUserCopyThenTheInstalledOneIsRead)
{
    TempDir start, user, installed;
    ScriptedUi ui;
    // No question is expected in this test; one that is asked records a failure together with its
    // text.
    ui.unscripted = [](const std::string& q) { ADD_FAILURE() << q; };
    TProgramState state(ui);
    state.StartDir = start.Dir();
    // The tabulon directory does not exist yet, so the first save has to create it.
    state.UserStockFile = user.File("tabulon/LBSPECS.DAT");
    state.InstalledStockFile = installed.File("LBSPECS.DAT");
    const std::string line =
        "E  2  2.625  1.000   3  10  0.000  0.000  0.125  0.000  0.500  0.188  0.000  0.000 Installed\r\n";
    {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before the load reads it.
        std::ofstream(state.InstalledStockFile, std::ios::binary) << line;
    }

    LoadStockFile(state);
    EXPECT_EQ(state.ActiveStock.Name, "Installed");
    // The place written differs from the place read: the installed list was loaded, but changes go
    // to the user's copy.
    EXPECT_EQ(StockFileToWrite(state), state.UserStockFile);

    state.StockList[0].Name = "Mine";
    ASSERT_TRUE(SaveStockFile(state)) << "the user's data directory is made";
    EXPECT_TRUE(std::filesystem::exists(state.UserStockFile));
    EXPECT_FALSE(std::filesystem::exists(start.File("LBSPECS.DAT")));
    LoadStockFile(state);
    EXPECT_EQ(state.ActiveStock.Name, "Mine") << "the user's copy is read first";

    // A list in StartDir wins, and a changed list goes back there.
    std::filesystem::copy_file(state.InstalledStockFile, start.File("LBSPECS.DAT"));
    // The user's copy still says "Mine", so getting "Installed" back shows that the start
    // directory comes before it.
    LoadStockFile(state);
    EXPECT_EQ(state.ActiveStock.Name, "Installed");
    EXPECT_EQ(StockFileToWrite(state), start.File("LBSPECS.DAT"));
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
} // namespace tabulon
