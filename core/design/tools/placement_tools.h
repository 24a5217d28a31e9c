#pragma once
// The tools that place one item where the mouse was released, after asking for it: text,
// serial text, bar code, database field, clip art, and the fast address's block of seven
// database fields.
#include <array>
#include <memory>
#include <string>

#include "core/design/tools/design_tool.h"

namespace tabulon {

// The tool of index id (13, 18, 19, 20, 21 or 30).
std::unique_ptr<TDesignTool> MakePlacementTool(uint8_t id);

// The clip-art file dialog's filter, description and patterns as the dialog lists them.
std::string ClipArtFilter();

// One row of the fast address: the database field's name, length and size texts, and its
// box's offset from the press point at 100 %.
struct TFastAddressRow {
    const char* Name;
    const char* LengthText;
    const char* SizeText;
    int Length;
    int X;
    int Y;
};
const std::array<TFastAddressRow, 7>& FastAddressRows();

} // namespace tabulon
