#pragma once
// Runs of pixels painted straight into an image, where painting them would only copy a
// colour: Qt's work for each rectangle costs more than the few pixels of a row of a bar or
// an outline. The runs must lie within the image.
#include <optional>
#include <span>

#include <QImage>
#include <QRect>

#include "core/surface/surface.h"

namespace tabulon {

// The formats whose pixels are 32-bit words that an opaque colour is written to as it is.
bool TakesRunsDirectly(const QImage& image);

void FillImageRuns(QImage& image, std::span<const QRect> runs, QRgb colour);
// Hatch lines on the 8-pixel grid laid from origin in line, between them gap or nothing.
void HatchImageRuns(QImage& image, std::span<const QRect> runs, HatchPattern pattern, QRgb line,
                    std::optional<QRgb> gap, QPoint origin = {});

} // namespace tabulon
