/*
 * Scans a record file for records that meet the locate criteria, and runs the Locate dialog around
 * that scan. LocateRecords loads the field layout, turns the dialog's answers into the criteria
 * and the filter switch in the program state, then has CountLocateMatches read the file in blocks.
 * The count becomes the message, and the first match becomes the current record.
 */
#include "core/commands/locate_records.h"

#include <algorithm>
#include <span>
#include <vector>

#include "core/base/translation.h"
#include "core/database/locate_fields.h"
#include "core/commands/record_store.h"
#include "core/program/program_state.h"
#include "core/ui/ui_services.h"

namespace tabulon {

namespace {

constexpr size_t kReadBlockBytes = size_t{1} << 16;

} // namespace

// Opened stays false when the file cannot be opened, which a bare Count of 0 would not tell. First
// means something only when Count is above 0.
TLocateCount CountLocateMatches(const std::string& recordName, const TDbLayout& layout,
                                const TLocateCriteria& criteria, FileSystem& files)
{
    TLocateCount result;
    const auto f = files.OpenForReading(recordName);
    if (!f) return result;
    result.Opened = true;

    const size_t length = layout.RecordLength;
    const int64_t fileBytes = layout.FileBytes;
    if (length > 0 && fileBytes > 0) {
        const TLocateMatcher matcher(criteria, layout);
        // At least one record per block: a record longer than 65536 bytes would divide to 0, and
        // the loop would then read nothing and never advance.
        const size_t perBlock = std::max<size_t>(1, kReadBlockBytes / length);
        std::vector<uint8_t> block(perBlock * length);
        int64_t index = 0;
        while (index * int64_t(length) < fileBytes) {
            const int64_t left = (fileBytes - index * int64_t(length) + int64_t(length) - 1) /
                                 int64_t(length);
            const size_t want = static_cast<size_t>(std::min<int64_t>(left, int64_t(perBlock)));
            const size_t got = f->Read(block.data(), want * length);
            // A record cut by the end of the file still counts: with length 100 and 250 bytes
            // read, records is 3 and bytes 250 to 299 are zeroed, so nothing from the previous
            // block is matched.
            const size_t records = (got + length - 1) / length;
            std::fill(block.begin() + static_cast<std::ptrdiff_t>(got),
                      block.begin() + static_cast<std::ptrdiff_t>(records * length), uint8_t{0});
            for (size_t r = 0; r < records; ++r, ++index) {
                if (!matcher.Matches(std::span<const uint8_t>(block.data() + r * length, length)))
                    continue;
                if (result.Count == 0) result.First = static_cast<int32_t>(index);
                ++result.Count;
            }
            // After a short read index may already have counted a partial record, so further reads
            // would not line up with it.
            if (got < want * length) break;
        }
    }
    return result;
}

std::string LocateCountText(int32_t count)
{
    if (count <= 0) return Tr("Messages", "No matching record found");
    return Fill(Tr("Messages", count > 1 ? TR_NOOP("Messages", "%1 records found") : TR_NOOP("Messages", "%1 record found")),
                {std::to_string(count)});
}

void LocateRecords(TProgramState& state)
{
    TLabelDatabase database(state);
    TLabelDocument& d = state.Document;
    database.LoadDbLayout();
    if (d.DbLayout.FieldCount <= 0) return;

    TLocateForm form = state.Dialogs.LocateForm;
    // The dialog edits a copy, so cancelling leaves the stored form, criteria and filter as they
    // were.
    if (!state.Ui.EditLocate(form, DbFieldNames(d.DbLayout))) return;
    form.LocateText.SetText(form.LocateText.Text().substr(0, TLocateForm::kMaxTextLength));
    state.Dialogs.LocateForm = form;
    // LocateField counts from 1: list index 0 gives 1. An index outside the list falls back to the
    // name in FieldChoice.
    state.LocateCriteria.LocateField = form.FieldIndex >= 0 && form.FieldIndex < d.DbLayout.FieldCount
                                           ? form.FieldIndex + 1
                                           : FieldIndexByName(d.DbLayout, form.FieldChoice);
    state.LocateCriteria.Op = LocateOpFromChoice(form.OperatorChoice);
    state.LocateCriteria.LocateText = form.LocateText.Text();
    d.FilterOn = form.FilterChoice == 1 ? 1 : 0;
    state.NoteChange(kChangedFilter);

    const TLocateCount found = CountLocateMatches(d.WorkRecordName, d.DbLayout, state.LocateCriteria, *state.Files);
    const std::string text = LocateCountText(found.Count);
    // Without a match the current record stays, though the new criteria and filter are already
    // set.
    if (found.Count > 0) {
        d.CurrentRecord = found.First;
        state.ShowRecord(0);
    }
    state.SetStatusText(text);
    state.Ui.MessageBox(text, d.WorkRecordName);
}

} // namespace tabulon
