/*
 * Matches the database-field objects of a label document to the entries of its field layout, which
 * is first loaded from disk. The work is done on a copy: stored entries are bound as they stand,
 * undefined ones are filled from the objects, and the copy replaces the document's field layout
 * only when new fields may be defined. The field layout is then saved and the record file made
 * empty, in that order.
 */
#include "core/database/field_definition.h"

#include <algorithm>
#include <string>

#include "core/base/cp1252.h"
#include "core/base/fixed_text.h"
#include "core/base/translation.h"
#include "core/database/atomic_file.h"
#include "core/database/field_layout_file.h"
#include "core/model/record_buffer.h"
#include "core/database/record_file.h"
#include "core/model/label_document.h"
#include "core/model/object_params.h"
#include "core/base/user_messages.h"

namespace tabulon {

namespace {

constexpr int kMaxDeclaredLength = 255;

std::string NameList(const std::vector<std::string>& names)
{
    std::string list;
    for (const auto& n : names) list += (list.empty() ? "" : ", ") + Cp1252ToUtf8(n);
    return list;
}

// Sums over every entry, in 64 bits so that adding the 16-bit lengths cannot wrap.
uint64_t DataBytes(const TDbLayout& layout)
{
    uint64_t sum = 0;
    for (const auto& f : layout.Fields) sum += f.Length;
    return sum;
}

} // namespace

TFieldDefinition DefineFieldsFromLayout(UserMessages& ui, TLabelDocument& d)
{
    TFieldDefinition result;
    if (!LoadDbLayout(ui, d.WorkFieldLayoutName, d.WorkRecordName, d.DbLayout)) return result;
    result.Ok = true;

    TDbLayout defined = d.DbLayout;
    std::vector<TFieldBinding> fresh;
    std::vector<std::string> freshNames;
    std::vector<std::string> pastBuffer;
    int j = -1;
    for (size_t i = 0; i < d.Objects.Count() && j < TDbLayout::kMaxFields - 1; ++i) {
        const TLabelObject& object = d.Objects.At(i);
        if (object.Kind() != okDBField) continue;
        ++j;
        TDbFieldDef& entry = defined.Fields[j];
        // Length 0 marks an entry as undefined. A stored entry is bound even when an earlier
        // object was left out.
        if (entry.Length != 0) {
            result.Bindings.push_back({i, j, entry.Length});
            continue;
        }
        const TDbFieldParams params = ReadDbFieldParams(object.Data);
        const std::string name = params.Name.Text();
        // The dialog keeps the length within 1..255; a layout file may hold anything.
        const int declared = std::clamp(ParseIntText(params.Length.Text()), 0, kMaxDeclaredLength);
        // The added byte is for the terminator: "30" gives 31, and a length of 0 still gives 1, so
        // a defined entry never looks undefined.
        const uint16_t length = static_cast<uint16_t>(declared + 1);
        uint64_t offset = 0;
        for (int k = 0; k < j; ++k) offset += defined.Fields[k].Length;
        // After five fields of 256 bytes a sixth would end at 1536, past the 1501 data bytes. A
        // left-out entry adds nothing to later offsets, so without the first test a shorter field
        // after it could still get in.
        if (!pastBuffer.empty() || offset + length > kRecordDataSize) {
            pastBuffer.push_back(name);
            continue;
        }
        entry.Length = length;
        entry.SetName(name);
        defined.FieldCount += 1;
        fresh.push_back({i, j, length});
        freshNames.push_back(name);
    }

    if (!pastBuffer.empty()) {
        ui.ConsoleLine(Fill(Tr("Messages", "Database fields left out, the record buffer is full: %1"), {NameList(pastBuffer)}));
    }
    if (fresh.empty()) return result;
    // Returning here keeps the field layout as loaded and only the stored bindings; Ok stays true.
    if (RegularFileSize(d.WorkRecordName).value_or(0) > 0) {
        ui.ConsoleLine(Fill(Tr("Messages", "%1: the record file holds records; database fields not defined: %2"),
                            {d.WorkRecordName, NameList(freshNames)}));
        return result;
    }

    defined.RecordLength = static_cast<uint16_t>(kRecordNumberSize + DataBytes(defined));
    defined.FileBytes = 0;
    defined.RecordCount = 0;
    d.DbLayout = defined;
    result.DefinedAnew = static_cast<int>(fresh.size());
    result.Bindings.insert(result.Bindings.end(), fresh.begin(), fresh.end());
    // The stored bindings come first and the fresh ones after them, so the two runs are sorted
    // back into object order.
    std::sort(result.Bindings.begin(), result.Bindings.end(),
              [](const TFieldBinding& a, const TFieldBinding& b) {
                  return a.ObjectIndex < b.ObjectIndex;
              });
    // The record file is replaced only once the field layout is saved; Ok is false when either
    // step fails.
    result.Ok = SaveDbLayout(d.WorkFieldLayoutName, d.DbLayout) &&
                CreateEmptyRecordFile(d.WorkRecordName);
    return result;
}

} // namespace tabulon
