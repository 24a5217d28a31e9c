// The import of spreadsheet files through the readers: over sheets made here (a format whose
// parser fills the sheet a test describes) and over the committed spreadsheet fixtures.
#include "core/commands/data_library_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/database/atomic_file.h"
#include "core/database/datafile/data_sheet.h"
#include "core/database/field_access.h"
#include "core/commands/import_data_file.h"
#include "core/database/record_file.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/strict_ui.h"
#include "support/database_test_files.h"
#include "core/database/datafile/sheet_texts.h"
#include "support/failing_file_system.h"

namespace tabulon {
namespace {

using namespace testing_db;


// Gives each test a folder of its own and a program state on a scripted user interface. The order
// of the members matters: state is built on ui, and ldb is a path inside dir, so ui and dir must
// come first.
class DataLibraryImport : public ::testing::Test {
protected:
    // ".XLS" files read as the sheet that fill makes.
    void UseSheet(std::function<bool(DataSheet&)> fill)
    {
        // This replaces the whole format list, so no other extension has a reader afterwards. The
        // file's bytes are ignored, and fill is captured by value because the reader runs after
        // this call has returned.
        state.DataFileFormats = {{".XLS", [fill](std::span<const uint8_t>, DataSheet& s) { return fill(s); }}};
    }

    std::string DataFile(const std::string& name = "sheet.xls")
    {
        // The single byte only makes the file exist, since the sheet's content comes from the
        // reader set by UseSheet.
        WriteBytes(dir / name, Bytes{'x'});
        return dir / name;
    }

    TempDir dir;
    fixtures::StrictScriptedUi ui;
    TProgramState state{ui};
    TDbLayout layout;
    const std::string ldb = dir / "sheet.ldb";
};

TEST_F(DataLibraryImport, EveryRowIsARecordWithTheCellsTexts)
{
    UseSheet([](DataSheet& s) {
        s.SetColumnWidth(0, 0, 10);
        s.SetColumnWidth(1, 1, 4);
        s.SetColumnWidth(2, 2, 6);
        s.AddText(0, 0, "Name");
        s.AddText(0, 1, "Price");
        s.AddText(0, 2, "Date");
        s.AddText(1, 0, "A rather long product name");
        s.AddNumber(1, 1, 1234.5, kFormatCurrency | kFormatFixed, 2);
        s.AddNumber(1, 2, 34396, kFormatDateMdy, 0);  // 3 March 1994
        s.AddNumber(2, 1, 0.125, kFormatPercent | kFormatFixed, 1);
        return true;  // row 2 has no name and no date
    });
    const std::string path = DataFile();
    // The scan fills layout with the columns and lengths that the import below then writes by, so
    // it has to run first.
    ASSERT_TRUE(ScanWithDataLibrary(state, path, layout));
    EXPECT_EQ(layout.FieldCount, 3);
    EXPECT_EQ(layout.RecordCount, 3);
    // The larger of width + 1 and the longest text + 1.
    EXPECT_EQ(layout.Fields[0].Length, 27);  // "A rather long product name"
    // The column width of 4 would give 5, but the longest text has 8 characters and needs 9 with
    // its closing zero.
    EXPECT_EQ(layout.Fields[1].Length, 9);   // "$1234.50"
    EXPECT_EQ(layout.Fields[2].Length, 9);   // "3/3/1994"
    // Each record starts with a 4-byte number, which makes 49 bytes here and 147 for the three
    // records.
    EXPECT_EQ(layout.RecordLength, 4 + 27 + 9 + 9);
    EXPECT_EQ(layout.FileBytes, 3 * 49);
    // Every cell of a column is as wide as the column: the first row's cell decides.
    EXPECT_EQ(layout.Fields[1].CellType, kCellText);

    ASSERT_TRUE(ImportWithDataLibrary(state, path, ldb, layout));
    EXPECT_EQ(FieldTexts(ldb, layout),
              (std::vector<std::vector<std::string>>{{"Name", "Price", "Date"},
                                                     {"A rather long product name", "$1234.50", "3/3/1994"},
                                                     {"", "12.5%", ""}}));
    // Records follow each other without gaps, at 0, 49 and 98. The first field of the last one
    // therefore covers bytes 102 to 128.
    const Bytes records = *ReadBytes(ldb);
    ASSERT_EQ(records.size(), 3u * 49);
    // Numbers count from zero, so the second record, at byte 49, holds 1.
    EXPECT_EQ(Get32(records, 49), 1u) << "Number is the row";
    // The empty cells of row 2 are all zero bytes.
    EXPECT_TRUE(std::all_of(records.begin() + 98 + 4, records.begin() + 98 + 4 + 27, [](uint8_t b) { return b == 0; }));
}

TEST_F(DataLibraryImport, TakesAtMostTwentyColumns)
{
    UseSheet([](DataSheet& s) {
        for (uint32_t c = 0; c < 25; ++c) s.AddText(0, c, "c" + std::to_string(c));
        return true;
    });
    ASSERT_TRUE(ScanWithDataLibrary(state, DataFile(), layout));
    // The five columns past the limit are left out, and the scan still succeeds.
    EXPECT_EQ(layout.FieldCount, 20);
}

TEST_F(DataLibraryImport, SheetsWithoutCellsOrThatCannotBeReadFailTheScan)
{
    struct Case {
        const char* what;
        std::function<bool(DataSheet&)> fill;
    };
    const Case cases[] = {
        {"no cells", [](DataSheet&) { return true; }},
        {"a file the reader refuses", [](DataSheet&) { return false; }},
    };
    for (const auto& c : cases) {
        UseSheet(c.fill);
        EXPECT_FALSE(ScanWithDataLibrary(state, DataFile(), layout)) << c.what;
        // No scan has succeeded in this test, so equality with a fresh layout shows that a failed
        // one leaves nothing half filled in.
        EXPECT_EQ(layout, TDbLayout()) << c.what;
    }
    EXPECT_FALSE(ScanWithDataLibrary(state, dir / "missing.xls", layout));
    // The data file exists this time; it is the empty format list that makes the scan fail.
    state.DataFileFormats.clear();
    EXPECT_FALSE(ScanWithDataLibrary(state, DataFile(), layout)) << "no reader for the format";
}

TEST_F(DataLibraryImport, AFailedWriteLeavesTheOldRecordFile)
{
    UseSheet([](DataSheet& s) { return s.AddText(0, 0, "a"); });
    const std::string path = DataFile();
    // The scan runs before the failing file system is put in, so that only the writing of the
    // records can fail.
    ASSERT_TRUE(ScanWithDataLibrary(state, path, layout));
    const Bytes old = {'o', 'l', 'd'};
    WriteBytes(ldb, old);
    FailingFileSystem fs;
    // Two bytes do not even hold the 4-byte number of the first record, so the write breaks off
    // inside it.
    fs.bytesLeft = 2;
    state.Files = &fs;
    EXPECT_FALSE(ImportWithDataLibrary(state, path, ldb, layout));
    EXPECT_EQ(ReadBytes(ldb), old);
    EXPECT_FALSE(fs.WorkFileLeft());
}

TEST_F(DataLibraryImport, StoppingTheImportLeavesTheOldRecordFile)
{
    // Three rows make three records, so the third one is told at two thirds of the writing pass.
    UseSheet([](DataSheet& s) { return s.AddText(0, 0, "a") && s.AddText(1, 0, "b") && s.AddText(2, 0, "c"); });
    const std::string path = DataFile();
    ASSERT_TRUE(ScanWithDataLibrary(state, path, layout));
    const Bytes old = {'o', 'l', 'd'};
    WriteBytes(ldb, old);
    // The import's three passes: opening the file, measuring it, writing the records.
    const struct {
        const char* when;
        int64_t at;
        // A stop takes effect at the first step told at or above the asked one. The tiny file is
        // told in one step, so asking for a stop at 1 ends at the full first pass.
        int64_t stoppedAt;
    } rows[] = {
        {"while the file is opened", 1, kDataFilePassSteps},
        {"at the third of three records", 2 * kDataFilePassSteps + kDataFilePassSteps * 2 / 3,
         2 * kDataFilePassSteps + kDataFilePassSteps * 2 / 3},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].when);
        // Progress displays are counted from zero in the order they are started. Each turn starts
        // one, so i picks this turn's display.
        ui.stopProgress = {{i, rows[i].at}};
        const auto progress = ui.StartWorkProgress("import");
        std::string writeError;
        EXPECT_FALSE(ImportWithDataLibrary(state, path, ldb, layout, &writeError, progress.get()));
        EXPECT_TRUE(progress->Stopped());
        // The import returns false for a stop as well as for a failure, and the empty error text
        // tells the two apart.
        EXPECT_EQ(writeError, "") << "stopping is no write error";
        EXPECT_EQ(ui.progress[i].done, rows[i].stoppedAt);
        EXPECT_EQ(ui.progress[i].total, 3 * kDataFilePassSteps);
        EXPECT_EQ(ReadBytes(ldb), old);
        // The two files are the data file and the old record file.
        EXPECT_EQ(dir.Snapshot().size(), 2u) << "no work file is left";
    }
}

// A dBASE III table of one character field C(8) and that many records.
Bytes OneFieldTable(uint32_t records)
{
    Bytes b(32, 0);
    b[0] = 0x03;
    // The record count is stored low byte first: 20000 is 0x4E20, giving the bytes 20 4E 00 00.
    for (int i = 0; i < 4; ++i) b[4 + i] = uint8_t(records >> (8 * i));
    const uint16_t headerLength = 32 + 32 + 1;
    // The header length is 65: the fixed part, one field description and the closing byte. It fits
    // in the low byte, so the high one stays zero.
    b[8] = uint8_t(headerLength);
    // A record is one deletion mark and the 8 characters of the field.
    b[10] = 1 + 8;
    Bytes field(32, 0);
    field[0] = 'N';
    field[11] = 'C';
    field[16] = 8;
    b.insert(b.end(), field.begin(), field.end());
    b.push_back(0x0D);
    for (uint32_t r = 0; r < records; ++r) {
        // The leading space marks the record as not deleted. Padding to 9 keeps the records
        // equally long, so record 12 is a space, "12" and six more spaces.
        std::string record = " " + std::to_string(r);
        record.resize(9, ' ');
        b.insert(b.end(), record.begin(), record.end());
    }
    b.push_back(0x1A);
    return b;
}

// Every step it is told; the user stops it at the first step of stopAt or more.
struct StepLog : WorkProgress {
    std::vector<int64_t> done;
    int64_t total = 0;
    // A negative value never stops the work.
    int64_t stopAt = -1;
    bool Report(int64_t d, int64_t t) override
    {
        done.push_back(d);
        total = t;
        // Returning false asks the work to stop. With stopAt at 5, step 4 goes on and step 5
        // stops.
        return stopAt < 0 || d < stopAt;
    }
    // The steps told strictly between the two.
    size_t Between(int64_t from, int64_t to) const
    {
        // Both ends are left out, so a step that falls on the border of two passes counts for
        // neither.
        return size_t(std::count_if(done.begin(), done.end(), [&](int64_t d) { return d > from && d < to; }));
    }
};

TEST_F(DataLibraryImport, TheScanAndTheImportTellProgressInEveryPass)
{
    // Large enough that each pass tells several steps.
    const std::string path = dir / "big.dbf";
    WriteBytes(path, OneFieldTable(20000));
    constexpr int64_t k = kDataFilePassSteps;

    StepLog scan;
    ASSERT_TRUE(ScanWithDataLibrary(state, path, layout, &scan));
    EXPECT_EQ(layout.RecordCount, 20000);
    // The scan has two passes of k steps. The import repeats both and adds a third for writing,
    // hence its 3 * k.
    EXPECT_EQ(scan.total, 2 * k);
    // Equal neighbours count as sorted, so a step may be told twice but never go back.
    EXPECT_TRUE(std::is_sorted(scan.done.begin(), scan.done.end())) << "the count only grows";
    EXPECT_GE(scan.Between(0, k), 10u) << "reading and parsing the file";
    EXPECT_GE(scan.Between(k, 2 * k), 10u) << "measuring its columns";

    StepLog import;
    ASSERT_TRUE(ImportWithDataLibrary(state, path, ldb, layout, nullptr, &import));
    EXPECT_EQ(import.total, 3 * k);
    EXPECT_TRUE(std::is_sorted(import.done.begin(), import.done.end()));
    EXPECT_GE(import.Between(0, k), 10u) << "reading and parsing the file again";
    EXPECT_GE(import.Between(k, 2 * k), 10u) << "measuring it again";
    EXPECT_GE(import.Between(2 * k, 3 * k), 10u) << "writing the records";

    // Stopped while the file is parsed, the scan goes no further.
    StepLog stopped;
    stopped.stopAt = k / 2;
    EXPECT_FALSE(ScanWithDataLibrary(state, path, layout, &stopped));
    EXPECT_TRUE(stopped.Stopped());
    // A last step below k shows that the first pass was not finished and measuring never began.
    EXPECT_LT(stopped.done.back(), k);
}

TEST_F(DataLibraryImport, TheSpreadsheetFixturesImportAsTheReadersReadThem)
{
    for (const char* name : {"cells.xls", "cells5.xls", "cells.dbf", "cells_utf8.dbf"}) {
        SCOPED_TRACE(name);
        TempDir work;
        const std::string path = work / name;
        // The import writes its database files beside the data file, so it works on a copy and the
        // committed fixture's folder stays as it is.
        std::filesystem::copy_file(testing::FixturePath(name), path);
        // The sheet is also read directly, and these texts are what the imported records are
        // compared with.
        const testing::SheetTexts sheet = testing::ReadSheetTexts(path);
        ASSERT_TRUE(sheet.opened);

        fixtures::StrictScriptedUi runUi;
        TProgramState run(runUi);
        runUi.answers.push_back(MbResult::Ok);  // the summary
        ASSERT_TRUE(RunImport(run, {.Path = path, .DataLibrary = true}).Outcome == ImportOutcome::Imported);
        const TDbLayout& imported = run.Document.DbLayout;
        EXPECT_EQ(uint32_t(imported.RecordCount), sheet.rows);
        EXPECT_EQ(imported.FieldCount, int(std::min<uint32_t>(sheet.columns, 20)));
        std::vector<std::vector<std::string>> expected;
        for (const auto& row : sheet.texts) {
            // Columns past the import's limit are cut from the expected row, as the records do not
            // hold them.
            expected.emplace_back(row.begin(), row.begin() + imported.FieldCount);
            for (int k = 0; k < imported.FieldCount; ++k) {
                // The extra byte is for the zero that ends the text.
                EXPECT_GE(imported.Fields[k].Length, row[k].size() + 1) << "no text is cut";
            }
        }
        EXPECT_EQ(FieldTexts(run.Document.WorkRecordName, imported), expected);
        EXPECT_TRUE(ui.textImportRequests.empty());
        if (sheet.replaced) {
            ASSERT_FALSE(runUi.console.empty());
            EXPECT_EQ(runUi.console.back(), std::to_string(sheet.replaced) +
                                                " characters could not be stored and were replaced by ?");
        }
    }
}

} // namespace
} // namespace tabulon
