/*
 * Takes a data file from its choice to a finished database. The entry points settle unsaved work,
 * existing database files and reading options with the user and pack the answers into a request.
 * RunImport then checks the names, scans the file, asks for an OK on the summary and only after
 * that takes the database lock and has the records written. One layout object links these steps:
 * the scan fills it, the summary and the import use it, and StartImportedDocument builds the new
 * document from it.
 */
#include "core/commands/import_data_file.h"

#include <cctype>
#include <filesystem>

#include "core/base/file_system.h"
#include "core/base/regular_file.h"
#include "core/base/same_file.h"
#include "core/base/system_reason.h"
#include "core/base/translation.h"
#include "core/commands/data_library_import.h"
#include "core/database/database_lock.h"
#include "core/database/delimiter_guess.h"
#include "core/model/record_buffer.h"
#include "core/database/text_import.h"
#include "core/database/text_import_options.h"
#include "core/commands/layout_file.h"
#include "core/commands/layout_flows.h"
#include "core/program/program_state.h"
#include "core/ui/ui_services.h"

namespace tabulon {

namespace {

// Counted in characters, not bytes, and applied after translation and after the file names are
// filled in.
constexpr size_t kMaxMessageLength = 255;

// Only marked for translation here; RunImport passes it through Tr when it is shown.
constexpr const char* kImportFailedText = TR_NOOP("Messages",
    "Failed to import data file.\n\rMake sure each column has the \n\rsame format, every row "
    "has the same\n\rnumber of columns, and there is no\n\rblank data cell inside.");

FileDialogRequest ImportFileRequest()
{
    FileDialogRequest request;
    request.save = false;
    request.filter = ImportFileFilter();
    request.filterIndex = 1;
    request.fileMustExist = true;
    request.hideReadOnly = true;
    request.overwritePrompt = true;
    return request;
}

// The import replaces the document, so unsaved work is offered a save first, as Open does.
bool SaveChangesFirst(TProgramState& state)
{
    TLabelDocument& d = state.Document;
    if (!d.Modified) return true;
    const MbResult answer = AskSaveChanges(state.Ui);
    if (answer == MbResult::Cancel) return false;
    // No falls through to true with Modified still set, so if the import is then cancelled the
    // document still counts as unsaved.
    if (answer == MbResult::Yes) {
        // A document without a name has to go through the Save As path. A save that fails or is
        // cancelled ends the import as well, because going on would discard the work the user
        // asked to keep.
        const bool saved = d.FileName.empty() ? SaveLayoutAs(state, true) : SaveLayout(state, d.FileName);
        if (!saved) return false;
        d.Modified = 0;
    }
    return true;
}

// A data file named like one of the files the import writes (a text file "ADDR.LDB") would
// be replaced by them.
bool WouldReplaceSource(const std::string& path, const TWorkNames& names)
{
    return IsSameFile(path, names.Layout) || IsSameFile(path, names.FieldLayout) ||
           IsSameFile(path, names.Record);
}

constexpr const char* kHeaderQuestionText = TR_NOOP("Messages", "First row holds the field names?");

// A database file names its fields itself; no question is asked of it.
bool NamesItsFields(const std::string& path)
{
    // For a shorter path the unsigned subtraction below would wrap round and substr would throw.
    if (path.size() < 4) return false;
    std::string extension = path.substr(path.size() - 4);
    // toupper is undefined for negative values, which bytes of a non-ASCII name can be where char
    // is signed; hence the cast.
    for (char& c : extension) c = char(std::toupper(static_cast<unsigned char>(c)));
    return extension == ".DBF";
}

// Characters, not bytes, of a UTF-8 text: a cut never splits one.
std::string CutToCharacters(const std::string& text, size_t count)
{
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. The cut comes at
        // the first byte of the character after the last one allowed: "aéb" cut to 2 returns at
        // index 3, keeping both bytes of "é".
        if ((b & 0xC0) != 0x80 && characters++ == count) return text.substr(0, i);
    }
    return text;
}

} // namespace

std::string ImportFileFilter()
{
    // Descriptions and patterns alternate between the bars, and the whole string is translated as
    // one, so a translation must keep the bars and patterns as they are.
    return Tr("FileDialog", "All files |*.XLS;*.XLSX;*.TXT;*.DBF;*.WKS;*.CSV;*.ODS|Excel (*.XLS)|*.XLS|"
                            "Excel 2007 (*.XLSX)|*.XLSX|Tab delimiter(*.TXT)|*.TXT|"
                            "Database (*.DBF)|*.DBF|Lotus (*.WKS)|*.WKS|Comma delimiter (*.CSV)|*.CSV|"
                            "Calc (*.ODS)|*.ODS|All files  (*.*)|*.*|");
}

std::vector<std::string> ImportSummaryLines(const TDbLayout& layout, const TWorkNames& names)
{
    return {
        Fill(Tr("Messages", "Columns = %1"), {std::to_string(layout.FieldCount)}),
        Fill(Tr("Messages", "Rows    = %1"), {std::to_string(layout.RecordCount)}),
        Fill(Tr("Messages", "Record Size  = %1"), {std::to_string(layout.RecordLength)}),
        Fill(Tr("Messages", "Data Form header %1"), {names.FieldLayout}),
        Fill(Tr("Messages", "Label object     %1"), {names.Layout}),
        Fill(Tr("Messages", "Label database   %1"), {names.Record}),
    };
}

std::string ImportSummaryText(const std::vector<std::string>& lines)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\n\r";
        text += lines[i];
    }
    // The counts come first and the paths last, so an overlong text loses its file names before
    // its counts.
    return CutToCharacters(text, kMaxMessageLength);
}

std::vector<std::string> ExistingDatabaseFiles(const TWorkNames& names)
{
    std::vector<std::string> existing;
    for (const std::string* name : {&names.Record, &names.FieldLayout, &names.Layout}) {
        // symlink_status looks at the link itself, so a link whose target is gone still counts as
        // existing. The error_code overload reports a failure without throwing.
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(*name, ec))) existing.push_back(*name);
    }
    return existing;
}

bool MayReplaceDatabaseFiles(UiServices& ui, const TWorkNames& names)
{
    std::string existing;
    // Each name brings its own line break, which is why %1 follows the colon directly in the
    // message, and an empty string means there is nothing to ask about.
    for (const std::string& name : ExistingDatabaseFiles(names)) existing += "\n\r" + name;
    if (existing.empty()) return true;
    return ui.MessageBox(CutToCharacters(Fill(Tr("Messages", "These files will be replaced:%1\n\rReplace them?"), {existing}),
                                         kMaxMessageLength),
                         Tr("Messages", "Import Data File"), MbButtons::YesNo, MbIcon::Question) == MbResult::Yes;
}

bool ImportDataFile(TProgramState& state)
{
    if (!SaveChangesFirst(state)) return false;
    const auto path = state.Ui.ChooseFile(ImportFileRequest());
    return path && ImportChosenFile(state, *path);
}

bool ImportNamedDataFile(TProgramState& state, const std::string& path)
{
    return SaveChangesFirst(state) && ImportChosenFile(state, path);
}

bool ImportChosenFile(TProgramState& state, const std::string& path)
{
    // A data file that is one of its own database files is refused by the import itself.
    const TWorkNames names = DeriveSiblingNames(path, state.Settings);
    if (!WouldReplaceSource(path, names) && !MayReplaceDatabaseFiles(state.Ui, names)) return false;

    TImportRequest request;
    request.Path = path;
    request.DataLibrary = UsesDataLibrary(path);
    if (!request.DataLibrary) {
        // The dialog proposes the delimiter the file shows rather than the one used last.
        SelectImportDelimiter(state.Dialogs.TextImportForm, GuessFileDelimiter(path, *state.Files));
        // The dialog edits the form kept in the program state, so the request is filled from it
        // only after the user has accepted.
        if (!state.Ui.EditTextImportOptions(state.Dialogs.TextImportForm)) return false;
        request.Delimiter = ImportDelimiter(state.Dialogs.TextImportForm);
        request.Skip = ImportSkipLines(state.Dialogs.TextImportForm);
        request.Header = state.Dialogs.TextImportForm.Header != 0;
    } else if (!NamesItsFields(path)) {
        // A spreadsheet's first row is as often the names above the columns as a record.
        request.Header = state.Ui.MessageBox(Tr("Messages", kHeaderQuestionText), Tr("Messages", "Import Data File"), MbButtons::YesNo,
                                             MbIcon::Question) == MbResult::Yes;
    }
    return RunImport(state, request).Outcome == ImportOutcome::Imported;
}

// Asks nothing about unsaved work or about database files that already exist; a caller that wants
// those questions has to ask them first.
TImportResult RunImport(TProgramState& state, const TImportRequest& request)
{
    UiServices& ui = state.Ui;
    const std::string& path = request.Path;
    TImportResult result;
    // Preset so that the early returns after a message need no assignment; the cancel paths and
    // the final success overwrite it.
    result.Outcome = ImportOutcome::Failed;

    const TWorkNames names = DeriveSiblingNames(path, state.Settings);
    if (names.TooLong) {
        ui.MessageBox(WorkNamesTooLongText(path), Tr("Messages", "Database Import Error"));
        return result;
    }
    if (WouldReplaceSource(path, names)) {
        ui.MessageBox(Fill(Tr("Messages", "%1: the imported file would be replaced by the new database files."), {path}),
                      Tr("Messages", "Database Import Error"));
        return result;
    }
    if (IsSpecialFile(path)) {
        ui.MessageBox(NotRegularFileText(path), Tr("Messages", "File Error"));
        return result;
    }

    TDbLayout layout;
    bool scanned = false;
    {
        // Gone before the summary asks its question.
        const auto progress = ui.StartWorkProgress(Fill(Tr("Messages", "Reading %1..."), {path}));
        scanned = request.DataLibrary
                      ? ScanWithDataLibrary(state, path, layout, progress.get(), request.Header)
                      : ScanTextFile(ui, path, request.Delimiter, request.Skip, layout, *state.Files,
                                     progress.get(), request.Header);
        // Tested before scanned, since a stopped reader scan also returns false and would
        // otherwise be reported as a file error.
        if (progress->Stopped()) {
            result.Outcome = ImportOutcome::Cancelled;
            return result;
        }
    }
    if (!scanned) {
        ui.MessageBox(path, Tr("Messages", "File Error"));
        return result;
    }
    // A record of exactly kLastFieldOffset bytes still passes. Nothing has been written at this
    // point, so refusing needs no cleanup.
    if (layout.RecordLength > kLastFieldOffset) {
        ui.MessageBox(Tr("Messages", "Max database record size(1024 bytes) exceeded."), Tr("Messages", "Database Import Error"));
        return result;
    }

    // Stored before the question, so a caller gets the uncut lines even when the user cancels.
    result.Summary = ImportSummaryLines(layout, names);
    if (ui.MessageBox(ImportSummaryText(result.Summary), path, MbButtons::OkCancel) != MbResult::Ok) {
        result.Outcome = ImportOutcome::Cancelled;
        return result;
    }

    // Readers of the three files wait until all are the new ones. An earlier import killed
    // while it put its files in place is finished first, so that this one starts from one
    // whole set.
    const auto lock = LockDatabase(*state.Files, names.FieldLayout, LockKind::Exclusive);
    // Tested with the lock already requested, and the lock object lives until the function
    // returns, so it also spans the file replacement in StartImportedDocument.
    if (DatabasePending(names.FieldLayout)) {
        ui.MessageBox(UnfinishedImportText(names.FieldLayout), path);
        return result;
    }
    std::string writeError, recordsWork;
    const auto progress = ui.StartWorkProgress(Fill(Tr("Messages", "Importing %1..."), {path}));
    // ImportWithDataLibrary measures the file anew into layout, so the document follows the file
    // as it was written, while the summary shows the scan. The text import has no header argument,
    // so the header row is added to the skipped lines: Skip 2 with a header passes 3.
    const bool imported =
        request.DataLibrary
            ? ImportWithDataLibrary(state, path, names.Record, layout, &writeError, progress.get(),
                                    &recordsWork, request.Header)
            : ImportTextFile(ui, *state.Files, path, names.Record, layout, request.Delimiter,
                             request.Skip + (request.Header ? 1 : 0), &writeError, progress.get(),
                             &recordsWork);
    // A stop can arrive when the records are already complete. Then imported is true and the work
    // file, which will not be put in place, has to be removed here.
    if (progress->Stopped()) {
        // Stopping is the user's choice, not a failure: everything is as it was.
        if (imported) state.Files->Remove(recordsWork);
        result.Outcome = ImportOutcome::Cancelled;
        return result;
    }
    if (!imported) {
        // A full disk is no fault of the data file's columns.
        if (!writeError.empty()) {
            ui.MessageBox(WithReason(Fill(Tr("Messages", "%1: the file cannot be written."), {names.Record}), writeError), path);
        }
        else ui.MessageBox(Tr("Messages", kImportFailedText), path);
        return result;
    }

    // Hands over recordsWork, which is either renamed into place or cleaned up there. On false a
    // message has already been shown, so the outcome just stays Failed.
    if (StartImportedDocument(state, layout, names, recordsWork)) result.Outcome = ImportOutcome::Imported;
    return result;
}

} // namespace tabulon
