#pragma once
// How the palette's lists show their entries: each entry is drawn as what it stands for (a
// colour swatch, a hatch sample, a bar of the line width, a line of the line style), and the
// background-mode buttons read and write the style.
#include <cstdint>

#include "core/base/colour.h"
#include "core/base/rect.h"
#include "core/design/dialog_forms.h"
#include "core/model/object_style.h"
#include "core/surface/surface.h"

namespace tabulon {

// Draws the entry of `list` holding `value` into r. The width and style samples are drawn in
// penColor, the line colour chosen at that moment. A marked entry (selected or focused) gets
// a focus frame inside it.
void DrawPaletteEntry(Surface& s, TPaletteListId list, uint32_t value, const IntRect& r, TColorRef penColor,
                      bool marked);

// "&Opaque" is checked when the style's mode is opaque, "&Transparent" otherwise.
bool PaletteOpaqueChecked(const TObjectStyle& style);
// A click on "&Opaque" or "&Transparent" goes into the style at once.
void StorePaletteBackMode(TObjectStyle& style, bool opaque);

} // namespace tabulon
