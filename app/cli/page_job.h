#pragma once
// What print and render share: the layout loaded, its records opened without writing
// anything, the stock and paper chosen and the options checked against them.
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/cli/page_job_options.h"
#include "app/cli/stderr_ui.h"
#include "core/base/file_system.h"
#include "core/print/label_records.h"
#include "core/print/record_file_source.h"
#include "core/program/program_state.h"
#include "qt/program/qt_program_parts.h"

namespace tabulon::cli {

struct PageJob {
    StderrUi ui;
    TProgramState state{ui};
    // The pictures and data files the program reads, as the desktop program has them.
    TQtProgramParts parts{state};
    // The layout's database, or the data file of --records.
    std::unique_ptr<RecordSource> records;
    // The labels' records: records, each repeated as its copies field says when one is
    // chosen. What the pages are composed from.
    std::unique_ptr<TLabelRecords> labels;
    // Held while the job reads its records, so that an import cannot change them midway.
    std::unique_ptr<FileLock> databaseLock;
    // The records whose bar codes were left out and named on stderr, each named once.
    std::set<int32_t> refusedRecords;
    // The "{NAME}"s of text objects that name no field, each named once.
    std::set<std::string> unknownFields;
};

// Sets up job from options; 0 when it is ready, else the exit status (1 for input that was
// refused, 2 for options that do not fit it), the reason reported on stderr. Without
// records, only the layout and the paper: the stocks and the database are not looked at.
int OpenPageJob(const PageJobOptions& options, PageJob& job, bool withRecords = true);

} // namespace tabulon::cli
