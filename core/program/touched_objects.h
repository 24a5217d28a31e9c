#pragma once
// The objects an edit changed, as they were before it, when it changed only a few of them in
// place (an object dragged, a frame resized): a view that keeps its picture paints only where
// they put ink before and after, in its own mapping.
#include <cstddef>
#include <optional>
#include <vector>

#include "core/base/rect.h"
#include "core/model/label_document.h"
#include "core/render/render_context.h"
#include "core/surface/surface.h"

namespace tabulon {

struct TTouchedObjects {
    // Indices in the object list, whose order the edit kept, and the objects there before it.
    std::vector<size_t> Indices;
    std::vector<TLabelObject> Before;
};

// More objects than this are painted with the whole picture: their area would be most of
// it, and measuring them would cost what drawing them does.
inline constexpr size_t kMaxTouchedObjects = 64;

// Copies of the selected objects; none when more are selected than kMaxTouchedObjects.
std::optional<TTouchedObjects> CopySelectedObjects(const TLabelDocument& d);

// The device pixels (right and bottom edges excluded) the objects put ink into, drawn in mode
// as they were and as they are now, on measure's picture and mapping (measure gives the fonts'
// sizes and is left as it was); none when that cannot be told. Nothing drawn gives an empty box.
std::optional<IntRect> TouchedInk(Surface& measure, TLabelDocument& d, const TTouchedObjects& touched, int mode,
                                  const TRenderContext& context);

// The box around both, when both are known; an empty box adds nothing.
std::optional<IntRect> UniteAreas(const std::optional<IntRect>& a, const std::optional<IntRect>& b);

// The part of area within bounds; an empty box when they do not meet.
IntRect AreaWithin(const IntRect& area, const IntRect& bounds);

} // namespace tabulon
