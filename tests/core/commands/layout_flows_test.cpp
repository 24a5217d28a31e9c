/*
 * Runs the layout commands (open, save, new, close, recent and dropped files) against a scripted
 * UI and checks which questions they ask and what the document holds afterwards. A test queues
 * answers in ui.answers and file choices in ui.files before the call, because the command takes
 * them from there while it runs. What was asked is then read from ui.messages and ui.fileRequests,
 * and notices to the windows arrive as strings in calls. The fixture's document holds a rectangle
 * while MakeLayoutFile writes a line, so the kind of the first object tells a kept layout from a
 * loaded one.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "core/base/fixed_text.h"
#include "core/commands/layout_file.h"
#include "core/commands/layout_flows.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/recording_observer.h"
#include "support/strict_ui.h"
#include "support/layout_fixtures.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

using namespace fixtures;

// The document starts unnamed with one rectangle, so a save without a preset FileName has to go
// through the save dialog.
class LayoutFlows : public ::testing::Test {
protected:
    LayoutFlows()
    {
        // The tests compare calls with whole lists without clearing it first, so neither this
        // registration nor adding the rectangle may leave a notice there.
        state.Observers.Add(windows);
        AddRectangle(state.Document, 1000, 1000, 2000, 2000);
    }

    // A layout on disk with one line, to be opened.
    std::string MakeLayoutFile(const std::string& name)
    {
        // A second program writes the file, so the fixture's messages, recent layouts and notices
        // stay untouched. EveryLayoutOpenedOrSavedBecomesTheNewestRecentOne relies on that when it
        // expects a list of one after making two files.
        fixtures::StrictScriptedUi otherUi;
        TProgramState other(otherUi);
        AddPoints(other.Document, okLine, {{0, 0}, {500, 500}});
        const std::string path = dir.File(name);
        // A failed save is reported here but does not stop the helper; the path is returned either
        // way.
        EXPECT_TRUE(SaveLayout(other, path));
        return path;
    }

    // Uses at(), so a test that expects more messages than were shown fails with an exception
    // instead of reading past the end.
    const ScriptedUi::Message& Message(size_t i) const { return ui.messages.at(i); }

    // Declaration order matters: state is built from ui, and windows from calls, so each comes
    // after what it refers to.
    TempDir dir;
    fixtures::StrictScriptedUi ui;
    TProgramState state{ui};
    // The windows the flows reach: only the notices about windows are logged.
    struct Windows : TProgramObserver {
        // A reference to the fixture's list, so the log outlives each notice and a test can clear
        // it between steps.
        std::vector<std::string>& calls;
        explicit Windows(std::vector<std::string>& c) : calls(c) {}
        // One notice becomes one string, however many things changed. "file name, recent layouts"
        // is therefore a single call carrying two flags, while two list entries mean two separate
        // calls.
        void DocumentChanged(uint32_t what) override { calls.push_back(fixtures::ChangeNames(what)); }
    };
    std::vector<std::string> calls;
    Windows windows{calls};
};

TEST_F(LayoutFlows, OpenDialogAsksForAnExistingLayout)
{
    // A queued nullopt plays the user cancelling the dialog.
    ui.files.push_back(std::nullopt);
    EXPECT_EQ(ChooseLayoutToOpen(ui), std::nullopt);
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    const FileDialogRequest& r = ui.fileRequests[0];
    EXPECT_FALSE(r.save);
    EXPECT_EQ(r.filter, "Obj Files (*.lof)|*.lof|");
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.defaultExtension, "LOF");
    EXPECT_EQ(r.initialName, "");
    EXPECT_TRUE(r.fileMustExist);
    EXPECT_TRUE(r.hideReadOnly);
    EXPECT_TRUE(r.overwritePrompt);
    EXPECT_FALSE(r.createPrompt);
}

// Cancelling has to end the command before the document is renamed and before the database
// question is put.
TEST_F(LayoutFlows, SaveDialogStartsAtTheFileNameAndCancelChangesNothing)
{
    state.Document.FileName = "/old/name.lof";
    ui.files.push_back(std::nullopt);
    // The second argument asks for the offer to reset the database. With the dialog cancelled
    // there is no new name to reset files for, so ui.messages must stay empty below.
    EXPECT_FALSE(SaveLayoutAs(state, true));
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    const FileDialogRequest& r = ui.fileRequests[0];
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.filter, "Obj Files (*.lof)|*.lof|All files (*.*)|*.*|");
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.defaultExtension, "LOF");
    EXPECT_EQ(r.initialName, "/old/name.lof");
    EXPECT_TRUE(r.hideReadOnly);
    EXPECT_TRUE(r.overwritePrompt);
    EXPECT_TRUE(r.pathMustExist);
    EXPECT_TRUE(r.fileMustExist);
    EXPECT_TRUE(r.createPrompt);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(state.Document.FileName, "/old/name.lof");
    EXPECT_EQ(state.Document.WorkRecordName, kTempRecordName);
}

TEST_F(LayoutFlows, SaveAsWithResetYesStartsWithEmptyDatabaseFiles)
{
    const std::string path = dir.File("new.lof");
    // Both files get some bytes first, so a size of 0 afterwards proves that they were emptied.
    // They must still exist too: file_size throws for a missing file.
    WriteBytes(dir.File("new.ldb"), {1, 2, 3, 4});
    WriteBytes(dir.File("new.lbg"), {5, 6});
    ui.files.push_back(path);
    ui.answers.push_back(MbResult::Yes);
    EXPECT_TRUE(SaveLayoutAs(state, true));

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(Message(0).text, "Reset database file: " + dir.File("new.ldb"));
    EXPECT_EQ(Message(0).caption, "Warning");
    EXPECT_EQ(Message(0).buttons, MbButtons::YesNo);
    EXPECT_EQ(Message(0).icon, MbIcon::Question);
    EXPECT_EQ(std::filesystem::file_size(dir.File("new.ldb")), 0u);
    EXPECT_EQ(std::filesystem::file_size(dir.File("new.lbg")), 0u);
    // Named after the file first (the title and the recent layouts follow), then reset.
    EXPECT_EQ(calls, (std::vector<std::string>{"file name, recent layouts", "records, fields, has records"}));
    EXPECT_EQ(state.Document.FileName, path);
    EXPECT_EQ(state.Document.WorkLayoutName, path);
    // Both database names are derived from the chosen layout name by changing its extension.
    EXPECT_EQ(state.Document.WorkRecordName, dir.File("new.ldb"));
    EXPECT_EQ(state.Document.WorkFieldLayoutName, dir.File("new.lbg"));
    EXPECT_TRUE(std::filesystem::exists(path));
}

// Answering No still returns true and still moves the document to the new database names; the
// answer decides only whether the files are emptied.
TEST_F(LayoutFlows, SaveAsWithResetNoKeepsTheFilesButSwitchesTheNames)
{
    const std::string path = dir.File("KEEP.LOF");
    WriteBytes(dir.File("KEEP.LDB"), {1, 2, 3, 4});
    ui.files.push_back(path);
    ui.answers.push_back(MbResult::No);
    EXPECT_TRUE(SaveLayoutAs(state, true));
    EXPECT_EQ(ReadBytes(dir.File("KEEP.LDB")).size(), 4u);
    // No such file is on disk, so the upper case expected for its name below must come from the
    // layout's own extension. With addr.lof the same name ends in lower case.
    EXPECT_FALSE(std::filesystem::exists(dir.File("KEEP.LBG")));
    EXPECT_EQ(calls, (std::vector<std::string>{"file name, recent layouts"})) << "the database as it was";
    EXPECT_EQ(state.Document.WorkRecordName, dir.File("KEEP.LDB"));
    EXPECT_EQ(state.Document.WorkFieldLayoutName, dir.File("KEEP.LBG"));
}

// Saves twice under the same name: once with only Modified set, once with DbFieldsChanged set as
// well, to separate the two notices.
TEST_F(LayoutFlows, SaveUnderTheFileNameRebuildsTheDatabaseWindowWhenFieldsChanged)
{
    state.Document.FileName = dir.File("a.lof");
    state.Document.Modified = 1;
    EXPECT_TRUE(SaveLayoutCommand(state));
    // The name stays; the layout saved is the newest of the recent ones.
    EXPECT_EQ(calls, (std::vector<std::string>{"recent layouts"}));
    EXPECT_TRUE(ui.fileRequests.empty());

    // Emptied so that the next list shows the second save alone.
    calls.clear();
    state.Document.DbFieldsChanged = 1;
    EXPECT_TRUE(SaveLayoutCommand(state));
    // The path is already the newest recent layout after the first save, so saving it again does
    // not announce the list; only the changed fields are reported.
    EXPECT_EQ(calls, (std::vector<std::string>{"fields"}));
    EXPECT_EQ(state.Document.DbFieldsChanged, 0);
    // Saved is not modified, whichever window saved it (the database window's Save too).
    EXPECT_EQ(state.Document.Modified, 0);
    EXPECT_TRUE(ui.messages.empty()) << "no reset offer under the known name";
    EXPECT_TRUE(std::filesystem::exists(dir.File("a.lof")));
}

// Save falls back to the save dialog when the document has no name, and then behaves like Save As,
// including the offer to reset.
TEST_F(LayoutFlows, SaveWithoutAFileNameAndSaveAsOfferTheReset)
{
    // Both queues are used up in order: b.lof and the first No belong to Save, c.lof and the
    // second No to Save As.
    ui.files = {dir.File("b.lof"), dir.File("c.lof")};
    ui.answers = {MbResult::No, MbResult::No};
    EXPECT_TRUE(SaveLayoutCommand(state));
    EXPECT_TRUE(SaveLayoutAsCommand(state));
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Reset database file: " + dir.File("b.ldb"),
                                                    "Reset database file: " + dir.File("c.ldb")}));
    // The second dialog starts at the name the first save gave the document, which shows that the
    // name was taken over in between.
    EXPECT_EQ(ui.fileRequests[1].initialName, dir.File("b.lof"));
    EXPECT_EQ(state.Document.FileName, dir.File("c.lof"));
}

TEST_F(LayoutFlows, OpenLoadsTheLayoutAndAttachesItsDatabase)
{
    const std::string path = MakeLayoutFile("addr.lof");
    // The layout is addr.lof, so the derived name would be addr.ldb. The file on disk differs in
    // case, and its spelling has to win, or a case-sensitive file system would not find it.
    WriteBytes(dir.File("ADDR.LDB"), {1});  // the existing spelling is found
    ui.files.push_back(path);
    EXPECT_TRUE(OpenLayoutCommand(state));
    EXPECT_TRUE(ui.messages.empty()) << "an unmodified layout is not offered for saving";
    const TLabelDocument& d = state.Document;
    ASSERT_EQ(d.Objects.Count(), 1u);
    EXPECT_EQ(d.Objects.At(0).Kind(), okLine);
    EXPECT_EQ(d.FileName, path);
    EXPECT_EQ(d.WorkLayoutName, path);
    EXPECT_EQ(d.WorkRecordName, dir.File("ADDR.LDB"));
    // No field-layout file exists, so there is no spelling to adopt and the derived lower-case
    // name is kept.
    EXPECT_EQ(d.WorkFieldLayoutName, dir.File("addr.lbg"));
    // The record file is there and not empty. The next test has no record file and gets 0.
    EXPECT_EQ(d.DbHasRecords, 1);
    // The name is announced before the contents, as two separate notices.
    EXPECT_EQ(calls, (std::vector<std::string>{"file name, recent layouts", "layout"}));
}

// The extensions travel in the layout's header, so the database name can be worked out only after
// the header has been read. Taking the extension from the program's settings before loading would
// give x.ldb here.
TEST_F(LayoutFlows, OpenTakesTheSiblingExtensionsFromTheOpenedHeader)
{
    fixtures::StrictScriptedUi otherUi;
    TProgramState other(otherUi);
    // The field is 5 bytes wide and the four characters of ".REC" fit in it.
    WriteFixedText(other.Settings.ExtLDB.data(), 5, ".REC");
    const std::string path = dir.File("x.lof");
    ASSERT_TRUE(SaveLayout(other, path));
    ui.files.push_back(path);
    EXPECT_TRUE(OpenLayoutCommand(state));
    // The header says .REC, but the layout is x.lof, so the extension comes out in lower case.
    EXPECT_EQ(state.Document.WorkRecordName, dir.File("x.rec"));
    EXPECT_EQ(state.Document.DbHasRecords, 0);
}

TEST_F(LayoutFlows, OpenOfAModifiedLayoutAsksToSaveItFirst)
{
    const std::string path = MakeLayoutFile("other.lof");
    const std::string mine = dir.File("mine.lof");
    state.Document.FileName = mine;
    state.Document.Modified = 1;
    ui.answers.push_back(MbResult::Yes);
    // One choice is enough: the modified layout already has a name, so only the open dialog takes
    // a file.
    ui.files.push_back(path);
    EXPECT_TRUE(OpenLayoutCommand(state));
    ASSERT_GE(ui.messages.size(), 1u);
    EXPECT_EQ(Message(0).text, "Save changes to file?");
    EXPECT_EQ(Message(0).caption, "Tabulon");
    EXPECT_EQ(Message(0).buttons, MbButtons::YesNoCancel);
    EXPECT_EQ(Message(0).icon, MbIcon::Question);
    EXPECT_EQ(ui.messages.size(), 1u) << "saved under its name, without a dialog";
    EXPECT_EQ(ui.fileRequests.size(), 1u);
    // Header, one style, one record and four points of 12 bytes make 384. The line in other.lof
    // has two points and would make 360, so this size shows that the rectangle was saved before
    // the other layout was loaded.
    EXPECT_EQ(ReadBytes(mine).size(), 202u + 94 + 40 + 48);
    EXPECT_EQ(state.Document.FileName, path);
    EXPECT_EQ(state.Document.Modified, 0);
}

// Saving succeeds and the open then fails. The document must keep its name, objects and unmodified
// state, since the user still has that layout in front of them.
TEST_F(LayoutFlows, AnOpenThatDoesNotLoadLeavesTheSavedLayoutItsName)
{
    const std::string bad = dir.File("bad.lof");
    // Longer than the 202-byte header, so the file is refused for its zero magic and not for being
    // short.
    WriteBytes(bad, std::vector<uint8_t>(300, 0));
    struct Case {
        const char* what;
        std::vector<MbResult> answers;
        std::optional<std::string> file;
    };
    // Yes answers the question about saving; the Ok in the second case answers the message that
    // refuses the file.
    const Case cases[] = {
        {"the open dialog is cancelled", {MbResult::Yes}, std::nullopt},
        {"the chosen file is no layout", {MbResult::Yes, MbResult::Ok}, bad},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUi caseUi;
        TProgramState s(caseUi);
        AddRectangle(s.Document, 0, 0, 10, 10);
        const std::string mine = dir.File("mine.lof");
        s.Document.FileName = mine;
        s.Document.Modified = 1;
        caseUi.answers.assign(c.answers.begin(), c.answers.end());
        caseUi.files = {c.file};
        // The save is done by now, yet the command reports false because no layout was opened.
        EXPECT_FALSE(OpenLayoutCommand(s));
        EXPECT_EQ(s.Document.FileName, mine);
        EXPECT_EQ(s.Document.Modified, 0) << "it was saved";
        EXPECT_EQ(s.Document.Objects.At(0).Kind(), okRectangle);

        // The next Save writes it where it came from, without a dialog or the reset offer.
        caseUi.messages.clear();
        EXPECT_TRUE(SaveLayoutCommand(s));
        EXPECT_TRUE(caseUi.messages.empty());
        // Still the one request of the open dialog, so the second save did not ask for a name.
        EXPECT_EQ(caseUi.fileRequests.size(), 1u);
    }
}

// One scripted run: answers go to the message boxes and files to the dialogs, both in order, with
// nullopt for a cancelled dialog. opened is the result expected from the command.
struct AnswerCase {
    const char* what;
    std::vector<MbResult> answers;
    std::vector<std::optional<std::string>> files;
    bool opened;
};

TEST_F(LayoutFlows, OpenStopsWhereTheUserOrTheFileSays)
{
    const std::string good = MakeLayoutFile("good.lof");
    const std::string bad = dir.File("bad.lof");
    WriteBytes(bad, std::vector<uint8_t>(300, 0));
    // Some cases queue more than the flow should use. After "Yes" and a cancelled save dialog,
    // good is still waiting, so a flow that went on regardless would load it and fail the checks
    // on the object kind.
    const AnswerCase cases[] = {
        {"Cancel to saving", {MbResult::Cancel}, {good}, false},
        {"Yes, then the save dialog is cancelled", {MbResult::Yes}, {std::nullopt, good}, false},
        {"No, then the open dialog is cancelled", {MbResult::No}, {std::nullopt}, false},
        {"No, then a file that is not a layout", {MbResult::No, MbResult::Ok}, {bad}, false},
        {"No, then a good layout", {MbResult::No}, {good}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixtures::StrictScriptedUi caseUi;
        TProgramState s(caseUi);
        AddRectangle(s.Document, 0, 0, 10, 10);
        s.Document.Modified = 1;
        // Without a name, Yes has to go through the save dialog, which is what the second case
        // cancels.
        s.Document.FileName.clear();
        caseUi.answers.assign(c.answers.begin(), c.answers.end());
        caseUi.files.assign(c.files.begin(), c.files.end());
        EXPECT_EQ(OpenLayoutCommand(s), c.opened);
        EXPECT_EQ(s.Document.Objects.At(0).Kind(), c.opened ? okLine : okRectangle);
        // Answering No does not clear Modified by itself. If the open dialog is then cancelled,
        // the layout still counts as unsaved.
        EXPECT_EQ(s.Document.Modified, c.opened ? 0 : 1) << "unsaved work is kept";
        // The database names follow the layout only when it is really opened; otherwise the
        // document stays on the temporary records.
        EXPECT_EQ(s.Document.WorkRecordName, c.opened ? dir.File("good.ldb") : kTempRecordName);
    }
}

// The second argument says whether the design window is showing the layout. With false the
// document is emptied without a question, even though Modified is set.
TEST_F(LayoutFlows, NewAsksOnlyWhenTheDesignWindowShowsAModifiedLayout)
{
    state.Document.Modified = 1;
    state.Document.FileName = "/x/y.lof";
    state.Document.WorkRecordName = "/x/y.ldb";
    EXPECT_TRUE(NewLayoutCommand(state, false));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(state.Document.Objects.Empty());
    EXPECT_EQ(state.Document.WorkRecordName, kTempRecordName);
    EXPECT_EQ(state.Document.FileName, "");

    AddRectangle(state.Document, 0, 0, 10, 10);
    state.Document.Modified = 1;
    ui.answers.push_back(MbResult::Cancel);
    EXPECT_FALSE(NewLayoutCommand(state, true));
    EXPECT_EQ(state.Document.Objects.Count(), 1u);

    // Yes goes to the question about saving, No to the offer to reset that follows the save
    // dialog. The dialog appears because the first New cleared the file name.
    ui.answers = {MbResult::Yes, MbResult::No};
    ui.files.push_back(dir.File("saved.lof"));
    EXPECT_TRUE(NewLayoutCommand(state, true));
    EXPECT_EQ(ui.Texts().back(), "Reset database file: " + dir.File("saved.ldb"));
    EXPECT_TRUE(std::filesystem::exists(dir.File("saved.lof")));
    EXPECT_TRUE(state.Document.Objects.Empty());
    EXPECT_EQ(state.Document.Modified, 0);
    EXPECT_EQ(state.Document.FileName, "");
    EXPECT_EQ(state.Document.WorkLayoutName, kTempLayoutName);
}

TEST_F(LayoutFlows, ClosingTheDesignWindowSavesWithoutTheResetOffer)
{
    state.Document.Modified = 1;
    ui.answers.push_back(MbResult::Yes);
    ui.files.push_back(dir.File("closed.lof"));
    EXPECT_TRUE(CloseDesignWindowCommand(state));
    // Save As would have put a second message here about the database file.
    ASSERT_EQ(ui.messages.size(), 1u) << "no reset offer";
    EXPECT_EQ(Message(0).text, "Close the Label Design window?");
    EXPECT_EQ(Message(0).caption, "Tabulon");
    EXPECT_EQ(Message(0).buttons, MbButtons::YesNoCancel);
    EXPECT_EQ(Message(0).icon, MbIcon::Question);
    EXPECT_TRUE(std::filesystem::exists(dir.File("closed.lof")));
    // Closing lets go of the saved file: the document is unnamed again and back on the temporary
    // records.
    EXPECT_EQ(state.Document.FileName, "");
    EXPECT_EQ(state.Document.WorkRecordName, kTempRecordName);

    // One answer for each of the three calls. Cancel keeps the window, No closes it without
    // saving, and Yes reaches the save dialog, which takes the nullopt and so keeps the window
    // open.
    ui.answers = {MbResult::Cancel, MbResult::No, MbResult::Yes};
    ui.files.push_back(std::nullopt);
    EXPECT_FALSE(CloseDesignWindowCommand(state));
    EXPECT_TRUE(CloseDesignWindowCommand(state));
    EXPECT_FALSE(CloseDesignWindowCommand(state)) << "Yes, then the save dialog was cancelled";

    state.Document.Modified = 0;
    ui.messages.clear();
    EXPECT_TRUE(CloseDesignWindowCommand(state));
    EXPECT_TRUE(ui.messages.empty());
}

// Asks whether the window may go, without closing it. Modified is cleared exactly in the cases
// that return true, so a later check does not ask about the same changes again.
TEST_F(LayoutFlows, ClosingQueryClearsModifiedWhenItLetsTheWindowGo)
{
    struct Case {
        MbResult answer;
        std::optional<std::string> file;
        bool mayClose;
        uint8_t modifiedAfter;
    };
    const Case cases[] = {
        {MbResult::Yes, dir.File("q.lof"), true, 0},
        {MbResult::Yes, std::nullopt, false, 1},
        {MbResult::No, std::nullopt, true, 0},
        {MbResult::Cancel, std::nullopt, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        ui.messages.clear();
        ui.answers = {c.answer};
        // Set afresh each round, because the No and Cancel cases leave their entry unused and it
        // would otherwise reach the next case.
        ui.files = {c.file};
        state.Document.Modified = 1;
        // The document has a name, yet Yes still goes to the save dialog: with nullopt queued the
        // window may not close.
        state.Document.FileName = "/before.lof";
        EXPECT_EQ(DesignWindowCanClose(state), c.mayClose);
        EXPECT_EQ(ui.messages.at(0).text, "Save changes to file?");
        EXPECT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(state.Document.Modified, c.modifiedAfter);
        // A completed save leaves the document unnamed. No and Cancel leave the name as it was.
        EXPECT_EQ(state.Document.FileName, c.file ? "" : "/before.lof");
    }
}

TEST_F(LayoutFlows, AFileDroppedOrChosenFromTheRecentOnesOpensAsOpenWouldWithItsQuestion)
{
    const std::string good = MakeLayoutFile("good.lof");
    // Both commands have the same signature, so a table of function pointers runs them through the
    // same cases.
    const struct {
        const char* what;
        bool (*open)(TProgramState&, const std::string&);
    } ways[] = {{"dropped", &OpenNamedLayout}, {"recent", &OpenRecentLayout}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        // files holds entries for the save dialog alone here, since the layout to open is passed
        // in. That makes its size the number of dialogs expected further down.
        const AnswerCase cases[] = {
            {"Cancel to saving", {MbResult::Cancel}, {}, false},
            {"Yes, then the save dialog is cancelled", {MbResult::Yes}, {std::nullopt}, false},
            {"No", {MbResult::No}, {}, true},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            fixtures::StrictScriptedUi caseUi;
            TProgramState s(caseUi);
            AddRectangle(s.Document, 0, 0, 10, 10);
            s.Document.Modified = 1;
            caseUi.answers.assign(c.answers.begin(), c.answers.end());
            caseUi.files.assign(c.files.begin(), c.files.end());
            EXPECT_EQ(way.open(s, good), c.opened);
            EXPECT_EQ(caseUi.Texts().front(), "Save changes to file?");
            EXPECT_EQ(s.Document.Objects.At(0).Kind(), c.opened ? okLine : okRectangle);
            EXPECT_EQ(s.Document.Modified, c.opened ? 0 : 1) << "unsaved work is kept";
            EXPECT_EQ(s.Document.FileName, c.opened ? good : "");
            // No open dialog: the file is given.
            EXPECT_EQ(caseUi.fileRequests.size(), c.files.size());
        }
    }
}

TEST_F(LayoutFlows, ARecentLayoutThatIsGoneSaysSoLeavesTheListAndChangesNothingElse)
{
    const std::string gone = dir.File("gone.lof");
    const std::string kept = MakeLayoutFile("kept.lof");
    // gone is only a path that was put on the list; no such file was written. Filling the list
    // this way sends no notice, so the one expected below comes from the removal.
    state.RecentLayouts.Assign({gone, kept});
    // Set so that a question about saving would appear if the command asked before checking that
    // the file exists.
    state.Document.Modified = 1;
    EXPECT_FALSE(OpenRecentLayout(state, gone));
    ASSERT_EQ(ui.messages.size(), 1u) << "no question about saving, which would be in vain";
    EXPECT_EQ(Message(0).text, gone + ": the file is gone. It is taken off the list of recent layouts.");
    EXPECT_EQ(Message(0).caption, "Tabulon");
    EXPECT_EQ(Message(0).buttons, MbButtons::Ok);
    EXPECT_EQ(state.RecentLayouts.Paths(), (std::vector<std::string>{kept}));
    EXPECT_EQ(calls, (std::vector<std::string>{"recent layouts"}));
    EXPECT_EQ(state.Document.Modified, 1);
    EXPECT_EQ(state.Document.Objects.At(0).Kind(), okRectangle);
}

TEST_F(LayoutFlows, EveryLayoutOpenedOrSavedBecomesTheNewestRecentOne)
{
    const std::string a = MakeLayoutFile("a.lof"), b = MakeLayoutFile("b.lof");
    EXPECT_TRUE(OpenLayoutPath(state, a));
    EXPECT_EQ(state.RecentLayouts.Paths(), (std::vector<std::string>{a}));
    // Saves over b.lof, which exists already, so the list must gain b in front of a.
    ui.files = {b};
    ui.answers = {MbResult::No};  // the reset offer
    EXPECT_TRUE(SaveLayoutAsCommand(state));
    EXPECT_EQ(state.RecentLayouts.Paths(), (std::vector<std::string>{b, a}));
    // Opening a again moves it to the front without listing it twice: {b, a} becomes {a, b}.
    EXPECT_TRUE(OpenRecentLayout(state, a));
    EXPECT_EQ(state.RecentLayouts.Paths(), (std::vector<std::string>{a, b}));
    // The design window's Close with a save leaves an unnamed layout; the list keeps the file.
    AddRectangle(state.Document, 0, 0, 10, 10);
    state.Document.Modified = 1;
    calls.clear();
    ui.answers = {MbResult::Yes};
    ui.files = {dir.File("c.lof")};
    EXPECT_TRUE(CloseDesignWindowCommand(state));
    EXPECT_EQ(state.Document.FileName, "");
    EXPECT_EQ(state.RecentLayouts.Paths(), (std::vector<std::string>{dir.File("c.lof"), a, b}));
    // The save names the document and updates the list in one notice. Closing then clears the
    // name, which is the second.
    EXPECT_EQ(calls, (std::vector<std::string>{"file name, recent layouts", "file name"}));
}

} // namespace
} // namespace tabulon
