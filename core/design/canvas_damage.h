#pragma once
// What an edit of a few objects changes on the canvas: where their ink lies, measured by
// drawing them as the canvas draws them, so that only that area is painted again.
#include <cstddef>
#include <optional>

#include "core/base/rect.h"
#include "core/design/design_context.h"

namespace tabulon {

// More selected objects than this are painted with the whole canvas: the area would be most
// of it, and measuring them would cost what painting them does.
inline constexpr size_t kMaxDamagedObjects = 64;

// The canvas pixels (right and bottom edges excluded) the selected objects put ink into as
// they are now, within the canvas; none when the canvas should rather be painted whole (no
// canvas, too many selected, ink that cannot be told). Nothing selected gives an empty box.
std::optional<IntRect> SelectionInk(TDesignContext& context);

// The box around both, when both are known.
std::optional<IntRect> UniteAreas(const std::optional<IntRect>& a, const std::optional<IntRect>& b);

} // namespace tabulon
