#pragma once
// How many pages a print job has and which record each page starts with. Pages after the
// first continue where the one before ended, also when the first page starts at a later
// label; with the filter on, pages hold the matching records one after another.
#include <cstdint>

namespace tabulon {

class RecordSource;
struct TProgramState;

// The records the labels take: the matching ones while the document's filter is on, else
// all of them. With the filter on this reads every record once.
int32_t LabelRecordCount(const TProgramState& state, RecordSource& records);

// Pages for the labels from the start label on: (labels + start - 1) / cells rounded up,
// at least 1.
int32_t CountPages(const TProgramState& state, RecordSource& records, int32_t startLabel);

// The record index before the first label of page (1-based): -1 for page 1; else the label
// number of the last label of page - 1, counting on past the last record. With the filter
// on, the index of the last match page - 1 showed, or RecordCount when they ran out.
int32_t RecordBeforePage(const TProgramState& state, RecordSource& records, int32_t page,
                         int32_t startLabel);

} // namespace tabulon
