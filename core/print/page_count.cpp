#include "core/print/page_count.h"

#include <algorithm>

#include "core/print/page_cells.h"
#include "core/print/record_source.h"
#include "core/program/program_state.h"

namespace tabulon {

namespace {

// Far enough below the largest index that a page's labels still count on without
// overflowing.
constexpr int32_t kMaxLabelsAPage = kMaxPageCells;

// Whether labels take only matching records. Duplicate labels all show the current record,
// and their pages follow the record count as they do without the filter.
bool Filtering(const TProgramState& state)
{
    const TLabelDocument& d = state.Document;
    return d.FilterOn && !d.DuplicateMode && state.MatchesLocate;
}

// The index of the wanted-th (1-based) matching record. When there are fewer, the label
// after the last match ran past the records (its number is RecordCount) and the labels
// after it count on from there. A buffer of its own, so the current record stays as it is.
int32_t FindMatch(const TProgramState& state, RecordSource& records, int64_t wanted)
{
    const int32_t total = records.RecordCount();
    TRecordBuffer buffer{};
    int64_t seen = 0;
    for (int32_t i = 0; i < total; ++i) {
        if (!records.Read(buffer, i, +1, true, state.MatchesLocate)) return total;
        if (i >= total) break;
        if (++seen == wanted) return i;
    }
    const int64_t last = INT32_MAX - int64_t(kMaxLabelsAPage);
    return static_cast<int32_t>(std::min<int64_t>(total + (wanted - seen - 1), last));
}

int32_t CountMatches(const TProgramState& state, RecordSource& records)
{
    const int32_t total = records.RecordCount();
    TRecordBuffer buffer{};
    int32_t seen = 0;
    for (int32_t i = 0; i < total; ++i) {
        if (!records.Read(buffer, i, +1, true, state.MatchesLocate)) return seen;
        if (i >= total) break;
        ++seen;
    }
    return seen;
}

} // namespace

int32_t LabelRecordCount(const TProgramState& state, RecordSource& records)
{
    if (Filtering(state)) return CountMatches(state, records);
    return std::max(records.RecordCount(), 0);
}

int32_t CountPages(const TProgramState& state, RecordSource& records, int32_t startLabel)
{
    const TPageCells cells = PageCellsOf(state.ActiveStock);
    const int64_t labels = LabelRecordCount(state, records);
    if (labels <= 0) return 1;
    const int64_t used = labels + FirstUsedCell(startLabel, cells) - 1;
    const int64_t pages = (used + cells.Count() - 1) / cells.Count();
    return static_cast<int32_t>(std::min<int64_t>(pages, INT32_MAX));
}

int32_t RecordBeforePage(const TProgramState& state, RecordSource& records, int32_t page,
                         int32_t startLabel)
{
    if (page <= 1) return -1;
    const TPageCells cells = PageCellsOf(state.ActiveStock);
    const int64_t shown =
        int64_t(page - 1) * cells.Count() - (FirstUsedCell(startLabel, cells) - 1);
    if (Filtering(state)) return FindMatch(state, records, shown);
    const int64_t last = INT32_MAX - int64_t(kMaxLabelsAPage);
    return static_cast<int32_t>(std::min<int64_t>(shown - 1, last));
}

} // namespace tabulon
