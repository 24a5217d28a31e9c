/*
 * Sets a surface's raster mode, pen and brush for the design tools. A tool calls one of the Begin
 * functions, draws, and finishes with EndDrawing, which also undoes the hatch origin that
 * BeginStyleDrawing moves.
 */
#include "core/design/tools/feedback.h"

#include "core/model/view_mapping.h"
#include "core/render/style_drawing.h"

namespace tabulon {

void BeginNotFeedback(Surface& s)
{
    s.SetRop2(RasterOp::Not);
    s.SetPen(kBlackPen);
    s.SetBrush(kHollowBrush);
}

void BeginXorFeedback(Surface& s)
{
    s.SetRop2(RasterOp::XorPen);
    s.SetPen(kDottedPen);
    s.SetBrush(kHollowBrush);
}

void BeginNotDottedFeedback(Surface& s)
{
    s.SetRop2(RasterOp::Not);
    s.SetPen(kDottedPen);
    s.SetBrush(kHollowBrush);
}

void BeginStyleDrawing(Surface& s, const TDesignContext& c)
{
    s.SetRop2(RasterOp::CopyPen);
    // Hatches lie as they will once the shape is drawn with the layout.
    s.SetHatchOrigin(WorldToCanvasX(c.Doc, 0), WorldToCanvasY(c.Doc, 0));
    const PenBrush pb = SelectStylePenBrush(s, c.Doc.CurrentStyle, c.Doc, 2);
    // Comes after the style's pen and brush are selected, since it replaces that brush.
    if (c.Doc.CurrentStyle.FillColor == NoFill) s.SetBrush(kHollowBrush);
    (void)pb;
}

void EndDrawing(Surface& s)
{
    s.SetRop2(RasterOp::CopyPen);
    s.SetHatchOrigin(0, 0);
    s.SetPen(kBlackPen);
    s.SetBrush(kHollowBrush);
}

} // namespace tabulon
