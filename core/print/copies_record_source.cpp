/*
 * Turns records into labels by repeating each one as often as its copies field asks. The
 * constructor reads the records once and builds two parallel tables: the first label of each
 * record that has any, and that record's index. RecordOf and Read look a label up in them by
 * binary search. Read still fetches the record from the wrapped source, which must therefore
 * outlive this object.
 */
#include "core/print/copies_record_source.h"

#include <algorithm>

#include "core/base/translation.h"
#include "core/database/field_access.h"
#include "core/print/page_cells.h"

namespace tabulon {

namespace {

// Far enough below the largest index that a page's labels still count on without
// overflowing, as the page count keeps them.
constexpr int64_t kMaxLabels = INT32_MAX - int64_t(kMaxPageCells);

bool Blank(char c) { return c == ' ' || c == '\t'; }

} // namespace

std::optional<int32_t> CopiesOfText(std::string_view text)
{
    while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
    if (text.empty()) return 0;
    int64_t n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
        // Checked after each digit, so n never passes 99,999 and a long run of digits cannot
        // overflow it.
        if (n > kMaxCopiesARecord) return std::nullopt;
    }
    return static_cast<int32_t>(n);
}

TCopiesRecordSource::TCopiesRecordSource(RecordSource& records, int field) : records_(records)
{
    TRecordBuffer buffer{};
    int64_t labels = 0;
    const int32_t total = records.RecordCount();
    for (int32_t i = 0; i < total && labels < kMaxLabels; ++i) {
        int32_t at = i;
        if (!records.Read(buffer, at, +1, false, {})) break;
        const std::string value = GetFieldText(buffer, field, records.Layout());
        const std::optional<int32_t> copies = CopiesOfText(value);
        if (!copies) {
            skipped_.push_back({i, value});
            continue;
        }
        // Records without copies stay out of both tables, which keeps firstLabel_ strictly rising:
        // copies 2, 0, 3 give firstLabel_ {0, 2}, record_ {0, 2} and 5 labels.
        if (*copies == 0) continue;
        firstLabel_.push_back(labels);
        record_.push_back(i);
        labels = std::min(labels + *copies, kMaxLabels);
    }
    labels_ = static_cast<int32_t>(labels);
}

int32_t TCopiesRecordSource::RecordOf(int32_t index) const
{
    if (index < 0 || index >= labels_) return -1;
    // Finds the first entry above index and steps back one. firstLabel_[0] is 0 and index is not
    // negative, so there is an entry to step back to; with firstLabel_ {0, 2}, label 3 gives
    // record_[1].
    const auto it = std::upper_bound(firstLabel_.begin(), firstLabel_.end(), int64_t(index));
    return record_[size_t(it - firstLabel_.begin()) - 1];
}

bool TCopiesRecordSource::Read(TRecordBuffer& buffer, int32_t& index, int step, bool filterOn,
                               const RecordFilter& matches)
{
    while (index >= 0 && index < labels_) {
        const auto it = std::upper_bound(firstLabel_.begin(), firstLabel_.end(), int64_t(index));
        const size_t k = size_t(it - firstLabel_.begin()) - 1;
        int32_t record = record_[k];
        if (!records_.Read(buffer, record, +1, false, {})) return false;
        if (!filterOn || !matches || step == 0 || matches(Layout(), buffer)) return true;
        // A record that does not match has none of its labels shown.
        if (step >= 0) {
            index = k + 1 < firstLabel_.size() ? static_cast<int32_t>(firstLabel_[k + 1]) : labels_;
        } else {
            index = static_cast<int32_t>(firstLabel_[k]) - 1;
        }
    }
    // Running off either end is no failure: the caller gets a zeroed buffer, true, and an index
    // outside the labels.
    buffer.fill(0);
    return true;
}

std::string SkippedRecordsText(const std::vector<TSkippedRecord>& skipped)
{
    std::string text;
    for (const TSkippedRecord& s : skipped) {
        if (!text.empty()) text += ", ";
        text += Fill(Tr("Messages", "record %1 (copies \"%2\")"), {std::to_string(s.Record), s.Value});
    }
    return text;
}

} // namespace tabulon
