#pragma once
// The six hatch patterns as 8 × 8 tiles. The tile is laid from the surface's hatch origin
// (the device origin unless set), so hatch lines sit on one 8-pixel grid however a shape is
// placed, and neighbouring shapes' hatching lines up.
#include <optional>

#include <QBrush>
#include <QColor>

class QPainter;
class QPainterPath;

#include "core/surface/surface.h"

namespace tabulon {

constexpr int kHatchCell = 8;

// True where a hatch line of the pattern passes through cell position (x, y), 0 ≤ x, y < 8.
bool HatchCovers(HatchPattern pattern, int x, int y);

// For raster images: a brush of the pattern's lines in lineColor; between the lines
// background, or nothing when there is none (transparent background mode).
QBrush MakeHatchBrush(HatchPattern pattern, const QColor& lineColor,
                      std::optional<QColor> background);

// Printed pages lay the grid out in pixels of a 300-dpi page, what printers printed when
// hatches were 8 pixels: a 1200-dpi PDF's cell is 32 of its pixels, 1/37.5 inch. An 8-pixel
// grid of the device itself would be a flat grey there.
constexpr double kHatchPageDpi = 300.0;

// For vector devices, where an image brush would be resampled: the pattern's lines as
// strokes over the pixels HatchCovers names, each hatch pixel scale device pixels square,
// the grid laid from origin (device pixels), clipped to area.
void PaintHatchLines(QPainter& painter, const QPainterPath& area, HatchPattern pattern,
                     const QColor& lineColor, double scale = 1.0, QPointF origin = {});

} // namespace tabulon
