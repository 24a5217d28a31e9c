#pragma once
// The export: every record of a database as one line of Tab-separated text.
#include <string>

#include "core/base/work_progress.h"
#include "core/model/db_layout.h"

namespace tabulon {

class FileSystem;

enum class TextExportResult {
    Written,
    CannotWrite,        // the export file cannot be written
    CannotReadRecords,  // the record file cannot be opened
    WouldReplaceRecords,  // the export file is the record file itself
    Stopped,            // the user stopped it; nothing was written
};

// Writes the records the record file holds (at most RecordCount), in file order, each as its
// fields' stored bytes (Windows-1252) separated by Tab and ended by CR LF; Number is not
// written. A field holding a Tab, a double quote, CR or LF is written between double quotes
// with every quote doubled, so that the text import with the Tab delimiter reads the same
// records back. The export goes to a work file that replaces exportName only when complete:
// on any failure, and when the user stops it (each record is a step of progress), an existing
// file of that name stays as it was. When the export file cannot be written, writeError gets
// the system's words for it (empty when it has none).
TextExportResult ExportToText(FileSystem& files, const std::string& recordName,
                              const std::string& exportName, const TDbLayout& layout,
                              WorkProgress* progress = nullptr, std::string* writeError = nullptr);

// A field as the export writes it.
std::string ExportFieldText(const std::string& text);

} // namespace tabulon
