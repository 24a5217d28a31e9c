#include <algorithm>
#include <string>

#include "core/database/field_layout_file.h"
#include "core/commands/import_data_file.h"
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
    if (o) o->Rec.Bounds.Assign({0, 0, 0, 0});
}

} // namespace

bool StartImportedDocument(TProgramState& state, const TDbLayout& layout, const TWorkNames& names)
{
    TLabelDocument& d = state.Document;
    const TDbLayout imported = layout;
    DisposeDocumentContent(d);
    InitDocument(d);
    d.DbLayout = imported;
    d.WorkLayoutName = names.Layout;
    d.WorkFieldLayoutName = names.FieldLayout;
    d.WorkRecordName = names.Record;
    FindOrAddStyle(d);

    TDbFieldParams& form = state.DbFieldForm;
    for (int j = 0; j < std::min(d.DbLayout.FieldCount, TDbLayout::kMaxFields); ++j) {
        TDbFieldDef& field = d.DbLayout.Fields[j];
        const std::string name = "Field " + std::to_string(j + 1);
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

    bool saved = SaveDbLayout(names.FieldLayout, d.DbLayout, *state.Files);
    if (!saved) {
        state.Ui.MessageBox(names.FieldLayout + ": the file cannot be written.", names.FieldLayout);
    }
    AddFileNameObject(d, okFieldLayoutName, names.FieldLayout);
    AddFileNameObject(d, okRecordFileName, names.Record);
    saved = SaveLayout(state, names.Layout) && saved;

    d.DbHasRecords = FileHasData(names.Record, *state.Files) ? 1 : 0;
    // The new document is named after its layout only once that was saved.
    state.NoteChange(kChangedObjects | kChangedFields | kChangedRecords | kChangedHasRecords | kChangedFileName);
    return saved;
}

} // namespace tabulon
