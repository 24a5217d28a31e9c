#pragma once
// A fingerprint of what the layout prints: its objects (records and data blocks) in order and
// its styles, leaving out what only the design window uses (the selection, the undo marks)
// and what drawing measures (the top and right edges of texts and serial numbers).
// Two layouts with the same fingerprint print alike; the design window compares it before
// and after each gesture and command to tell the other views that the layout changed,
// whichever tool or dialog changed it.
#include <cstdint>

namespace tabulon {

class TLabelDocument;

uint64_t LayoutFingerprint(const TLabelDocument& document);

} // namespace tabulon
