#pragma once
// The layout file (".LOF"): the 202-byte settings header, the style records, the object
// records and the objects' data blocks, back to back.
#include <cstdint>
#include <vector>

#include "core/drawing/label_document.h"
#include "core/drawing/layout_settings.h"

namespace tabulon {

// The bytes of a layout file for the document. The header is settings with the counts and
// the document's view window filled in (and is updated in place, as saving does).
std::vector<uint8_t> SerializeLayout(LayoutSettings& settings, const TLabelDocument& document);

} // namespace tabulon
