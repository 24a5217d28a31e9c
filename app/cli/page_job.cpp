/*
 * Turns parsed options into a job ready to compose pages, stopping with an exit status at the
 * first step that fails. OpenPageJob loads the layout, sets the page and refuses an output that is
 * one of the job's own files; when records are wanted, it goes on to the stock and then the
 * records. The order matters: filter, duplicate and copies field are checked against doc.DbLayout,
 * which opening the records settles first, and the labels are built last. After a nonzero status
 * the job is only partly filled.
 */
#include "app/cli/page_job.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/cli/database_reading.h"
#include "app/cli/field_argument.h"
#include "app/cli/stock_source.h"
#include "core/base/cp1252.h"
#include "core/base/regular_file.h"
#include "core/database/locate_fields.h"
#include "core/model/view_mapping.h"
#include "core/commands/layout_file.h"
#include "core/database/work_files.h"
#include "core/print/page_cells.h"
#include "core/print/roll_page.h"

namespace tabulon::cli {

namespace {

namespace fs = std::filesystem;

// Whether writing to output would replace one of the job's own files.
bool SameFile(const std::string& output, const std::string& input)
{
    // The files themselves are compared, not the spelling of their paths, so a link to the layout
    // is caught too. An output that does not exist yet gives false, as does an error.
    std::error_code ec;
    return fs::equivalent(output, input, ec) && !ec;
}

// The field is a field name (exactly, as the find dialog lists them) or a 1-based number.
int ApplyFilter(const PageJobOptions::Filter& filter, TProgramState& state, bool utf8)
{
    TLabelDocument& doc = state.Document;
    const std::optional<int32_t> number = FieldNumberOf(doc.DbLayout, filter.field);
    if (!number) return OptionRefused("--filter: the layout has no field \"" + filter.field + "\"");
    state.LocateCriteria.LocateField = *number;
    state.LocateCriteria.Op = LocateOpFromChoice(filter.op);
    // The text has to be in the encoding of the records it is compared with: kept as given for
    // UTF-8 records, converted for the others.
    state.LocateCriteria.LocateText = utf8 ? filter.text : Utf8ToCp1252(filter.text);
    doc.FilterOn = 1;
    return 0;
}

} // namespace

int OpenPageJob(const PageJobOptions& options, PageJob& job, bool withRecords)
{
    TProgramState& state = job.state;
    TLabelDocument& doc = state.Document;
    if (const int status = CheckFileOpens(options.layout)) return status;
    if (!LoadLayout(state, options.layout)) return 1;

    // The printer's paper gives the page; the layout is placed on it at its real size.
    state.BarCodeRefused = [&job](int32_t record, const std::string& message) {
        // insert gives false for a record already in the set, so one with three refused bar codes
        // is reported once. The callback holds a reference to job, which must stay in place while
        // state can call it.
        if (!job.refusedRecords.insert(record).second) return;
        const std::string who = record >= 0 ? "record " + std::to_string(record) : "the layout";
        std::fprintf(stderr, "tabulon: %s: bar code left out: %s\n", who.c_str(),
                     Cp1252ToUtf8(message).c_str());
    };
    state.UnknownTemplateField = [&job](const std::string& reference) {
        if (!job.unknownFields.insert(reference).second) return;
        std::fprintf(stderr, "tabulon: the layout has no field %s; it prints as written\n",
                     Cp1252ToUtf8(reference).c_str());
    };
    state.PageWidth = options.paper.width;
    state.PageHeight = options.paper.height;
    ResetPageView(doc, state.PageWidth, state.PageHeight);

    const TWorkNames names = DeriveSiblingNames(options.layout, state.Settings);
    if (names.TooLong && withRecords) return Refused(WorkNamesTooLongText(options.layout));
    // Checked before the return for work without records, so that a layout-only render cannot
    // replace the layout or its database either.
    for (const std::string& own : {names.Layout, names.FieldLayout, names.Record, options.layout}) {
        if (SameFile(options.output, own)) {
            return OptionRefused("-o " + options.output + " would overwrite " + own);
        }
    }
    if (!withRecords) return 0;

    const auto stocks = LoadStockSource(options.stocksFile);
    if (!stocks) return 1;
    if (options.stock < 0 || size_t(options.stock) >= stocks->stocks.size()) {
        return OptionRefused("--stock " + std::to_string(options.stock) + ": the stock list has " +
                             std::to_string(stocks->stocks.size()) + " stocks, 0 to " +
                             std::to_string(stocks->stocks.size() - 1));
    }
    state.StockList = stocks->stocks;
    state.StockIndex = options.stock;
    state.ActiveStock = state.StockList[size_t(options.stock)];
    // A roll's pages are its labels.
    if (IsContinuous(state.ActiveStock)) {
        // An explicit --paper letter equals the default size, so only paperGiven can tell that it
        // was asked for.
        if (options.paperGiven) {
            return UsageError("--paper: stock " + std::to_string(options.stock) +
                              " is a roll, whose pages are its labels");
        }
        ApplyRollPage(state);
    }

    if (options.merge.data) {
        if (const int status = OpenMergeRecords(options.merge, options.output, state, job.records)) return status;
    } else {
        if (const int status = OpenDatabaseToRead(state.Ui, *state.Files, names.FieldLayout, names.Record,
                                                  doc.DbLayout, job.databaseLock)) {
            return status;
        }
        auto database = std::make_unique<TRecordFileSource>(doc.DbLayout);
        errno = 0;
        if (!database->Open(names.Record)) return Refused(CannotReadText(names.Record));
        job.records = std::move(database);
    }

    // The first label position is kept as a 16-bit number.
    const int32_t cells = std::min(PageCellsOf(state.ActiveStock).Count(), 32767);
    // The cap keeps the cast below exact: a sheet of 30 labels takes 1 to 30, while one of 40000
    // would take 1 to 32767.
    if (options.startLabel > cells) {
        return OptionRefused("--start-label " + std::to_string(options.startLabel) +
                             ": the sheet has labels 1 to " + std::to_string(cells));
    }
    state.StartLabel = static_cast<int16_t>(options.startLabel);
    if (options.filter) {
        const int status = ApplyFilter(*options.filter, state, job.records->Utf8Texts());
        if (status != 0) return status;
    }
    if (options.duplicate) {
        // With 10 records, 9 is the last one accepted; with no records even 0 is refused.
        if (*options.duplicate >= doc.DbLayout.RecordCount) {
            return OptionRefused("--duplicate " + std::to_string(*options.duplicate) +
                                 ": the layout has " + std::to_string(doc.DbLayout.RecordCount) +
                                 " records, numbered from 0");
        }
        doc.DuplicateMode = 1;
        doc.CurrentRecord = *options.duplicate;
    }
    if (options.copiesField) {
        // Every label of a duplicate run shows one record; its copies would be meaningless.
        if (options.duplicate) return UsageError("--copies-field and --duplicate do not go together");
        const std::optional<int32_t> number = FieldNumberOf(doc.DbLayout, *options.copiesField);
        if (!number) return UsageError("--copies-field: the layout has no field \"" + *options.copiesField + "\"");
        // CopiesField counts from 0, so field number 3 is stored as 2; LocateField in ApplyFilter
        // keeps the number as found.
        doc.CopiesField = static_cast<int16_t>(*number - 1);
    }
    // Built once the document carries the filter, duplicate and copies settings. Records skipped
    // for a bad copies value are only warned about: the job still returns 0.
    job.labels = std::make_unique<TLabelRecords>(doc, *job.records);
    for (const TSkippedRecord& s : job.labels->Skipped()) {
        std::fprintf(stderr, "tabulon: record %d: copies \"%s\" is not a whole number from 0 to %d; the record is left out\n",
                     int(s.Record), Cp1252ToUtf8(s.Value).c_str(), int(kMaxCopiesARecord));
    }
    return 0;
}

} // namespace tabulon::cli
