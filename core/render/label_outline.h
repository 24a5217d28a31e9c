#pragma once
// The label of the active stock as a white rounded rectangle at the page's top-left corner,
// under the objects.
#include <cstdint>

#include "core/model/label_document.h"
#include "core/surface/surface.h"
#include "core/stock/label_stock.h"

namespace tabulon {

// Only while the document's ShowLabelOutline is set. (dx, dy) shifts the whole outline; the
// canvas passes 0, 0, the database window draws a shadow with it.
void DrawLabelOutline(Surface& surface, const TLabelDocument& document, const TLabelSpec& stock,
                      int32_t dx, int32_t dy);

} // namespace tabulon
