#pragma once
// "&Export Database..." of the database window (command 1591): the save dialog, then the
// export of the current database's records as Tab-separated text.
namespace tabulon {

struct TProgramState;

// True when the export file was written. Without fields it says "Needs to open a database
// first"; a failed export is reported, and a name that is one of the document's own files
// (its layout, field layout or records) is refused before anything is written.
bool ExportDatabase(TProgramState& state);

} // namespace tabulon
