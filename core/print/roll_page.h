#pragma once
// The page of a roll: when the active stock is continuous, every page of a job is one label
// and the gap after it, whatever paper the printer had.

namespace tabulon {

struct TProgramState;

// Makes the page the roll's label page (PageWidth, PageHeight and the layout's page view)
// when the active stock is continuous; true then. A sheet stock leaves everything as it is.
bool ApplyRollPage(TProgramState& state);

} // namespace tabulon
