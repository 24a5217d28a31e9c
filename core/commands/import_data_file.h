#pragma once
// "&Import Data File..." of the database window (command 1593): a spreadsheet, database or
// delimited text file becomes a new label database beside it (".LDB" and ".LBG") with a
// starter layout (".LOF") holding one database-field object per column.
//
// Nothing of the document changes until the records are written: a failed or cancelled
// import leaves its objects, field layout and work names as they were. The three new files
// are written whole first and then replace the old ones together (file_set_commit.h): a
// failure leaves the old three, a kill among the renames is finished by the next program to
// open the database.
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/db_layout.h"
#include "core/database/work_files.h"

namespace tabulon {

struct TProgramState;
class UiServices;

// What to import and how: the chosen file and, for delimited text, the options.
struct TImportRequest {
    std::string Path;
    bool DataLibrary = false;  // read cell by cell (spreadsheets, databases), else as text
    uint8_t Delimiter = '\t';
    uint32_t Skip = 0;
    // The first row (after the skipped ones) holds the field names and is no record. A
    // database file names its fields itself.
    bool Header = false;
};

enum class ImportOutcome {
    Imported,
    Cancelled,  // the summary was not answered with OK, or the user stopped the import
    Failed,     // refused or failed; a message box said why
};

struct TImportResult {
    ImportOutcome Outcome = ImportOutcome::Cancelled;
    // The summary's six lines, uncut, once the scan has succeeded.
    std::vector<std::string> Summary;
};

// The open-file dialog's filter.
std::string ImportFileFilter();

// The command: offers to save a modified layout first (the import replaces it), asks for the
// file and, for a text file, the "Text File Options", then RunImport. True when imported.
bool ImportDataFile(TProgramState& state);
// The same for a file named without the dialog (dropped on the frame).
bool ImportNamedDataFile(TProgramState& state, const std::string& path);
// What follows the choice of the file: the question about database files it would replace,
// the "Text File Options" for a text file, then RunImport.
bool ImportChosenFile(TProgramState& state, const std::string& path);

// Which of the new database's three files (records, field layout, layout) exist already,
// links included.
std::vector<std::string> ExistingDatabaseFiles(const TWorkNames& names);

// Before an import made from the window replaces files that exist (the new database's three
// files beside the data file): asks, Yes replaces, No keeps everything.
bool MayReplaceDatabaseFiles(UiServices& ui, const TWorkNames& names);

// Everything after the dialogs: the scan, the record-size check, the summary (a message box
// with OK and Cancel), the import, the new document with its three files, and the rebuild of
// the database window.
TImportResult RunImport(TProgramState& state, const TImportRequest& request);

// "Columns = ", "Rows    = ", "Record Size  = " and the three file names.
std::vector<std::string> ImportSummaryLines(const TDbLayout& layout, const TWorkNames& names);
// The lines separated by LF CR, cut to 255 characters.
std::string ImportSummaryText(const std::vector<std::string>& lines);

// Replaces the document by the imported layout: the layout's field names, or "Field 1",
// "Field 2", ... where it has none,
// one database-field object per column, the two file-name objects; then puts the records
// (complete in the work file recordsWork), the layout and the field layout in place as one
// (ReplaceFilesTogether). False when one of the files could not be written (a message names
// it): the three old files and the document are then as they were, and no work file is left.
bool StartImportedDocument(TProgramState& state, const TDbLayout& layout, const TWorkNames& names,
                           const std::string& recordsWork);

} // namespace tabulon
