/*
 * Maps each raster operation either to the composition mode that performs it or to the one colour
 * it leaves on white paper. The second function works the operation out with every destination bit
 * set, so its result depends on the pen colour alone.
 */
#include "qt/surface/raster_ops.h"

namespace tabulon {

QPainter::CompositionMode CompositionModeFor(RasterOp op)
{
    using M = QPainter::CompositionMode;
    switch (op) {
    case RasterOp::Black: return M::RasterOp_ClearDestination;
    case RasterOp::NotMergePen: return M::RasterOp_NotSourceAndNotDestination;
    case RasterOp::MaskNotPen: return M::RasterOp_NotSourceAndDestination;
    case RasterOp::NotCopyPen: return M::RasterOp_NotSource;
    case RasterOp::MaskPenNot: return M::RasterOp_SourceAndNotDestination;
    case RasterOp::Not: return M::RasterOp_NotDestination;
    case RasterOp::XorPen: return M::RasterOp_SourceXorDestination;
    case RasterOp::NotMaskPen: return M::RasterOp_NotSourceOrNotDestination;
    case RasterOp::MaskPen: return M::RasterOp_SourceAndDestination;
    case RasterOp::NotXorPen: return M::RasterOp_NotSourceXorDestination;
    case RasterOp::Nop: return M::CompositionMode_Destination;
    case RasterOp::MergeNotPen: return M::RasterOp_NotSourceOrDestination;
    case RasterOp::CopyPen: return M::CompositionMode_SourceOver;
    case RasterOp::MergePenNot: return M::RasterOp_SourceOrNotDestination;
    case RasterOp::MergePen: return M::RasterOp_SourceOrDestination;
    case RasterOp::White: return M::RasterOp_SetDestination;
    }
    return M::CompositionMode_SourceOver;
}

std::optional<QColor> PaperColourFor(RasterOp op, const QColor& color)
{
    // The pen with each bit flipped, which is what XOR with white gives: (200, 0, 50) becomes (55,
    // 255, 205).
    const QColor inverse(255 - color.red(), 255 - color.green(), 255 - color.blue());
    switch (op) {
    case RasterOp::Black:
    case RasterOp::NotMergePen:
    case RasterOp::MaskPenNot:
    // These four and the destination's inverse, or clear all bits; on white that inverse is zero.
    case RasterOp::Not: return QColor(0, 0, 0);
    case RasterOp::MaskNotPen:
    case RasterOp::NotCopyPen:
    case RasterOp::XorPen:
    case RasterOp::NotMaskPen: return inverse;
    case RasterOp::MaskPen:
    case RasterOp::NotXorPen:
    case RasterOp::CopyPen:
    case RasterOp::MergePenNot: return color;
    // Unlike the operations below, this one still paints, and so covers what was drawn there
    // before.
    case RasterOp::White: return QColor(255, 255, 255);
    case RasterOp::Nop:
    case RasterOp::MergeNotPen:
    // OR with white stays white, whatever the pen.
    case RasterOp::MergePen: return std::nullopt;
    }
    return color;
}

} // namespace tabulon
