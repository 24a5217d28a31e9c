#pragma once
// The import of spreadsheet and database files, read cell by cell through the data-file
// readers rather than as delimited text. Like the text import it has two stages: the scan
// builds the field layout and counts rows and columns, the import writes the records.
#include <string>

#include "core/base/work_progress.h"
#include "core/model/db_layout.h"

namespace tabulon {

struct TProgramState;

// True for the files that go to the readers, by extension whatever its case: ".XLS",
// ".XLSX", ".ODS", ".DBF", ".WKS". Every other file is delimited text. A build whose formats
// (TProgramState::DataFileFormats) lack one of them fails its scan with "File Error", as a
// reader that cannot be loaded does.
bool UsesDataLibrary(const std::string& path);

// The scan and the import tell progress in passes of this many steps: reading and parsing the
// file, measuring its columns (the scan's two passes), then writing the records (the
// import's third). A file of millions of rows takes seconds in each.
constexpr int64_t kDataFilePassSteps = 1000;

// The first worksheet's layout: a row per sheet row, the first header row included; a column
// per used column (at most 20), each as long as the larger of its widest cell's width + 1
// and its longest text + 1, with the widest cell's type, decimals and format flags. False
// when no reader takes the file, a reader call fails, the sheet has no rows or columns, or
// the user stopped it. With header the first row names the fields (HeaderFieldNames) and
// is no row; a file that names its columns itself (a database) always gives its names.
bool ScanWithDataLibrary(TProgramState& state, const std::string& path, TDbLayout& layout,
                         WorkProgress* progress = nullptr, bool header = false);

// Writes a record per row with each cell's text (an empty cell gives an empty field),
// measuring the layout anew over the file as it is now; layout becomes that. The record
// file is replaced only when every record was written and the file closed; the console says
// how many characters became "?". When the records could not be written, writeError gets
// the system's words for it (empty when it has none). The file is read and measured again
// before the rows are written, each a pass of progress; when the user stops it, the old
// record file stays as it was and the result is false. With recordsWork the complete work
// file is not renamed but left for the caller to put in place together with other files,
// and recordsWork gets its name.
bool ImportWithDataLibrary(TProgramState& state, const std::string& path,
                           const std::string& recordName, TDbLayout& layout,
                           std::string* writeError = nullptr, WorkProgress* progress = nullptr,
                           std::string* recordsWork = nullptr, bool header = false);

} // namespace tabulon
