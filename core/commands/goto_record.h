#pragma once
// Goto Record # (command 1862): the "DBGOTO" dialog asks for a 1-based record number.
namespace tabulon {

struct TProgramState;

// A number up to RecordCount becomes the current record, shown as it is even with the
// filter on; a number below 1, or a text that is not a number, gives an empty form; a
// larger number is refused with a warning and the current record stays.
void GotoRecord(TProgramState& state);

} // namespace tabulon
