#pragma once
// The two stages of importing a delimited text file: the scan builds the field layout (one
// text field per column) and counts the rows; after the user has confirmed the summary, the
// import writes every row as a record.
#include <cstdint>
#include <string>

#include "core/base/file_system.h"
#include "core/model/db_layout.h"
#include "core/base/user_messages.h"
#include "core/base/work_progress.h"

namespace tabulon {

class FileSystem;

constexpr int kMaxImportColumns = 20;

// Replaces layout by one made from the file after its first skip lines: a row per line, a
// column per field of the widest line (at most 20), each column a text field as long as its
// longest text + 1 (CellType 4, Format 4). False when the file cannot be opened, holds no
// line or no column, or has more rows than one record file can hold (said on the console).
// Progress counts the file's bytes; when the user stops it the result is false. With header
// the first line after the skipped ones names the fields (HeaderFieldNames) and is no row.
bool ScanTextFile(UserMessages& ui, const std::string& path, uint8_t delimiter, uint32_t skip,
                  TDbLayout& layout, FileSystem& files = DiskFileSystem(),
                  WorkProgress* progress = nullptr, bool header = false);

// Writes the layout's RecordCount records from the file's lines after the first skip: record
// n holds Number n and line n's first FieldCount fields, each zero-padded to its field's
// Length (a missing field is all zero bytes). The records go to a work file beside
// recordName that replaces it only when every record was written, so a failure leaves the
// old record file as it was. The console says how many characters became "?" and how many
// fields were too long to keep. When the records could not be written, writeError gets the
// system's words for it (empty when it has none). Each record is a step of progress; when the
// user stops it, the old record file stays as it was and the result is false. With
// recordsWork the complete work file is not renamed but left for the caller to put in place
// together with other files, and recordsWork gets its name.
bool ImportTextFile(UserMessages& ui, FileSystem& files, const std::string& path,
                    const std::string& recordName, const TDbLayout& layout, uint8_t delimiter,
                    uint32_t skip, std::string* writeError = nullptr,
                    WorkProgress* progress = nullptr, std::string* recordsWork = nullptr);

} // namespace tabulon
