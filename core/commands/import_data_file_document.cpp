#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/base/system_reason.h"
#include "core/base/file_set_commit.h"
#include "core/base/translation.h"
#include "core/database/atomic_file.h"
#include "core/database/field_layout_file.h"
#include "core/commands/import_data_file.h"
#include "core/database/merge_choice.h"
#include "core/commands/layout_file.h"
#include "core/model/object_kinds.h"
#include "core/model/object_params.h"
#include "core/database/work_files.h"
#include "core/program/program_state.h"
#include "core/ui/ui_services.h"

namespace tabulon {

namespace {

// A data block of the name's characters, without a terminating zero, at all-zero bounds.
void AddFileNameObject(TLabelDocument& d, uint8_t kind, const std::string& name)
{
    TLabelObject* o = CreateObject(d, kind, {0, 0, 0, 0}, static_cast<uint32_t>(name.size()), 1,
                                   [&](TLabelObject& object) {
                                       std::copy(name.begin(), name.end(), object.Data.begin());
                                   });
    // Sets the bounds once more, so they are zero whatever CreateObject made of them.
    if (o) o->Rec.Bounds.Assign({0, 0, 0, 0});
}

} // namespace

bool StartImportedDocument(TProgramState& state, const TDbLayout& layout, const TWorkNames& names,
                           const std::string& recordsWork)
{
    FileSystem& files = *state.Files;
    TLabelDocument& d = state.Document;
    // The document as it was, put back when the files are not replaced: the import changes
    // the document and its three files together or not at all.
    TLabelDocument previous = std::move(d);
    // The two members that moving takes along rather than copies; InitDocument keeps both.
    d.WorkDir = previous.WorkDir;
    d.OnInit = previous.OnInit;
    const TDbLayout imported = layout;
    DisposeDocumentContent(d);
    InitDocument(d);
    d.DbLayout = imported;
    d.WorkLayoutName = names.Layout;
    d.WorkFieldLayoutName = names.FieldLayout;
    d.WorkRecordName = names.Record;
    FindOrAddStyle(d);

    TDbFieldParams& form = state.Dialogs.DbFieldForm;
    for (int j = 0; j < std::min(d.DbLayout.FieldCount, TDbLayout::kMaxFields); ++j) {
        TDbFieldDef& field = d.DbLayout.Fields[j];
        const std::string named = field.NameText();
        const std::string name = named.empty() ? "Field " + std::to_string(j + 1) : named;
        field.SetName(name);
        form.Name.SetText(name);
        form.Length.SetText(std::to_string(field.Length));
        form.Height.SetText("20");
        const auto block = WriteDbFieldParams(form);
        const double length = field.Length;
        const RealRect bounds{100, 20.0 * j + 3, 100 + 10 * length, 20.0 * j + 20};
        CreateObject(d, okDBField, bounds, kDbFieldBlockSize, 1, [&](TLabelObject& o) {
            std::copy(block.begin(), block.end(), o.Data.begin());
        });
    }
    AddFileNameObject(d, okFieldLayoutName, names.FieldLayout);
    AddFileNameObject(d, okRecordFileName, names.Record);

    // Each file whole in a work file first; then all three are put in place together, the
    // records first and the field layout, which readers lock, last.
    d.DbLayout.LayoutSize = TDbLayout::kSize;
    std::string fieldLayoutWork, layoutWork, layoutTarget, reason;
    // Each message says why, in the system's words, when the system gave any.
    const auto cannotWrite = [&](const std::string& name) {
        state.Ui.MessageBox(WithReason(Fill(Tr("Messages", "%1: the file cannot be written."), {name}), reason), name);
    };
    bool written =
        WriteWorkFileBeside(names.FieldLayout, WriteDbLayoutBytes(d.DbLayout), files, fieldLayoutWork, &reason);
    if (!written) cannotWrite(names.FieldLayout);
    written = written && WriteLayoutWorkFile(state, names.Layout, layoutTarget, layoutWork);
    if (written) {
        const std::string record = CommitRecordName(names.FieldLayout);
        std::string failed;
        errno = 0;
        written = ReplaceFilesTogether(files,
                                       {{recordsWork, names.Record},
                                        {layoutWork, layoutTarget},
                                        {fieldLayoutWork, names.FieldLayout}},
                                       record, &failed);
        if (!written) {
            reason = SystemReason(errno);
            cannotWrite(failed == record ? names.FieldLayout : failed);
        }
    } else {
        files.Remove(recordsWork);
        if (!fieldLayoutWork.empty()) files.Remove(fieldLayoutWork);
    }
    if (!written) {
        d = std::move(previous);
        return false;
    }
    // The layout on disk is this program's own now: saving over it asks nothing.
    NoteLayoutFileSeen(state, names.Layout, true);
    // The merge, if any, was the replaced layout's, and so is a merge file beside the new one.
    state.EndMerge();
    {
        std::error_code ec;
        const std::string mergeFile = MergeFileName(names.Layout);
        if (std::filesystem::exists(std::filesystem::symlink_status(mergeFile, ec))) files.Remove(mergeFile);
    }
    d.DbHasRecords = FileHasData(names.Record, files) ? 1 : 0;
    state.NoteChange(kChangedObjects | kChangedFields | kChangedRecords | kChangedHasRecords);
    // The new document is named after its layout only once that is in place.
    NameDocument(state, names.Layout);
    return true;
}

} // namespace tabulon
