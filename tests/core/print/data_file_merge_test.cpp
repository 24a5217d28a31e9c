// The desktop's merge from a data file as logic: the questions in their order, the mapping
// proposed and changed, the labels that follow, the status text, and the merge remembered
// with the layout (saved beside it, taken up again at the next open, told when the data file
// is gone or changed).
#include "core/print/data_file_merge.h"

#include <chrono>
#include <filesystem>
#include <functional>

#include "core/commands/layout_file.h"
#include "core/commands/layout_flows.h"
#include "core/database/merge_choice.h"
#include "core/print/data_file_source.h"
#include "core/print/print_command.h"
#include "support/failing_file_system.h"
#include "support/layout_fixtures.h"
#include "support/recording_observer.h"
#include "support/strict_ui.h"
#include "tests/core/print/page_fixture.h"
#include "tests/core/print/recording_printer.h"

namespace tabulon::testing_print {
namespace {

namespace fs = std::filesystem;

TTextImportOptions CommaWithHeader()
{
    TTextImportOptions o = StartupTextImportOptions();
    o.Tab = 0;
    o.Comma = 1;
    o.Header = 1;
    return o;
}

class DataFileMerge : public PageFixture {
protected:
    DataFileMerge()
    {
        fixtures::MakeStrict(ui);
        MakeRecords(3);
        state.Document.WorkRecordName = dir / "R3.LDB";
        dir.Write("people.csv", "city,name\r\nRome,Ann\r\nKraków,Łucja Żak\r\n北京,王小明\r\n");
    }

    // Merges from people.csv, the mapping dialog answered with its proposal as change
    // leaves it.
    bool MergePeople(const std::function<void(TMergeMapForm&)>& change = {})
    {
        // The proposal is only known once the dialog is asked: a first run cancels there and
        // the second answers with the proposal changed.
        const std::string path = dir / "people.csv";
        ui.textImportOptions = {CommaWithHeader()};
        ui.mergeMaps = {std::nullopt};
        EXPECT_FALSE(MergeFromChosenFile(state, path));
        if (ui.mergeMapRequests.empty()) return false;
        TMergeMapForm answer = ui.mergeMapRequests.back();
        if (change) change(answer);
        ui.textImportOptions = {CommaWithHeader()};
        ui.mergeMaps = {answer};
        return MergeFromChosenFile(state, path);
    }
    // The texts of the labels of page 1, as the preview and printing take them now.
    std::vector<std::string> Labels()
    {
        TDocumentRecords records(state);
        surface.log.clear();
        ComposePage(state, records.Source(), surface, {0, 0, 850, 1100}, 1, {});
        std::vector<std::string> out;
        for (const auto& c : DrawnCells(surface.log)) out.push_back(c.texts);
        out.resize(4);
        return out;
    }
    std::string Layout() const { return dir / "L.LOF"; }
};

TEST_F(DataFileMerge, TheFieldsTakeTheColumnsOfTheirNamesAndAChangedMappingIsWhatThePagesShow)
{
    ASSERT_TRUE(MergePeople());
    // The dialog offered each field beside its column, with the first record's values.
    const TMergeMapForm& asked = ui.mergeMapRequests.back();
    EXPECT_EQ(asked.DataName, "people.csv");
    EXPECT_EQ(asked.RecordCount, 3);
    EXPECT_EQ(asked.Columns, (std::vector<std::string>{"city", "name"}));
    EXPECT_EQ(asked.FirstValues, (std::vector<std::string>{"Rome", "Ann"}));
    ASSERT_EQ(asked.Rows.size(), 1u);
    EXPECT_EQ(asked.Rows[0], (TMergeMapForm::Row{"Name", 1}));
    EXPECT_TRUE(state.Merging());
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Label Ann #1", "Label Łucja Żak #2", "Label 王小明 #3", "Label #4"}));
    EXPECT_EQ(MergeStatusText(state), "Merging people.csv \u2014 3 records");
    EXPECT_TRUE(state.Document.Modified) << "the choice is saved with the layout";

    // The field takes the city now: record 2's city is in cell 2.
    ASSERT_TRUE(MergePeople([](TMergeMapForm& f) { f.Rows[0].Column = 0; }));
    EXPECT_EQ(ui.mergeMapRequests.back().Rows[0].Column, 1) << "a merge from the same file proposes its columns";
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Label Rome #1", "Label Kraków #2", "Label 北京 #3", "Label #4"}));
    // No column: the field prints empty.
    ASSERT_TRUE(MergePeople([](TMergeMapForm& f) { f.Rows[0].Column = -1; }));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Label #1", "Label #2", "Label #3", "Label #4"}));

    UseBuiltInDatabaseCommand(state);
    EXPECT_FALSE(state.Merging());
    EXPECT_EQ(MergeStatusText(state), "");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Label R0 #1", "Label R1 #2", "Label R2 #3", "Label #4"}));
}

// The options offered for a text: the header box ticked when the first row names a field
// (in any case); a file without a header row ties the fields to the columns at their places.
TEST_F(DataFileMerge, TheOptionsAndTheMappingFollowWhatTheFileStartsWith)
{
    MergePeople();
    ASSERT_FALSE(ui.textImportRequests.empty());
    EXPECT_EQ(ui.textImportRequests.back().Header, 1) << "\"name\" names the field Name";
    EXPECT_EQ(ui.textImportRequests.back().Comma, 1);

    dir.Write("plain.csv", "Ann,Rome\r\nBo,Oslo\r\n");
    TTextImportOptions comma = CommaWithHeader();
    comma.Header = 0;
    ui.textImportOptions = {comma};
    ui.mergeMaps = {std::nullopt};
    EXPECT_FALSE(MergeFromChosenFile(state, dir / "plain.csv"));
    EXPECT_EQ(ui.textImportRequests.back().Header, 0) << "Ann names no field";
    ASSERT_FALSE(ui.mergeMapRequests.empty());
    EXPECT_EQ(ui.mergeMapRequests.back().Rows[0].Column, 0) << "the first field takes the first column";
}

TEST_F(DataFileMerge, CancelOrAFileThatCannotBeReadChangesNothing)
{
    ASSERT_TRUE(MergePeople());
    const TMergeChoice before = *state.Merge;
    // Cancel in the text options, then in the mapping.
    ui.textImportOptions = {std::nullopt};
    EXPECT_FALSE(MergeFromChosenFile(state, dir / "people.csv"));
    ui.textImportOptions = {CommaWithHeader()};
    ui.mergeMaps = {std::nullopt};
    EXPECT_FALSE(MergeFromChosenFile(state, dir / "people.csv"));
    // A file that is not there.
    ui.answers = {MbResult::Ok};
    EXPECT_FALSE(MergeFromChosenFile(state, dir / "gone.csv"));
    EXPECT_EQ(ui.messages.back().text, dir / "gone.csv" + ": no such data file.");
    ASSERT_TRUE(state.Merging());
    EXPECT_EQ(*state.Merge, before);
}

TEST_F(DataFileMerge, TheStatusCountsTheRecordsWithCommas)
{
    const struct {
        int64_t count;
        const char* text;
    } rows[] = {{0, "0 records"}, {1, "1 record"}, {2, "2 records"}, {999, "999 records"},
                {1000, "1,000 records"}, {1234, "1,234 records"}, {1234567, "1,234,567 records"}};
    for (const auto& r : rows) EXPECT_EQ(RecordCountText(r.count), r.text);
}

TEST_F(DataFileMerge, TheFilterAndDuplicateLabelsAreTheBuiltInDatabasesAndComeBackAfterwards)
{
    ASSERT_TRUE(MergePeople());
    FilterTo({"R1"});
    state.Document.DuplicateMode = 1;
    state.Document.CurrentRecord = 2;
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Label Ann #1", "Label Łucja Żak #2", "Label 王小明 #3", "Label #4"}));
    EXPECT_EQ(state.Document.FilterOn, 1);
    EXPECT_EQ(state.Document.DuplicateMode, 1);
}

TEST_F(DataFileMerge, PrintingTakesTheDataFilesRecords)
{
    ASSERT_TRUE(MergePeople([](TMergeMapForm& f) { f.Rows[0].Column = 0; }));
    struct Host : TPrintCommandHost {
        RecordingPrinter printer;
        bool PreviewOpen() const override { return true; }
        bool AskStartLabel(TStartLabelForm&) override { return true; }
        bool AskPrintJob(TPrintRequest&, int32_t) override { return true; }
        Printer& ChosenPrinter() override { return printer; }
    } host;
    TDocumentRecords records(state);
    EXPECT_EQ(PrintLabelsCommand(state, records.Source(), host).Outcome, PrintCommandOutcome::Printed);
    ASSERT_EQ(host.printer.pages.size(), 1u);
    const auto cells = DrawnCells(host.printer.pages[0].log);
    ASSERT_GE(cells.size(), 3u);
    EXPECT_EQ(cells[1].texts, "Label Kraków #2");
}

TEST_F(DataFileMerge, TheMergeIsSavedBesideTheLayoutAndTakenUpAtTheNextOpen)
{
    ASSERT_TRUE(MergePeople([](TMergeMapForm& f) { f.Rows[0].Column = 0; }));
    ASSERT_TRUE(SaveLayout(state, Layout()));
    const std::string text = dir.Read("L.MRG");
    EXPECT_NE(text.find("Tabulon merge 1\ndata\tpeople.csv\nreader\ttext\ndelimiter\t44\nskip\t0\nheader\t1\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("map\tName\tname\tcity\n"), std::string::npos) << text;

    state.EndMerge();
    ASSERT_TRUE(OpenLayoutPath(state, Layout()));
    EXPECT_FALSE(state.Merging()) << "the frame takes the merge up after the open";
    RestoreLayoutMerge(state);
    ASSERT_TRUE(state.Merging());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(Labels()[1], "Label Kraków #2");

    // Saved without the merge, the layout leaves no merge file behind.
    UseBuiltInDatabaseCommand(state);
    ASSERT_TRUE(SaveLayout(state, Layout()));
    EXPECT_FALSE(fs::exists(dir / "L.MRG"));
    ASSERT_TRUE(OpenLayoutPath(state, Layout()));
    RestoreLayoutMerge(state);
    EXPECT_FALSE(state.Merging());
}

TEST_F(DataFileMerge, ALayoutAndItsMergeFileAreReplacedTogetherOrNotAtAll)
{
    ASSERT_TRUE(MergePeople([](TMergeMapForm& f) { f.Rows[0].Column = 0; }));
    ASSERT_TRUE(SaveLayout(state, Layout()));
    ASSERT_TRUE(MergePeople([](TMergeMapForm& f) { f.Rows[0].Column = 1; }));
    fixtures::AddText(state.Document, {100, 900, 900, 1000}, "more");
    const auto before = dir.Snapshot();
    // Every step of the save fails in turn: each failure says so and leaves the two old files.
    bool saved = false;
    for (int step = 1; step < 40 && !saved; ++step) {
        SCOPED_TRACE(step);
        FailingFileSystem files;
        files.failAt = step;
        state.Files = &files;
        ui.messages.clear();
        ui.answers = {MbResult::Ok};
        saved = SaveLayout(state, Layout());
        state.Files = &DiskFileSystem();
        if (saved) break;
        ASSERT_EQ(ui.messages.size(), 1u);
        const std::string& told = ui.messages[0].text;
        EXPECT_TRUE(told.find("cannot be written") != std::string::npos || told.find("SaveAs") == 0) << told;
        EXPECT_EQ(dir.Snapshot(), before);
        EXPECT_FALSE(files.WorkFileLeft());
    }
    ASSERT_TRUE(saved);
    EXPECT_NE(dir.Read("L.MRG").find("map\tName\tname\tname\n"), std::string::npos);
    const std::vector<uint8_t>& old = before.at("L.LOF");
    EXPECT_NE(dir.Read("L.LOF"), std::string(old.begin(), old.end()));
}

TEST_F(DataFileMerge, AMissingOrChangedDataFileAtTheOpenIsTold)
{
    ASSERT_TRUE(MergePeople([](TMergeMapForm& f) { f.Rows[0].Column = 0; }));
    ASSERT_TRUE(SaveLayout(state, Layout()));
    const auto reopen = [&] {
        state.EndMerge();
        ui.messages.clear();
        ui.answers = {MbResult::Ok};
        ASSERT_TRUE(OpenLayoutPath(state, Layout()));
        RestoreLayoutMerge(state);
    };

    // Changed: read again with the column it took, and said so.
    dir.Write("people.csv", "name,city\r\nAnn,Rome\r\nBea,Oslo\r\nCid,Lima\r\nDan,Bern\r\n");
    fs::last_write_time(dir / "people.csv", fs::last_write_time(dir / "people.csv") + std::chrono::seconds(5));
    reopen();
    ASSERT_TRUE(state.Merging());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "people.csv has changed since the merge was chosen: its 4 records are read again, "
                                   "each field from the column it took before.");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Label Rome #1", "Label Oslo #2", "Label Lima #3", "Label Bern #4"}));

    // Its column gone: the field is named, the built-in database takes over.
    dir.Write("people.csv", "name,town\r\nAnn,Rome\r\n");
    reopen();
    EXPECT_FALSE(state.Merging());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "people.csv has changed: it has no column any more for the field \"Name\" (column "
                                   "\"city\"). The labels take the records of the built-in database.");
    // The built-in database, which holds no records beside L.LOF.
    EXPECT_EQ(Labels()[0], "Label #1");

    // Gone.
    fs::remove(dir / "people.csv");
    reopen();
    EXPECT_FALSE(state.Merging());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "L.LOF merges from the data file " + dir / "people.csv" +
                                       ", which is missing. The labels take the records of the built-in database.");

    // A damaged merge file.
    dir.Write("L.MRG", "something else\n");
    reopen();
    EXPECT_FALSE(state.Merging());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text.find(dir / "L.MRG" + ": the merge remembered with L.LOF is not taken up, as it is "
                                                      "no merge file of this program."),
              0u);
}

// While merging, a data file another program changes is read again before the labels show
// it: never a record the file no longer holds; a lost column or a gone file is told.
TEST_F(DataFileMerge, ADataFileChangedWhileMergingIsReadAgain)
{
    ASSERT_TRUE(MergePeople());
    state.Document.PreviewPage = 2;
    EXPECT_EQ(FollowMergeDataFile(state), TMergeFollow::Unchanged);

    const auto later = [&] {
        fs::last_write_time(dir / "people.csv", fs::last_write_time(dir / "people.csv") + std::chrono::seconds(5));
    };
    dir.Write("people.csv", "name,city\r\nZoe,Rome\r\nBea,Oslo\r\n");
    later();
    fixtures::RecordingObserver seen(state);
    EXPECT_EQ(FollowMergeDataFile(state), TMergeFollow::ReadAgain);
    EXPECT_TRUE(ui.messages.empty()) << "read again without a question";
    EXPECT_TRUE(seen.changes & kChangedMerge) << "the views hear of it";
    EXPECT_EQ(state.Document.PreviewPage, 2) << "the preview stays on its page";
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Label Zoe #1", "Label Bea #2", "Label #3", "Label #4"}));
    EXPECT_EQ(MergeStatusText(state), "Merging people.csv \u2014 2 records");
    EXPECT_EQ(FollowMergeDataFile(state), TMergeFollow::Unchanged);

    dir.Write("people.csv", "who,city\r\nZoe,Rome\r\n");
    later();
    ui.answers = {MbResult::Ok};
    EXPECT_EQ(FollowMergeDataFile(state), TMergeFollow::Ended);
    EXPECT_FALSE(state.Merging());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "people.csv has changed: it has no column any more for the field \"Name\" (column "
                                   "\"name\"). The labels take the records of the built-in database.");

    ui.messages.clear();
    dir.Write("people.csv", "name,city\r\nAnn,Rome\r\n");
    ASSERT_TRUE(MergePeople());
    fs::remove(dir / "people.csv");
    ui.answers = {MbResult::Ok};
    EXPECT_EQ(FollowMergeDataFile(state), TMergeFollow::Ended);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, dir / "people.csv" + ", which the labels merge from, is gone. The labels take the "
                                                        "records of the built-in database.");
}

TEST_F(DataFileMerge, NewOrAnotherLayoutEndsTheMerge)
{
    ASSERT_TRUE(MergePeople());
    fixtures::RecordingObserver seen(state);
    ASSERT_TRUE(NewLayoutCommand(state, false));
    EXPECT_FALSE(state.Merging());
    EXPECT_TRUE(seen.changes & kChangedMerge);
}

TEST(MergeFile, ReadsBackWhatItWroteAndRefusesWhatItDidNotWrite)
{
    TMergeChoice c;
    c.Path = "/data/lists/people\tlist.csv";
    c.Delimiter = ';';
    c.Skip = 2;
    c.Header = true;
    c.Size = 1234;
    c.ModifiedNs = 1735689600123456789;
    c.Columns = {{"Name", TMergeColumn::Kind::Name, 0, "Full name"},
                 {"Zip", TMergeColumn::Kind::Number, 3, ""},
                 {"Phone", TMergeColumn::Kind::None, 0, ""}};
    for (const char* layout : {"/data/lists/L.LOF", "/elsewhere/L.LOF"}) {
        SCOPED_TRACE(layout);
        const std::string text = MergeFileText(c, layout);
        EXPECT_EQ(text.find("data\t") , std::string("Tabulon merge 1\n").size());
        EXPECT_EQ(ParseMergeFile(text, layout), c);
    }
    EXPECT_NE(MergeFileText(c, "/data/lists/L.LOF").find("data\tpeople\\tlist.csv\n"), std::string::npos);
    // A path spelt oddly is read as the writer spells it, so it writes itself again the same.
    for (const char* odd : {"Tabulon merge 1\ndata\t//\n", "Tabulon merge 1\ndata\t/a//b/./c.csv\n"}) {
        SCOPED_TRACE(odd);
        const auto read = ParseMergeFile(odd, "/a/L.LOF");
        ASSERT_TRUE(read);
        EXPECT_EQ(ParseMergeFile(MergeFileText(*read, "/a/L.LOF"), "/a/L.LOF"), read);
    }
    EXPECT_EQ(MergeFileName("/a/ADDRESS.LOF"), "/a/ADDRESS.MRG");
    EXPECT_EQ(MergeFileName("/a/address.lof"), "/a/address.mrg");

    std::string why;
    for (const char* bad : {"", "Tabulon merge 1\n", "Tabulon merge 1\ndata\tx.csv\nskip\tmany\n",
                            "Tabulon merge 1\ndata\tx.csv\nmap\tName\tcolumn\n"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseMergeFile(bad, "/a/L.LOF", &why));
        EXPECT_FALSE(why.empty());
    }
}

} // namespace
} // namespace tabulon::testing_print
