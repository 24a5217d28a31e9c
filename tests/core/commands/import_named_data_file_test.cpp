// A data file named without the open dialog (dropped on the frame) goes through the import
// as the database window's command would take it: its questions in their order, no dialog.
#include <gtest/gtest.h>

#include "core/commands/import_data_file.h"
#include "core/commands/layout_file.h"
#include "core/program/program_state.h"
#include "support/database_test_files.h"
#include "support/layout_fixtures.h"
#include "support/strict_ui.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

class ImportNamedDataFile : public ::testing::Test {
protected:
    ImportNamedDataFile()
    {
        fixtures::AddRectangle(state.Document, 1000, 1000, 2000, 2000);
        state.Document.FileName = dir / "label.lof";
        dir.Write("people.txt", "Ann\tBerlin\r\nBob\tParis\r\n");
    }

    fixtures::TempDir dir;
    fixtures::StrictScriptedUi ui;
    TProgramState state{ui};
};

TEST_F(ImportNamedDataFile, ImportsTheFileGivenWithTheTextOptionsAndTheSummary)
{
    ui.textImportOptions.push_back(StartupTextImportOptions());  // tab-separated
    ui.answers.push_back(MbResult::Ok);                           // the summary
    EXPECT_TRUE(tabulon::ImportNamedDataFile(state, dir / "people.txt"));
    EXPECT_TRUE(ui.fileRequests.empty()) << "the file was given";
    EXPECT_EQ(ui.textImportRequests.size(), 1u);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text.substr(0, 24), "Columns = 2\n\rRows    = 2");
    EXPECT_EQ(state.Document.FileName, dir / "people.lof");
    EXPECT_EQ(state.Document.DbLayout.RecordCount, 2);
    EXPECT_EQ(state.RecentLayouts.Paths().front(), dir / "people.lof");
}

TEST_F(ImportNamedDataFile, AModifiedLayoutIsOfferedForSavingFirstAndCancelEndsIt)
{
    state.Document.Modified = 1;
    ui.answers.push_back(MbResult::Cancel);
    EXPECT_FALSE(tabulon::ImportNamedDataFile(state, dir / "people.txt"));
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Save changes to file?"}));
    EXPECT_TRUE(ui.textImportRequests.empty());
    EXPECT_EQ(state.Document.Objects.At(0).Kind(), okRectangle);
    EXPECT_EQ(state.Document.Modified, 1);
    EXPECT_EQ(state.Document.FileName, dir / "label.lof");

    // Yes saves it under its name, then the import goes on.
    ui.answers = {MbResult::Yes, MbResult::Ok};
    ui.textImportOptions.push_back(StartupTextImportOptions());
    EXPECT_TRUE(tabulon::ImportNamedDataFile(state, dir / "people.txt"));
    fixtures::StrictScriptedUi otherUi;
    TProgramState other(otherUi);
    ASSERT_TRUE(LoadLayout(other, dir / "label.lof"));
    EXPECT_EQ(other.Document.Objects.At(0).Kind(), okRectangle);
}

} // namespace
} // namespace tabulon
