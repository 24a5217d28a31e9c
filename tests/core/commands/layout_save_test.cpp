#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "core/commands/layout_file.h"
#include "core/commands/layout_flows.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/strict_ui.h"
#include "support/failing_file_system.h"
#include "support/layout_fixtures.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

using namespace fixtures;

class LayoutSave : public ::testing::Test {
protected:
    LayoutSave()
    {
        state.Files = &files;
        AddRectangle(state.Document, 1000, 1000, 3000, 2000, StyleWithPen(1));
        AddText(state.Document, {1000, 2500, 1000, 2700}, "Hello", StyleWithPen(2));
        WriteBytes(target, oldBytes);
        state.Document.FileName = "/before/old.lof";
        state.Document.Modified = 1;
    }

    void ExpectNothingChanged()
    {
        EXPECT_EQ(ReadBytes(target), oldBytes) << "the old file stays";
        EXPECT_FALSE(files.WorkFileLeft()) << "no temporary file is left";
        EXPECT_EQ(state.Document.FileName, "/before/old.lof");
        EXPECT_EQ(state.Document.Modified, 1);
    }

    TempDir dir;
    const std::string target = dir.File("label.lof");
    const std::vector<uint8_t> oldBytes{'o', 'l', 'd'};
    FailingFileSystem files;
    fixtures::StrictScriptedUi ui;
    TProgramState state{ui};
};

TEST_F(LayoutSave, ReplacesTheFileAndTakesItsName)
{
    ASSERT_TRUE(SaveLayout(state, target));
    EXPECT_EQ(ReadBytes(target).size(), 774u);  // 202 + 2 x 94 + 2 x 40 + 48 + 256
    EXPECT_EQ(files.createdBeside, std::set<std::string>{target}) << "written beside it";
    ASSERT_EQ(files.workFiles.size(), 1u);
    EXPECT_EQ(std::filesystem::path(*files.workFiles.begin()).parent_path(), dir.Path());
    EXPECT_FALSE(files.WorkFileLeft());
    EXPECT_EQ(state.Document.FileName, target);
    EXPECT_EQ(state.Document.Modified, 1) << "saving leaves Modified to the commands";
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(LayoutSave, SavingThroughALinkReplacesTheFileItPointsAt)
{
    const std::string link = dir.File("link.lof");
    std::filesystem::create_symlink(target, link);
    ASSERT_TRUE(SaveLayout(state, link));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(target).size(), 774u);
    EXPECT_EQ(state.Document.FileName, link);
}

struct ShortWriteCase {
    const char* where;
    size_t bytesThatFit;
    const char* message;  // nullptr: "<path>: the file cannot be written"; the disk's reason follows
    const char* caption;  // nullptr: the path
};

TEST_F(LayoutSave, ShortWriteShowsItsMessageAndKeepsTheOldFile)
{
    const size_t records = 202 + 2 * 94, data = records + 2 * 40;
    const ShortWriteCase cases[] = {
        {"in the header", 100, nullptr, nullptr},
        {"in the styles", 202 + 94 + 10, "SaveAs Disp Error", "SaveAs"},
        {"in the object records", records + 40, "SaveAs Obj Error", "SaveAs"},
        {"in the data blocks", data + 48 + 255, "SaveAs ListPtr Error", "SaveAs"},
        {"nothing fits", 0, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        ui.messages.clear();
        files.bytesLeft = c.bytesThatFit;
        EXPECT_FALSE(SaveLayout(state, target));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, (c.message ? c.message : target + ": the file cannot be written") +
                                           std::string(" (No space left on device)") + (c.message ? "" : "."));
        EXPECT_EQ(ui.messages[0].caption, c.caption ? c.caption : target);
        EXPECT_EQ(ui.messages[0].buttons, MbButtons::Ok);
        ExpectNothingChanged();
    }
}

TEST_F(LayoutSave, FileThatCannotBeCreatedOrReplacedIsReported)
{
    files.cannotCreate.insert(target);
    EXPECT_FALSE(SaveLayout(state, target));
    files.cannotCreate.clear();
    files.failReplace = true;
    EXPECT_FALSE(SaveLayout(state, target));
    // With the disk's reason when it gives one.
    files.refusalError = EACCES;
    EXPECT_FALSE(SaveLayout(state, target));
    files.failReplace = false;
    files.cannotCreate.insert(target);
    files.refusalError = EROFS;
    EXPECT_FALSE(SaveLayout(state, target));
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{
                              target + ": the file cannot be written.",
                              target + ": the file cannot be written.",
                              target + ": the file cannot be written (Permission denied).",
                              target + ": the file cannot be written (Read-only file system).",
                          }));
    ExpectNothingChanged();

    ui.messages.clear();
    state.Files = &DiskFileSystem();
    const std::string nowhere = dir.File("no such folder/label.lof");
    EXPECT_FALSE(SaveLayout(state, nowhere));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{nowhere + ": the file cannot be written (No such file or directory)."});
}

TEST_F(LayoutSave, FailedSaveStopsTheSaveAsFlowBeforeTheDatabaseReset)
{
    const std::string records = dir.File("label.ldb");
    WriteBytes(records, {1, 2, 3});
    files.bytesLeft = 420;  // in the object records (390..470)
    ui.files.push_back(target);
    EXPECT_FALSE(SaveLayoutAs(state, true));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"SaveAs Obj Error (No space left on device)"});
    EXPECT_EQ(ReadBytes(records), (std::vector<uint8_t>{1, 2, 3})) << "no reset was offered";
    EXPECT_EQ(state.Document.WorkRecordName, kTempRecordName);
    ExpectNothingChanged();
}

} // namespace
} // namespace tabulon
