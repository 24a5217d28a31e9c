// The import command over text files built here: its dialogs and messages, the new document
// and its three files, and that nothing changes when the import does not go through.
#include "support/strict_ui.h"
#include "support/recording_observer.h"
#include "core/commands/import_data_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/base/fixed_text.h"
#include "core/database/atomic_file.h"
#include "core/database/database_lock.h"
#include "core/database/read_only_database.h"
#include "core/model/view_mapping.h"
#include "core/commands/layout_file.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/database_test_files.h"
#include "support/failing_file_system.h"
#include "support/layout_fixtures.h"

namespace tabulon {
namespace {

using namespace testing_db;

// The start-up options with the comma as separator in place of the tab. The rest stays as the
// dialog opens it, so a comparison with the start-up values shows just what the user changed.
TTextImportOptions CommaOptions()
{
    TTextImportOptions o = StartupTextImportOptions();
    o.Tab = 0;
    o.Comma = 1;
    return o;
}

// A document with a layout of its own, on a 100 pixels-per-inch screen so that one canvas
// pixel is ten world units at 100 %.
class ImportDataFileTest : public ::testing::Test {
protected:
    ImportDataFileTest()
    {
        TLabelDocument& d = state.Document;
        d.ScreenPpiX = d.ScreenPpiY = 100.0;
        ResetPageView(d, 8.5, 11.0);
        // This one rectangle marks the old document; ExpectDocumentUnchanged looks for it.
        fixtures::AddRectangle(d, 1000, 1000, 2000, 2000);
        // The four names point to a made-up directory, so any of them left after a successful
        // import would stand out from the paths in dir.
        d.FileName = "/old/label.lof";
        d.WorkLayoutName = "/old/label.lof";
        d.WorkFieldLayoutName = "/old/label.lbg";
        d.WorkRecordName = "/old/label.ldb";
        d.DbLayout.FieldCount = 1;
        // Four bytes of record number plus the 13-byte field.
        d.DbLayout.RecordLength = 17;
        d.DbLayout.Fields[0].Length = 13;
        d.DbLayout.Fields[0].SetName("Name");
        // Taken after the last field is set, because later checks compare the whole layout with
        // this copy.
        oldLayout = d.DbLayout;
    }

    // Writes the text byte for byte, so "\r\n" stays two bytes and the byte counts in the progress
    // tests hold. The base name also decides the output: addr.csv leads to addr.lof, addr.lbg and
    // addr.ldb in the same directory.
    std::string Data(const std::string& text, const std::string& name = "addr.csv")
    {
        const std::string path = dir / name;
        WriteBytes(path, Bytes(text.begin(), text.end()));
        return path;
    }

    // Scripts the file dialog and the options; the questions after them (the summary) are
    // the test's to script.
    bool RunCommand(const std::string& path, std::optional<TTextImportOptions> options = CommaOptions())
    {
        // File and options go into queues that the command takes from as it asks. A run that ends
        // early leaves its entries behind, so tests that run the command again may have to clear
        // them.
        ui.files.push_back(path);
        ui.textImportOptions.push_back(options);
        return ImportDataFile(state);
    }

    void ExpectDocumentUnchanged()
    {
        const TLabelDocument& d = state.Document;
        EXPECT_EQ(d.Objects.Count(), 1u);
        EXPECT_EQ(d.Objects.At(0).Kind(), okRectangle);
        EXPECT_EQ(d.FileName, "/old/label.lof");
        EXPECT_EQ(d.WorkLayoutName, "/old/label.lof");
        EXPECT_EQ(d.WorkFieldLayoutName, "/old/label.lbg");
        EXPECT_EQ(d.WorkRecordName, "/old/label.ldb");
        EXPECT_EQ(d.DbLayout, oldLayout);
        EXPECT_EQ(observer.Count("changed fields"), 0);
    }

    // The captions in the order shown, which lets a test check in one comparison which boxes
    // appeared.
    std::vector<std::string> Captions() const
    {
        std::vector<std::string> c;
        for (const auto& m : ui.messages) c.push_back(m.caption);
        return c;
    }

    TempDir dir;
    // The state is built on ui and the observer on the state, so the three must stay in this
    // order.
    fixtures::StrictScriptedUi ui;
    TProgramState state{ui};
    TDbLayout oldLayout;
    fixtures::RecordingObserver observer{state};
};

TEST_F(ImportDataFileTest, AsksForTheFileWithEveryFormatInItsFilter)
{
    ui.files.push_back(std::nullopt);
    EXPECT_FALSE(ImportDataFile(state));
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    const FileDialogRequest& r = ui.fileRequests[0];
    EXPECT_FALSE(r.save);
    EXPECT_EQ(r.filter,
              "All files |*.XLS;*.XLSX;*.TXT;*.DBF;*.WKS;*.CSV;*.ODS|Excel (*.XLS)|*.XLS|"
              "Excel 2007 (*.XLSX)|*.XLSX|Tab delimiter(*.TXT)|*.TXT|Database (*.DBF)|*.DBF|"
              "Lotus (*.WKS)|*.WKS|Comma delimiter (*.CSV)|*.CSV|Calc (*.ODS)|*.ODS|All files  (*.*)|*.*|");
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.initialName, "");
    EXPECT_TRUE(r.fileMustExist);
    EXPECT_TRUE(r.hideReadOnly);
    EXPECT_TRUE(r.overwritePrompt);
    EXPECT_TRUE(ui.textImportRequests.empty()) << "no file chosen: the command ends";
    ExpectDocumentUnchanged();
}

TEST_F(ImportDataFileTest, ImportsATextFileIntoANewDocumentAndItsThreeFiles)
{
    const std::string path = Data("a,b\r\nc,d\r\n");
    ui.answers.push_back(MbResult::Ok);  // the summary
    ASSERT_TRUE(RunCommand(path));

    ASSERT_EQ(ui.textImportRequests.size(), 1u);
    EXPECT_EQ(ui.textImportRequests[0], CommaOptions()) << "opened on the delimiter the file shows";
    EXPECT_EQ(state.Dialogs.TextImportForm, CommaOptions()) << "the confirmed values are kept";

    const std::string lof = dir / "addr.lof", lbg = dir / "addr.lbg", ldb = dir / "addr.ldb";
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Columns = 2\n\rRows    = 2\n\rRecord Size  = 8\n\r"
                                   "Data Form header " + lbg + "\n\rLabel object     " + lof +
                                       "\n\rLabel database   " + ldb);
    EXPECT_EQ(ui.messages[0].caption, path);
    EXPECT_EQ(ui.messages[0].buttons, MbButtons::OkCancel);

    // The record file and the field layout, byte by byte.
    EXPECT_EQ(ReadBytes(ldb), (Bytes{0, 0, 0, 0, 'a', 0, 'b', 0, 1, 0, 0, 0, 'c', 0, 'd', 0}));
    EXPECT_EQ(ReadBytes(lbg), LbgBytes({.fields = {{2, "Field 1", 0, 4, 4}, {2, "Field 2", 0, 4, 4}},
                                        .recordCount = 2,
                                        .fileBytes = 16}));

    // The new document: a database field per column, 20 pixels apart, then the two names.
    const TLabelDocument& d = state.Document;
    EXPECT_EQ(d.FileName, lof);
    EXPECT_EQ(d.WorkLayoutName, lof);
    EXPECT_EQ(d.WorkFieldLayoutName, lbg);
    EXPECT_EQ(d.WorkRecordName, ldb);
    EXPECT_EQ(d.DbLayout.Fields[1].NameText(), "Field 2");
    EXPECT_EQ(d.CurrentRecord, 0);
    EXPECT_EQ(d.DbHasRecords, 1);
    EXPECT_EQ(observer.Count("changed fields"), 1);
    ASSERT_EQ(d.Objects.Count(), 4u);
    const RealRect fieldBounds[] = {{1000, 30, 1200, 200}, {1000, 230, 1200, 400}};
    for (size_t j = 0; j < 2; ++j) {
        const TLabelObject& o = d.Objects.At(j);
        EXPECT_EQ(o.Kind(), okDBField);
        EXPECT_EQ(o.Rec.Bounds.Value(), fieldBounds[j]) << j;
        const TDbFieldParams p = ReadDbFieldParams(o.Data);
        EXPECT_EQ(p.Name.Text(), "Field " + std::to_string(j + 1));
        EXPECT_EQ(p.Length.Text(), "2");
        EXPECT_EQ(p.Height.Text(), "20");
    }
    EXPECT_EQ(state.Dialogs.DbFieldForm.Name.Text(), "Field 2") << "the working block keeps the last column";
    const std::pair<uint8_t, std::string> names[] = {{okFieldLayoutName, lbg}, {okRecordFileName, ldb}};
    for (size_t i = 0; i < 2; ++i) {
        const TLabelObject& o = d.Objects.At(2 + i);
        EXPECT_EQ(o.Kind(), names[i].first);
        EXPECT_EQ(o.Count(), names[i].second.size());
        EXPECT_EQ(std::string(o.Data.begin(), o.Data.end()), names[i].second);
        EXPECT_EQ(o.Rec.Bounds.Value(), (RealRect{0, 0, 0, 0}));
    }

    // The layout file holds that document.
    fixtures::StrictScriptedUi otherUi;
    TProgramState other(otherUi);
    ASSERT_TRUE(LoadLayout(other, lof));
    EXPECT_EQ(other.Document.Objects.Count(), 4u);
    EXPECT_EQ(std::string(other.Document.Objects.At(3).Data.begin(), other.Document.Objects.At(3).Data.end()), ldb);
}

TEST_F(ImportDataFileTest, CancellingTheOptionsOrTheSummaryChangesNothing)
{
    const std::string path = Data("a,b\r\n");
    // With the options cancelled the command stops before the summary, so no message appears.
    EXPECT_FALSE(RunCommand(path, std::nullopt));
    EXPECT_TRUE(ui.messages.empty());

    // The second run gets as far as the summary, and refusing it must still leave the directory
    // untouched.
    ui.answers.push_back(MbResult::Cancel);
    EXPECT_FALSE(RunCommand(path));
    EXPECT_EQ(Captions(), std::vector<std::string>{path}) << "only the summary";
    ExpectDocumentUnchanged();
    // The one file is addr.csv itself.
    EXPECT_EQ(dir.Snapshot().size(), 1u) << "no file was written beside the data file";
}

TEST_F(ImportDataFileTest, RefusalsAndFailuresLeaveTheDocumentAndItsFiles)
{
    std::string wide;
    for (int i = 0; i < 6; ++i) wide += (i ? "," : "") + std::string(250, 'w');  // 4 + 6 x 251

    struct FailCase {
        const char* what;
        std::string text;
        bool recordsCannotBeWritten;
        std::string message;
        std::string caption;  // "" = the path
        size_t diskBytes = std::numeric_limits<size_t>::max();
    };
    const FailCase cases[] = {
        {"an empty file", "", false, "", "File Error"},
        {"records above 1500 bytes", wide + "\r\n", false,
         "Max database record size(1024 bytes) exceeded.", "Database Import Error"},
        // A read-only disk is no fault of the data file's.
        {"the record file cannot be written", "a,b\r\n", true,
         dir / "addr.ldb" + ": the file cannot be written (Read-only file system).", ""},
        {"the disk fills up", "a,b\r\nc,d\r\n", false,
         dir / "addr.ldb" + ": the file cannot be written (No space left on device).", "", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = Data(c.text);
        const Bytes oldRecords = {'o', 'l', 'd'};
        WriteBytes(dir / "addr.ldb", oldRecords);
        FailingFileSystem fs;
        if (c.recordsCannotBeWritten) fs.cannotCreate.insert(dir / "addr.ldb");
        fs.refusalError = EROFS;
        fs.bytesLeft = c.diskBytes;
        state.Files = &fs;
        ui.messages.clear();
        ui.answers.push_back(MbResult::Yes);  // the old addr.ldb may be replaced
        // The cases that fail on writing get as far as the summary.
        const bool writes = c.recordsCannotBeWritten || c.diskBytes != std::numeric_limits<size_t>::max();
        if (writes) ui.answers.push_back(MbResult::Ok);

        EXPECT_FALSE(RunCommand(path));
        ASSERT_FALSE(ui.messages.empty());
        const auto& last = ui.messages.back();
        EXPECT_EQ(last.text, c.message.empty() ? path : c.message);
        EXPECT_EQ(last.caption, c.caption.empty() ? path : c.caption);
        EXPECT_EQ(last.buttons, MbButtons::Ok);
        ExpectDocumentUnchanged();
        EXPECT_EQ(ReadBytes(dir / "addr.ldb"), oldRecords);
        EXPECT_FALSE(std::filesystem::exists(dir / "addr.lbg"));
        EXPECT_FALSE(std::filesystem::exists(dir / "addr.lof"));
        EXPECT_FALSE(fs.WorkFileLeft());
        state.Files = &DiskFileSystem();
    }
}

// A reader takes the same lock on the field layout, so while it holds it no file is
// replaced, and once it has it all three are the new ones. The renames follow the commit
// record, the records first and the field layout last.
TEST_F(ImportDataFileTest, TheThreeFilesAreReplacedTogetherUnderOneExclusiveLock)
{
    const std::string lbg = dir / "addr.lbg", ldb = dir / "addr.ldb";
    for (const bool earlier : {true, false}) {
        SCOPED_TRACE(earlier ? "over an earlier import" : "the first import");
        if (!earlier) {
            std::filesystem::remove(lbg);
            std::filesystem::remove(ldb);
        } else {
            ui.answers.push_back(MbResult::Ok);  // the summary
            ASSERT_TRUE(RunCommand(Data("x\r\n")));
        }
        FailingFileSystem files;
        state.Files = &files;
        // The files there (at least the layout) may be replaced; the summary.
        ui.answers.insert(ui.answers.end(), {MbResult::Yes, MbResult::Ok});
        ASSERT_TRUE(RunCommand(Data("a,b\r\nc,d\r\n")));
        state.Files = &DiskFileSystem();
        std::vector<std::string> expected;
        if (earlier) expected.push_back("lock exclusive " + lbg);
        expected.push_back("replace " + lbg + ".~pending");
        expected.push_back("lock exclusive " + lbg + ".~pending");
        expected.push_back("replace " + ldb);
        expected.push_back("replace " + (dir / "addr.lof"));
        expected.push_back("replace " + lbg);
        expected.push_back("unlock " + lbg + ".~pending");
        if (earlier) expected.push_back("unlock " + lbg);
        EXPECT_EQ(files.log, expected);
        EXPECT_FALSE(files.WorkFileLeft());
        EXPECT_FALSE(std::filesystem::exists(lbg + ".~pending"));
    }
}

// The import's three files over a set an earlier import left: each step of putting them in
// place failed in turn, then the import killed at each step. The files are always the old
// set or the new one (after whoever comes next has finished a killed import's renames), a
// failure says so and leaves the document as it was, and no work file stays.
class ImportCommitTest : public ImportDataFileTest {
protected:
    using Set = std::map<std::string, Bytes>;

    // The files beside the data files, with killed runs' work files cleaned away first.
    Set Files()
    {
        for (const char* name : {"addr.ldb", "addr.lbg", "addr.lof", "addr.lbg.~pending"}) {
            RemoveLeftWorkFiles(dir / name, std::chrono::seconds(0));
        }
        Set files;
        for (const auto& [name, bytes] : dir.Snapshot()) {
            if (name.rfind("addr.", 0) == 0 && name != "addr.csv") files[name] = bytes;
        }
        return files;
    }

    // Replace the files there (when there are any), then the summary.
    void ScriptAnswers()
    {
        ui.answers.clear();
        if (std::filesystem::exists(dir / "addr.lof")) ui.answers.push_back(MbResult::Yes);
        ui.answers.push_back(MbResult::Ok);
    }

    // An import of the old data through the disk: the old set, and the document it leaves.
    void ImportOld()
    {
        state.Files = &DiskFileSystem();
        ScriptAnswers();
        ASSERT_TRUE(RunCommand(Data("old,1\r\nolder,2\r\n")));
        oldSet = Files();
        ASSERT_EQ(oldSet.size(), 3u);
    }
    bool ImportNew(FileSystem& files)
    {
        state.Files = &files;
        ui.messages.clear();
        ScriptAnswers();
        const bool imported = RunCommand(Data("a new record,with,three fields\r\nand,another,one\r\n"));
        state.Files = &DiskFileSystem();
        return imported;
    }

    Set oldSet, newSet;
};

TEST_F(ImportCommitTest, AFailureAtAnyStepLeavesTheOldFilesAndTheDocument)
{
    ImportOld();
    ASSERT_TRUE(ImportNew(DiskFileSystem()));
    newSet = Files();
    ASSERT_NE(newSet, oldSet);

    int failures = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        ImportOld();
        const size_t objects = state.Document.Objects.Count();
        const TDbLayout layout = state.Document.DbLayout;
        FailingFileSystem files;
        files.failAt = n;
        const bool imported = ImportNew(files);
        EXPECT_FALSE(files.WorkFileLeft());
        if (imported) {
            EXPECT_EQ(Files(), newSet);
            EXPECT_LT(files.steps, n) << "the failure was never reached";
            break;
        }
        ++failures;
        EXPECT_EQ(Files(), oldSet);
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_EQ(ui.messages.back().buttons, MbButtons::Ok) << "the failure is said";
        EXPECT_EQ(state.Document.Objects.Count(), objects);
        EXPECT_EQ(state.Document.DbLayout, layout);
        EXPECT_EQ(state.Document.FileName, dir / "addr.lof");
    }
    // The records' and the field layout's work files, each made, written and closed; the
    // layout's, written in its four sections; the old files' three second names; the commit
    // record's four steps and the three renames.
    EXPECT_EQ(failures, 3 + 3 + 6 + 3 + 4 + 3);
}

TEST_F(ImportCommitTest, AKilledImportIsTheOldSetOrTheNewOneForTheNextReader)
{
    ImportOld();
    ASSERT_TRUE(ImportNew(DiskFileSystem()));
    newSet = Files();

    int pendingSeen = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        ImportOld();
        FailingFileSystem files;
        files.killAt = n;
        bool killed = false;
        try {
            ImportNew(files);
        } catch (const FailingFileSystem::Killed&) {
            killed = true;
        }
        state.Files = &DiskFileSystem();
        if (!killed) break;
        pendingSeen += DatabasePending(dir / "addr.lbg");
        // A reader takes the lock, and with it finishes what the killed import had begun.
        { const auto lock = LockDatabase(DiskFileSystem(), dir / "addr.lbg", LockKind::Shared); }
        EXPECT_FALSE(DatabasePending(dir / "addr.lbg"));
        const Set files_ = Files();
        EXPECT_TRUE(files_ == oldSet || files_ == newSet);
        TDbLayout read;
        EXPECT_EQ(LoadDatabaseReadOnly(ui, dir / "addr.lbg", dir / "addr.ldb", read), FieldLayoutRead::Loaded);
        EXPECT_EQ(read.RecordCount, 2);
        EXPECT_EQ(read.FieldCount, files_ == oldSet ? 2 : 3);
    }
    EXPECT_EQ(pendingSeen, 3) << "killed before each of the three renames";
}

TEST_F(ImportDataFileTest, ADataFileNamedLikeItsDatabaseIsNotImportedOverItself)
{
    // The data file already has the name that the import would give its record file.
    const std::string path = Data("a,b\r\n", "addr.ldb");
    EXPECT_FALSE(RunCommand(path));
    ASSERT_EQ(ui.messages.size(), 1u);
    // The refusal is the single message, so neither the replace question nor the summary came
    // before it.
    EXPECT_EQ(ui.messages[0].text, path + ": the imported file would be replaced by the new database files.");
    // The data file must still hold its five original bytes.
    EXPECT_EQ(ReadBytes(path), (Bytes{'a', ',', 'b', '\r', '\n'}));
    ExpectDocumentUnchanged();
}

TEST_F(ImportDataFileTest, ExistingDatabaseFilesAreReplacedOnlyWhenTheUserSaysSo)
{
    const std::string path = Data("a,b\r\n");
    const std::string ldb = (dir / "addr.ldb");
    WriteBytes(ldb, Bytes{1, 2, 3});
    // With No the command ends before the summary, which is why a single answer is enough.
    ui.answers = {MbResult::No};
    EXPECT_FALSE(RunCommand(path));
    ASSERT_EQ(ui.messages.size(), 1u);
    // Just addr.ldb is listed, because the field layout and the layout file do not exist yet.
    EXPECT_EQ(ui.messages[0].text, "These files will be replaced:\n\r" + ldb + "\n\rReplace them?");
    EXPECT_EQ(ui.messages[0].buttons, MbButtons::YesNo);
    EXPECT_EQ(ReadBytes(ldb), (Bytes{1, 2, 3}));
    ExpectDocumentUnchanged();

    // Forgets the first run, so that the second is scripted and judged by itself.
    ui.messages.clear();
    ui.files.clear();
    ui.textImportOptions.clear();
    ui.answers = {MbResult::Yes, MbResult::Ok};  // replace, then the summary
    EXPECT_TRUE(RunCommand(path));
    EXPECT_NE(ReadBytes(ldb), (Bytes{1, 2, 3}));
}

// The import reads the file (its progress counts bytes) and asks the summary, then writes the
// records (its progress counts them). The user's stop in either is no failure and leaves
// everything as it was.
TEST_F(ImportDataFileTest, StoppingTheImportLeavesTheDocumentAndItsFiles)
{
    // Three lines of 5 bytes, 15 in total, so the progress of the reading moves in steps of 5.
    const std::string path = Data("a,b\r\nc,d\r\ne,f\r\n");
    const Bytes oldRecords = {'o', 'l', 'd'};
    WriteBytes(dir / "addr.ldb", oldRecords);
    const auto expectNothingChanged = [&] {
        ExpectDocumentUnchanged();
        EXPECT_EQ(ReadBytes(dir / "addr.ldb"), oldRecords);
        // The two files are the data file and the old addr.ldb.
        EXPECT_EQ(dir.Snapshot().size(), 2u) << "no work file, no .LBG or .LOF";
    };
    const auto again = [&] {
        ui.messages.clear();
        ui.files.clear();
        ui.textImportOptions.clear();
        // The index in stopProgress refers to the entries of this list, so it has to be empty for
        // 0 and 1 to mean the reading and the writing of the next run.
        ui.progress.clear();
    };

    ui.answers = {MbResult::Yes};  // replace addr.ldb
    // The stop is set at byte 6, and the first step to reach it is the end of the second line, at
    // 10. That is the count expected below.
    ui.stopProgress = {{0, 6}};    // past the first line
    EXPECT_FALSE(RunCommand(path));
    // The one message is the question about replacing addr.ldb.
    EXPECT_EQ(ui.messages.size(), 1u) << "no summary, no message";
    ASSERT_EQ(ui.progress.size(), 1u);
    EXPECT_EQ(ui.progress[0].text, "Reading " + path + "...");
    EXPECT_EQ(ui.progress[0].done, 10);
    EXPECT_EQ(ui.progress[0].total, 15);
    expectNothingChanged();

    again();
    ui.answers = {MbResult::Yes, MbResult::Ok};  // replace addr.ldb, the summary
    // Now the second progress, the one that counts records, stops at 2 of 3. The reading before it
    // runs to its end.
    ui.stopProgress = {{1, 2}};
    EXPECT_FALSE(RunCommand(path));
    // The replace question and the summary; a stop must not bring up the box for failed writes.
    EXPECT_EQ(ui.messages.size(), 2u) << "no message after the summary";
    ASSERT_EQ(ui.progress.size(), 2u);
    EXPECT_EQ(ui.progress[0].done, 15) << "the whole file was read";
    EXPECT_EQ(ui.progress[1].text, "Importing " + path + "...");
    EXPECT_EQ(ui.progress[1].done, 2);
    EXPECT_EQ(ui.progress[1].total, 3);
    expectNothingChanged();

    // Not stopped, the same import goes through.
    again();
    // Without this the old stop would still apply to the second progress and end this run as well.
    ui.stopProgress.reset();
    ui.answers = {MbResult::Yes, MbResult::Ok};
    EXPECT_TRUE(RunCommand(path));
    // The count is of the records before the current one, so a complete run over three records
    // ends at 2.
    EXPECT_EQ(ui.progress.back().done, 2) << "the last record's step";
    EXPECT_EQ(state.Document.DbLayout.RecordCount, 3);
}

TEST_F(ImportDataFileTest, OffersToSaveAModifiedLayoutFirst)
{
    const std::string path = Data("a,b\r\n");
    state.Document.Modified = 1;
    ui.answers.push_back(MbResult::Cancel);
    EXPECT_FALSE(RunCommand(path));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Save changes to file?");
    EXPECT_EQ(ui.messages[0].buttons, MbButtons::YesNoCancel);
    // The question about saving comes before the file dialog, so nothing is asked for once it is
    // cancelled.
    EXPECT_TRUE(ui.fileRequests.empty()) << "Cancel ends the command";
    ExpectDocumentUnchanged();

    // Yes saves the layout under its name before it is replaced.
    const std::string saved = dir / "label.lof";
    // Moves the document's name into the test directory so that Yes has a real place to write. The
    // document is still marked as modified, since the cancelled run saved nothing.
    state.Document.FileName = saved;
    ui.answers.push_back(MbResult::Yes);
    ui.answers.push_back(MbResult::Ok);  // the summary
    // The cancelled run never reached the dialogs, so its path and options are still queued and
    // would be doubled by the next RunCommand.
    ui.files.clear();
    ui.textImportOptions.clear();
    EXPECT_TRUE(RunCommand(path));
    fixtures::StrictScriptedUi otherUi;
    TProgramState other(otherUi);
    ASSERT_TRUE(LoadLayout(other, saved));
    // The saved file must hold the rectangle of the old document, which shows that it was written
    // before the import replaced the objects.
    EXPECT_EQ(other.Document.Objects.At(0).Kind(), okRectangle);
    EXPECT_EQ(state.Document.Objects.Count(), 4u);
}

// A spreadsheet is asked whether its first row names the fields; a database names them
// itself and is asked nothing.
TEST_F(ImportDataFileTest, SpreadsheetFilesOfAnyCaseSkipTheTextOptions)
{
    for (const char* name : {"sheet.xls", "sheet.Xlsx", "sheet.ods", "base.DBF", "old.wks"}) {
        SCOPED_TRACE(name);
        ui.messages.clear();
        const bool database = std::string(name) == "base.DBF";
        if (!database) ui.answers.push_back(MbResult::No);
        const std::string path = Data("not really a spreadsheet", name);
        ui.files.push_back(path);
        EXPECT_FALSE(ImportDataFile(state));
        EXPECT_TRUE(ui.textImportRequests.empty());
        ASSERT_EQ(ui.messages.size(), database ? 1u : 2u);
        if (!database) {
            EXPECT_EQ(ui.messages[0].text, "First row holds the field names?");
            EXPECT_EQ(ui.messages[0].caption, "Import Data File");
            EXPECT_EQ(ui.messages[0].buttons, MbButtons::YesNo);
        }
        EXPECT_EQ(ui.messages.back().caption, "File Error");
    }
    ExpectDocumentUnchanged();
}

TEST_F(ImportDataFileTest, TheSummaryIsCutTo255Characters)
{
    // The layout is filled in by hand, as the summary needs only its counts and the three names
    // and no file has to exist.
    TDbLayout layout;
    layout.FieldCount = 3;
    layout.RecordCount = 70000;
    layout.RecordLength = 99;
    // The directory is 70 characters but 72 bytes long, because each accented letter takes two
    // bytes. With nine more for the file name, the three paths alone have 3 x 79 = 237 characters,
    // and the labels push the text past 255.
    const std::string dirName = "/data/" + std::string(60, 'd') + "/\xC3\xA9t\xC3\xA9";
    const TWorkNames names{dirName + "/addr.lof", dirName + "/addr.lbg", dirName + "/addr.ldb"};
    const auto lines = ImportSummaryLines(layout, names);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "Rows    = 70000") << "more rows than a 16-bit counter holds";
    const std::string text = ImportSummaryText(lines);
    // The cut falls in the names, whose two-byte characters count once.
    std::string whole;
    // Joins the lines with the same "\n\r" as the summary box, but without the cut, to have the
    // full text to compare with.
    for (size_t i = 0; i < lines.size(); ++i) whole += (i ? "\n\r" : "") + lines[i];
    size_t characters = 0;
    // In UTF-8 the bytes of the form 10xxxxxx continue a character, so leaving them out counts
    // each character once.
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
    EXPECT_EQ(characters, 255u);
    EXPECT_EQ(whole.compare(0, text.size(), text), 0) << "a prefix of the whole text";
    EXPECT_GT(text.size(), 255u) << "cut by characters, not bytes";
}

} // namespace
} // namespace tabulon
