/*
 * Checks what a layout save leaves behind when it succeeds, when the disk fails and when another
 * program has written the same file. The first group saves through a file system that can be told
 * to run out of space or to refuse, then compares the bytes on disk, the document's name and flag,
 * and the messages shown. The second group gives two program states one path and runs the save
 * commands in turn. Dialog answers are queued on the scripted UI before a call and its messages
 * are read afterwards, so a test that loops clears them between passes.
 */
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

// Starts each test with a two-object layout in memory and a three-byte file already at the target,
// so a kept file and a replaced one can be told apart by content alone.
class LayoutSave : public ::testing::Test {
protected:
    LayoutSave()
    {
        // The state holds only a pointer to the file system, so a test can swap in another one
        // later.
        state.Files = &files;
        AddRectangle(state.Document, 1000, 1000, 3000, 2000, StyleWithPen(1));
        AddText(state.Document, {1000, 2500, 1000, 2700}, "Hello", StyleWithPen(2));
        WriteBytes(target, oldBytes);
        // Name and flag are set after the objects are added and differ from what a successful save
        // would give: the name is not the target, so a failed save that took the new name would
        // show.
        state.Document.FileName = "/before/old.lof";
        state.Document.Modified = 1;
    }

    // Holds after any failed save through the fake file system, also after several in a row, since
    // none of them may alter the file, the name or the flag.
    void ExpectNothingChanged()
    {
        EXPECT_EQ(ReadBytes(target), oldBytes) << "the old file stays";
        EXPECT_FALSE(files.WorkFileLeft()) << "no temporary file is left";
        EXPECT_EQ(state.Document.FileName, "/before/old.lof");
        EXPECT_EQ(state.Document.Modified, 1);
    }

    // Declaration order matters: target is built from dir, and state is built on ui and points at
    // files, so those must be constructed first and destroyed last.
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
    // The sum is 202 + 188 + 80 + 48 + 256 = 774 bytes; the short-write cases below cut the same
    // layout at offsets taken from these parts.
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
    // The document keeps the link's path as its name, while the bytes land in the file behind it;
    // replacing the link itself would leave the old bytes in target.
    const std::string link = dir.File("link.lof");
    std::filesystem::create_symlink(target, link);
    ASSERT_TRUE(SaveLayout(state, link));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(target).size(), 774u);
    EXPECT_EQ(state.Document.FileName, link);
}

// One disk-full point and the message it must lead to; the two null pointers select the form built
// from the path instead of a fixed text.
struct ShortWriteCase {
    const char* where;
    size_t bytesThatFit;
    const char* message;  // nullptr: "<path>: the file cannot be written"; the disk's reason follows
    const char* caption;  // nullptr: the path
};

TEST_F(LayoutSave, ShortWriteShowsItsMessageAndKeepsTheOldFile)
{
    // The object records start at 390 and the data blocks at 470. The limits fall at 100 in the
    // header, 306 in the second style, 430 just after the first object record, and 773, one byte
    // short of the whole file.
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
        // Messages pile up in the shared UI, so they are cleared for the count of one below to
        // hold in each pass.
        ui.messages.clear();
        files.bytesLeft = c.bytesThatFit;
        EXPECT_FALSE(SaveLayout(state, target));
        ASSERT_EQ(ui.messages.size(), 1u);
        // Only the path form ends with a full stop, placed after the reason in brackets; the fixed
        // texts end with the bracket.
        EXPECT_EQ(ui.messages[0].text, (c.message ? c.message : target + ": the file cannot be written") +
                                           std::string(" (No space left on device)") + (c.message ? "" : "."));
        EXPECT_EQ(ui.messages[0].caption, c.caption ? c.caption : target);
        EXPECT_EQ(ui.messages[0].buttons, MbButtons::Ok);
        ExpectNothingChanged();
    }
}

TEST_F(LayoutSave, FileThatCannotBeCreatedOrReplacedIsReported)
{
    // Creating the work file and putting it in the target's place are refused in turn, first
    // without an error code and then with one. The user sees the same sentence for both steps, and
    // the code only adds the reason in brackets.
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
    // The real file system takes over here, to show that the reason also comes through from an
    // actual missing folder. The check on the unchanged state stands before this, as it asks the
    // fake about work files.
    state.Files = &DiskFileSystem();
    const std::string nowhere = dir.File("no such folder/label.lof");
    EXPECT_FALSE(SaveLayout(state, nowhere));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{nowhere + ": the file cannot be written (No such file or directory)."});
}

TEST_F(LayoutSave, FailedSaveStopsTheSaveAsFlowBeforeTheDatabaseReset)
{
    const std::string records = dir.File("label.ldb");
    WriteBytes(records, {1, 2, 3});
    // Byte 420 is 30 bytes into the first object record, so the save fails after the header and
    // styles have been written.
    files.bytesLeft = 420;  // in the object records (390..470)
    // Answers the file dialog; no answer is queued for a reset question, because the flow must end
    // before it gets that far.
    ui.files.push_back(target);
    EXPECT_FALSE(SaveLayoutAs(state, true));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"SaveAs Obj Error (No space left on device)"});
    EXPECT_EQ(ReadBytes(records), (std::vector<uint8_t>{1, 2, 3})) << "no reset was offered";
    EXPECT_EQ(state.Document.WorkRecordName, kTempRecordName);
    ExpectNothingChanged();
}

// Two copies of the program on one layout file: the one that saves over the other's changes
// asks first.
class LayoutSavedByAnother : public ::testing::Test {
protected:
    LayoutSavedByAnother()
    {
        AddRectangle(mine.Document, 1000, 1000, 3000, 2000, StyleWithPen(1));
        // EXPECT is used because ASSERT cannot be used in a constructor. The file is saved before
        // either state opens it, so both start from the same content.
        EXPECT_TRUE(SaveLayout(mine, path));
        EXPECT_TRUE(OpenLayoutPath(mine, path));
        EXPECT_TRUE(OpenLayoutPath(theirs, path));
    }
    // The bytes a save of this state should produce, for comparing with the file on disk.
    std::vector<uint8_t> Saved(TProgramState& state) { return SerializeLayout(state.Settings, state.Document); }

    TempDir dir;
    const std::string path = dir.File("LAYOUT.LOF");
    fixtures::StrictScriptedUi ui;
    TProgramState mine{ui};
    fixtures::StrictScriptedUi theirUi;
    TProgramState theirs{theirUi};
};

TEST_F(LayoutSavedByAnother, SavingOverTheOtherProgramsChangesAsksFirst)
{
    const std::string opened = "LAYOUT.LOF was changed by another program since it was opened. Save over it?";
    const std::string saved = "LAYOUT.LOF was changed by another program since it was last saved. Save over it?";
    const struct Case {
        const char* name;
        bool savedFirst;       // this program saved once before the other changed the file
        bool otherSaves;       // the other program saves over the file meanwhile
        bool otherRemoves;     // ... or removes it
        std::vector<MbResult> answers;
        std::vector<std::string> asked;
        bool overwritten;
    } cases[] = {
        {"unchanged since opened", false, false, false, {}, {}, true},
        {"unchanged since saved", true, false, false, {}, {}, true},
        {"changed since opened, No", false, true, false, {MbResult::No}, {opened}, false},
        {"changed since opened, Yes", false, true, false, {MbResult::Yes}, {opened}, true},
        {"changed since saved, No", true, true, false, {MbResult::No}, {saved}, false},
        {"removed: nothing to lose", false, false, true, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening again makes the file as the previous case left it the new starting point, so
        // changes from earlier cases raise no question.
        ASSERT_TRUE(OpenLayoutPath(mine, path));
        AddRectangle(mine.Document, 4000, 4000, 5000, 5000, StyleWithPen(2));
        if (c.savedFirst) ASSERT_TRUE(SaveLayoutCommand(mine));
        // The other program opens the file after the optional first save, so its own save below
        // sees no foreign change and needs no answer.
        ASSERT_TRUE(OpenLayoutPath(theirs, path));
        AddRectangle(theirs.Document, 500, 500, 900, 900, StyleWithPen(3));
        if (c.otherSaves) ASSERT_TRUE(SaveLayoutCommand(theirs));
        if (c.otherRemoves) std::filesystem::remove(path);
        // A removed file counts as empty here, since there is nothing to read; after a No, these
        // bytes must still be on disk.
        const std::vector<uint8_t> before = std::filesystem::exists(path) ? ReadBytes(path) : std::vector<uint8_t>{};
        ui.messages.clear();
        ui.answers.assign(c.answers.begin(), c.answers.end());
        // The first save in some cases has cleared the flag, so it is set again; otherwise the
        // final check could not tell a refused save from a completed one.
        mine.Document.Modified = 1;

        EXPECT_EQ(SaveLayoutCommand(mine), c.overwritten);
        EXPECT_EQ(ui.Texts(), c.asked);
        if (!c.asked.empty()) {
            EXPECT_EQ(ui.messages[0].buttons, MbButtons::YesNo);
            EXPECT_EQ(ui.messages[0].caption, "Tabulon");
        }
        EXPECT_EQ(ReadBytes(path), c.overwritten ? Saved(mine) : before);
        // Saved is not modified; a layout not saved stays modified.
        EXPECT_EQ(mine.Document.Modified, c.overwritten ? 0 : 1);
    }
}

// Saving under another name is the save dialog's matter (it asks about overwriting), and a
// new layout came from no file.
TEST_F(LayoutSavedByAnother, OtherFilesAreNotAskedAbout)
{
    // This leaves the file changed since mine opened it, so a plain save from mine would ask;
    // saving to another name must not.
    ASSERT_TRUE(SaveLayoutCommand(theirs));
    const std::string other = dir.File("OTHER.LOF");
    ui.files.push_back(other);
    // Declining the reset does not cancel the save: the command still returns true.
    ui.answers.push_back(MbResult::No);  // no reset of the new name's database
    EXPECT_TRUE(SaveLayoutAsCommand(mine));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Reset database file: " + dir.File("OTHER.LDB")});

    // After this, mine has no file of its own, so saving onto the changed LAYOUT.LOF brings up
    // only the reset question.
    EXPECT_TRUE(NewLayoutCommand(mine, false));
    ASSERT_TRUE(SaveLayoutCommand(theirs));  // LAYOUT.LOF changes again
    ui.messages.clear();
    ui.files.push_back(path);
    ui.answers.push_back(MbResult::No);
    EXPECT_TRUE(SaveLayoutAsCommand(mine));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Reset database file: " + dir.File("LAYOUT.LDB")});
}

} // namespace
} // namespace tabulon
