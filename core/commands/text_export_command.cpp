/*
 * Takes the open database from a save dialog to a text file and tells the user how it went.
 * ExportDatabase requires fields, asks for a name, turns down one that belongs to the document,
 * then hands a copy of the layout to ExportToText and maps its result to a message and a return
 * value. A cancelled dialog and a stopped export both return false without a message.
 */
#include "core/commands/text_export_command.h"

#include <string>

#include "core/base/same_file.h"
#include "core/base/system_reason.h"
#include "core/base/translation.h"
#include "core/database/text_export.h"
#include "core/program/program_state.h"
#include "core/ui/ui_services.h"

namespace tabulon {

namespace {

FileDialogRequest ExportFileRequest()
{
    FileDialogRequest request;
    request.save = true;
    request.filter = Tr("FileDialog", "Export Files (*.txt)|*.TXT|All files (*.*)|*.*|");
    request.filterIndex = 1;
    request.defaultExtension = "TXT";
    request.hideReadOnly = true;
    request.overwritePrompt = true;
    request.fileMustExist = true;
    request.createPrompt = true;
    return request;
}

bool IsOwnFile(const TLabelDocument& d, const std::string& path)
{
    // Unset names are passed over, so IsSameFile is only asked about names the document really
    // has.
    for (const std::string* name :
         {&d.WorkLayoutName, &d.WorkFieldLayoutName, &d.WorkRecordName, &d.FileName}) {
        if (!name->empty() && IsSameFile(path, *name)) return true;
    }
    return false;
}

void RefuseOwnFile(UiServices& ui, const std::string& path)
{
    ui.MessageBox(Fill(Tr("Messages", "%1: this is one of the database's own files; the export needs another name."), {path}),
                  path);
}

} // namespace

bool ExportDatabase(TProgramState& state)
{
    TLabelDocument& d = state.Document;
    UiServices& ui = state.Ui;
    if (d.DbLayout.FieldCount == 0) {
        ui.MessageBox(Tr("Messages", "Needs to open a database first"), Tr("Messages", "Warning"));
        return false;
    }
    const auto path = ui.ChooseFile(ExportFileRequest());
    if (!path) return false;
    if (IsOwnFile(d, *path)) {
        RefuseOwnFile(ui, *path);
        return false;
    }

    // The export works from its own copy, so a change to d.DbLayout while it runs does not alter
    // the layout it was given.
    const TDbLayout layout = d.DbLayout;
    const auto progress = ui.StartWorkProgress(Fill(Tr("Messages", "Exporting to %1..."), {*path}));
    std::string writeError;
    switch (ExportToText(*state.Files, d.WorkRecordName, *path, layout, progress.get(), &writeError)) {
    case TextExportResult::Written:
        return true;
    case TextExportResult::Stopped:
        return false;
    case TextExportResult::CannotReadRecords:
        ui.MessageBox(Fill(Tr("Messages", "%1: the file cannot be read."), {d.WorkRecordName}), d.WorkRecordName);
        return false;
    // The exporter can still refuse the target after IsOwnFile let it through; the user then gets
    // the same message as for the earlier refusal.
    case TextExportResult::WouldReplaceRecords:
        RefuseOwnFile(ui, *path);
        return false;
    // The only case that leaves the switch, since its message needs writeError. A new result
    // without a case here would also end in that message.
    case TextExportResult::CannotWrite:
        break;
    }
    ui.MessageBox(WithReason(Fill(Tr("Messages", "%1: the file cannot be written."), {*path}), writeError), *path);
    return false;
}

} // namespace tabulon
