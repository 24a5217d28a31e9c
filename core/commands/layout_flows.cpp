#include "core/commands/layout_flows.h"

#include <filesystem>
#include <system_error>

#include "core/base/file_set_commit.h"
#include "core/base/translation.h"
#include "core/commands/layout_file.h"
#include "core/database/work_files.h"
#include "core/program/program_state.h"
#include "core/ui/ui_services.h"

namespace tabulon {

namespace {

constexpr const char* kProgramName = "Tabulon";

// Saves before the document is replaced: under FileName when it has one, else through the
// dialog. False when nothing was saved. The layout keeps its name until another one has
// loaded: an Open that is cancelled or fails leaves it on screen, and it must still be saved
// where it came from.
bool SaveBeforeReplacing(TProgramState& state, bool underFileName)
{
    TLabelDocument& d = state.Document;
    // Open passes true and saves silently under a known name; New passes false, so its save goes
    // through the dialog even when the layout has a name.
    const bool saved = underFileName && !d.FileName.empty() ? SaveLayout(state, d.FileName)
                                                            : SaveLayoutAs(state, true);
    if (!saved) return false;
    // SaveLayout leaves Modified alone, so it is cleared here. Otherwise cancelling the open
    // dialog after this save would leave a saved layout marked as changed, and the next command
    // would ask again.
    d.Modified = 0;
    return true;
}

// Before another layout replaces a modified one: "Save changes to file?"; false when the
// user cancelled or the save did not happen.
bool MayReplaceLayout(TProgramState& state)
{
    if (!state.Document.Modified) return true;
    const MbResult answer = AskSaveChanges(state.Ui);
    if (answer == MbResult::Cancel) return false;
    return answer != MbResult::Yes || SaveBeforeReplacing(state, true);
}

} // namespace

MbResult AskSaveChanges(UiServices& ui)
{
    return ui.MessageBox(Tr("Messages", "Save changes to file?"), kProgramName, MbButtons::YesNoCancel,
                         MbIcon::Question);
}

std::optional<std::string> ChooseLayoutToOpen(UiServices& ui)
{
    FileDialogRequest request;
    request.save = false;
    request.filter = Tr("FileDialog", "Obj Files (*.lof)|*.lof|");
    request.filterIndex = 1;
    request.defaultExtension = "LOF";
    request.initialName.clear();
    request.fileMustExist = true;
    request.hideReadOnly = true;
    request.overwritePrompt = true;
    return ui.ChooseFile(request);
}

bool SaveLayoutAs(TProgramState& state, bool offerDatabaseReset)
{
    TLabelDocument& d = state.Document;
    FileDialogRequest request;
    request.save = true;
    request.filter = Tr("FileDialog", "Obj Files (*.lof)|*.lof|All files (*.*)|*.*|");
    request.filterIndex = 1;
    request.defaultExtension = "LOF";
    request.initialName = d.FileName;
    request.hideReadOnly = true;
    request.overwritePrompt = true;
    request.pathMustExist = true;
    request.fileMustExist = true;
    request.createPrompt = true;
    const auto path = state.Ui.ChooseFile(request);
    if (!path) return false;
    if (!SaveLayout(state, *path)) return false;

    if (offerDatabaseReset) {
        const TWorkNames names = DeriveSiblingNames(*path, state.Settings);
        if (names.TooLong) {
            // The layout is saved; its database stays where it was.
            state.Ui.MessageBox(WorkNamesTooLongText(*path), *path);
            NameDocument(state, *path);
            return true;
        }
        d.WorkLayoutName = names.Layout;
        d.WorkFieldLayoutName = names.FieldLayout;
        d.WorkRecordName = names.Record;
        const MbResult answer = state.Ui.MessageBox(Fill(Tr("Messages", "Reset database file: %1"), {names.Record}),
                                                    Tr("Messages", "Warning"), MbButtons::YesNo, MbIcon::Question);
        if (answer == MbResult::Yes) {
            ResetDatabaseFiles(*state.Files, state.Ui, names.FieldLayout, names.Record, *path);
            state.NoteChange(kChangedFields | kChangedRecords | kChangedHasRecords);
        }
    }
    NameDocument(state, *path);
    return true;
}

bool OpenLayoutCommand(TProgramState& state)
{
    if (!MayReplaceLayout(state)) return false;
    const auto path = ChooseLayoutToOpen(state.Ui);
    return path && OpenLayoutPath(state, *path);
}

bool OpenNamedLayout(TProgramState& state, const std::string& path)
{
    return MayReplaceLayout(state) && OpenLayoutPath(state, path);
}

std::string RecentLayoutGoneText(const std::string& path)
{
    return Fill(Tr("Messages", "%1: the file is gone. It is taken off the list of recent layouts."), {path});
}

bool OpenRecentLayout(TProgramState& state, const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        // Told before the question about the layout on screen, which would be asked in vain.
        state.Ui.MessageBox(RecentLayoutGoneText(path), kProgramName, MbButtons::Ok, MbIcon::Warning);
        if (state.RecentLayouts.Remove(path)) state.NoteChange(kChangedRecentLayouts);
        return false;
    }
    return OpenNamedLayout(state, path);
}

bool OpenLayoutPath(TProgramState& state, const std::string& path)
{
    // A save killed while it put the layout and its merge file in place is finished first.
    if (CommitPending(CommitRecordName(path))) FinishPendingCommit(*state.Files, CommitRecordName(path));
    if (!LoadLayout(state, path)) return false;
    // The merge was the other layout's; the frame takes up this one's (RestoreLayoutMerge).
    state.EndMerge();
    TLabelDocument& d = state.Document;
    TWorkNames names = DeriveSiblingNames(path, state.Settings);
    if (names.TooLong) {
        // Without names of its own the layout works with the unnamed document's database,
        // never with the one opened before.
        state.Ui.MessageBox(WorkNamesTooLongText(path), path);
        names = {d.WorkDir + kTempLayoutName, d.WorkDir + kTempFieldLayoutName, d.WorkDir + kTempRecordName};
    }
    d.WorkLayoutName = names.Layout;
    d.WorkFieldLayoutName = names.FieldLayout;
    d.WorkRecordName = names.Record;
    d.DbHasRecords = FileHasData(names.Record, *state.Files) ? 1 : 0;
    NameDocument(state, path);
    state.NoteChange(kChangedLayout);
    return true;
}

bool SaveLayoutCommand(TProgramState& state)
{
    TLabelDocument& d = state.Document;
    if (d.FileName.empty()) return SaveLayoutAsCommand(state);
    if (!SaveLayout(state, d.FileName)) return false;
    // A layout saved is no longer a change to ask about, whichever window saved it.
    d.Modified = 0;
    if (d.DbFieldsChanged) {
        d.DbFieldsChanged = 0;
        state.NoteChange(kChangedFields);
    }
    return true;
}

bool SaveLayoutAsCommand(TProgramState& state)
{
    if (!SaveLayoutAs(state, true)) return false;
    state.Document.Modified = 0;
    return true;
}

bool NewLayoutCommand(TProgramState& state, bool designWindowExists)
{
    TLabelDocument& d = state.Document;
    if (designWindowExists && d.Modified) {
        const MbResult answer = AskSaveChanges(state.Ui);
        if (answer == MbResult::Cancel) return false;
        if (answer == MbResult::Yes && !SaveBeforeReplacing(state, false)) return false;
    }
    DisposeDocumentContent(d);
    InitDocument(d);
    state.EndMerge();
    // The new layout came from no file; saving it under a name is the save dialog's matter.
    state.LayoutSeen = {};
    // A new document has no records and shows every label's own record.
    state.NoteChange(kChangedLayout);
    return true;
}

bool CloseDesignWindowCommand(TProgramState& state)
{
    TLabelDocument& d = state.Document;
    if (!d.Modified) return true;
    const MbResult answer = state.Ui.MessageBox(Tr("Messages", "Close the Label Design window?"), kProgramName,
                                                MbButtons::YesNoCancel, MbIcon::Question);
    if (answer == MbResult::Cancel) return false;
    if (answer == MbResult::Yes) {
        if (!SaveLayoutAs(state, false)) return false;
        NameDocument(state, "");
    }
    return true;
}

bool DesignWindowCanClose(TProgramState& state)
{
    TLabelDocument& d = state.Document;
    if (!d.Modified) return true;
    const MbResult answer = AskSaveChanges(state.Ui);
    if (answer == MbResult::Cancel) return false;
    if (answer == MbResult::Yes) {
        if (!SaveLayoutAs(state, false)) return false;
        NameDocument(state, "");
    }
    d.Modified = 0;
    return true;
}

} // namespace tabulon
