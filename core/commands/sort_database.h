#pragma once
// Sort (command 1861): the "DBSORT" dialog chooses up to five key fields and the
// direction, and the record file is sorted on them.
namespace tabulon {

struct TProgramState;

// Does nothing when the reloaded field layout has no fields. Otherwise the filter goes off
// first, and whether sorted or cancelled, record 0 becomes the current record and is shown.
void SortDatabase(TProgramState& state);

} // namespace tabulon
