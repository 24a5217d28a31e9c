// The export command: its dialog, its refusals and its messages.
#include "core/commands/text_export_command.h"

#include <gtest/gtest.h>

#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/strict_ui.h"
#include "support/database_test_files.h"

namespace tabulon {
namespace {

using namespace testing_db;

// Gives each test a document with an open database of two fields and one record. The members are
// declared below the constructor but are built before its body runs, so it can already use dir and
// state.
class ExportCommand : public ::testing::Test {
protected:
    ExportCommand()
    {
        TLabelDocument& d = state.Document;
        // These are only names: of the three files, the constructor writes just the record file.
        d.WorkLayoutName = dir / "ADDR.LOF";
        d.WorkFieldLayoutName = dir / "ADDR.LBG";
        d.WorkRecordName = dir / "ADDR.LDB";
        d.FileName = d.WorkLayoutName;
        d.DbLayout.FieldCount = 2;
        d.DbLayout.RecordLength = 10;
        d.DbLayout.RecordCount = 1;
        // The sizes must agree: one record of 10 bytes makes a file of 10 bytes.
        d.DbLayout.FileBytes = 10;
        d.DbLayout.Fields[0].Length = 3;
        d.DbLayout.Fields[1].Length = 3;
        WriteBytes(d.WorkRecordName, RecordBytes({{3}, {3}}, 0, {"ab", "cd"}));
    }

    TempDir dir;
    fixtures::StrictScriptedUi ui;
    TProgramState state{ui};
};

TEST_F(ExportCommand, WithoutFieldsThereIsNothingToExport)
{
    // A field count of zero is how the command knows that no database is open. It must warn before
    // it shows the file dialog.
    state.Document.DbLayout.FieldCount = 0;
    EXPECT_FALSE(ExportDatabase(state));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Needs to open a database first");
    EXPECT_EQ(ui.messages[0].caption, "Warning");
    EXPECT_TRUE(ui.fileRequests.empty());
}

TEST_F(ExportCommand, AsksForTheFileAndWritesIt)
{
    const std::string out = dir / "out.txt";
    ui.files.push_back(out);
    EXPECT_TRUE(ExportDatabase(state));
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    const FileDialogRequest& r = ui.fileRequests[0];
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.filter, "Export Files (*.txt)|*.TXT|All files (*.*)|*.*|");
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.defaultExtension, "TXT");
    EXPECT_EQ(r.initialName, "");
    EXPECT_TRUE(r.hideReadOnly && r.overwritePrompt && r.fileMustExist && r.createPrompt);
    // One line per record, with a tab between fields and CR LF at the end, and no heading line.
    // The values fill two of their three places and come out without padding.
    EXPECT_EQ(ReadBytes(out), (Bytes{'a', 'b', '\t', 'c', 'd', '\r', '\n'}));
    EXPECT_TRUE(ui.messages.empty());

    // A cancelled dialog gives false, as a failure does, but without a message.
    ui.files.push_back(std::nullopt);
    EXPECT_FALSE(ExportDatabase(state)) << "no file chosen";
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ExportCommand, StoppingTheExportKeepsTheFileThatWasThere)
{
    const std::string out = dir / "out.txt";
    // Old content shows whether the export touches its target before it is complete.
    WriteBytes(out, Bytes{'o', 'l', 'd'});
    ui.files.push_back(out);
    ui.stopProgress = {{0, 0}};
    EXPECT_FALSE(ExportDatabase(state));
    EXPECT_TRUE(ui.messages.empty()) << "the user's stop is no failure";
    ASSERT_EQ(ui.progress.size(), 1u);
    EXPECT_EQ(ui.progress[0].text, "Exporting to " + out + "...");
    EXPECT_EQ(ReadBytes(out), (Bytes{'o', 'l', 'd'}));
    // The two files are the record file from the constructor and the old out.txt.
    EXPECT_EQ(dir.Snapshot().size(), 2u) << "no work file is left";
}

TEST_F(ExportCommand, RefusesTheDocumentsOwnFilesAndReportsFailures)
{
    const TLabelDocument& d = state.Document;
    // The constructor did not create these two, so they get content here that a wrongly accepted
    // export would overwrite.
    for (const std::string& own : {d.WorkLayoutName, d.WorkFieldLayoutName}) {
        WriteBytes(own, Bytes{'k', 'e', 'e', 'p'});
    }
    // Copied before the loop, to compare with the record file after the refusals.
    const Bytes records = *ReadBytes(d.WorkRecordName);
    struct Case {
        std::string chosen;
        std::string text;
    };
    // The first three names are refused because they belong to the database. The last one passes
    // that check and fails when the file is to be written.
    const Case cases[] = {
        {d.WorkLayoutName, d.WorkLayoutName + ": this is one of the database's own files; the export needs another name."},
        {d.WorkFieldLayoutName, d.WorkFieldLayoutName + ": this is one of the database's own files; the export needs another name."},
        {d.WorkRecordName, d.WorkRecordName + ": this is one of the database's own files; the export needs another name."},
        {dir / "no/such/dir/out.txt", dir / "no/such/dir/out.txt" + ": the file cannot be written (No such file or directory)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Cleared for each case, so that the count of one below means this case's message.
        ui.messages.clear();
        ui.files.push_back(c.chosen);
        EXPECT_FALSE(ExportDatabase(state)) << c.chosen;
        ASSERT_EQ(ui.messages.size(), 1u) << c.chosen;
        EXPECT_EQ(ui.messages[0].text, c.text);
        EXPECT_EQ(ui.messages[0].caption, c.chosen);
    }
    EXPECT_EQ(ReadBytes(d.WorkLayoutName), (Bytes{'k', 'e', 'e', 'p'}));
    EXPECT_EQ(ReadBytes(d.WorkFieldLayoutName), (Bytes{'k', 'e', 'e', 'p'}));
    EXPECT_EQ(ReadBytes(d.WorkRecordName), records);

    ui.messages.clear();
    // Now the source is missing while the target is fine, so the message must name the record file
    // and not the file chosen.
    std::filesystem::remove(d.WorkRecordName);
    ui.files.push_back(dir / "out.txt");
    EXPECT_FALSE(ExportDatabase(state));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, d.WorkRecordName + ": the file cannot be read.");
}

} // namespace
} // namespace tabulon
