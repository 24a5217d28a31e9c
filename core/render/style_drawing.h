#pragma once
// Turning a style record into the pen and brush of one drawing step, and the scale that
// takes pen widths and font sizes (pixels at 100 % on the screen) to a surface.
#include "core/model/label_document.h"
#include "core/surface/surface.h"

namespace tabulon {

// Drawing modes: the database window's picture, the design canvas, print and preview.
enum DrawMode : int { kModeDatabase = 1, kModeCanvas = 2, kModePrint = 3 };

// Viewport width over the page's pixel width; the canvas multiplies by Zoom as well.
double DeviceScale(const TLabelDocument& document, int mode);

struct PenBrush {
    Pen pen;
    Brush brush;
};

// What selecting the style leaves on the surface beyond its pen and brush: a hatched fill's
// background colour and mode, which stay for what is drawn next.
void SelectStyleBackground(Surface& surface, const TObjectStyle& style);

// Selects the style's brush, then its pen, into the surface and returns them.
PenBrush SelectStylePenBrush(Surface& surface, const TObjectStyle& style,
                             const TLabelDocument& document, int mode);
// Back to the stock black pen and hollow brush.
void RestorePenBrush(Surface& surface, const PenBrush& used);

} // namespace tabulon
