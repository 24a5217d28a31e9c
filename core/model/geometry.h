#pragma once
// Geometry of the drawing objects: normalised bounding boxes, hit tests, and the moves,
// resizes, flips and scales the tools and editing commands apply to the selection.
//
// Object coordinates are world units; the drag frames of a move or resize are canvas pixels
// (converted with the view mapping), and every coordinate these operations produce is a whole
// number of world units: offsets are rounded before they are added to a whole-number anchor.
#include <cstdint>

#include "core/base/rect.h"
#include "core/model/label_object.h"

namespace tabulon {

class TLabelDocument;

// Handles of the selection frame; 0..7 resize, 8 moves the whole frame, 9 is no handle.
enum FrameHandle : int {
    kHandleTopLeft = 0,
    kHandleTop = 1,
    kHandleTopRight = 2,
    kHandleLeft = 3,
    kHandleRight = 4,
    kHandleBottomLeft = 5,
    kHandleBottom = 6,
    kHandleBottomRight = 7,
    kHandleMove = 8,
    kHandleNone = 9,
};

// Puts x1 <= x2 and y1 <= y2 by exchanging the ends of an axis that is the wrong way round.
void NormalizeBounds(TLabelObject& object);

// Empty means a single point: x1 = x2 and y1 = y2.
bool RectIsEmpty(const RealRect& r);

// round((a + b) / 2), halves to even.
int32_t Midpoint(double a, double b);

RealRect OrderedRect(TPoint2 corner1, TPoint2 corner2);
RealRect OrderedRect(const RealRect& r);

// Whether the point (world units) lies on or inside the object's box.
bool PointInBounds(const TLabelObject& object, double px, double py);

// Whether the object's box lies entirely inside the rectangle, edges included; either
// rectangle may have its corners in any order.
bool BoundsInside(const TLabelObject& object, double rx1, double ry1, double rx2, double ry2);

// The box a point-list object's points span: the smallest rectangle holding the points, or
// for an arc or parabola the 20 points of its drawn curve. All zero without points.
RealRect PointListBounds(const TLabelObject& object);

// Moves (handle 8) or resizes (handles 0..7) one object from oldFrame to newFrame, both in
// canvas pixels. Text-like objects only have their box changed. Other handles change nothing
// but the box's order.
void TransformObject(TLabelDocument& document, TLabelObject& object, int handle,
                     const RealRect& newFrame, const RealRect& oldFrame);

// Moves one object by whole world units: its box and, for point lists, its points.
void MoveObject(TLabelDocument& document, TLabelObject& object, double dx, double dy);

// TransformObject on every selected object, each recorded as modified in the undo ring; one
// undo step for all of them (closed even when nothing is selected).
void TransformSelected(TLabelDocument& document, const RealRect& oldFrame,
                       const RealRect& newFrame, int handle);

// Mirrors the selected objects about the centre of SelectionWorld, left-right when
// horizontal, else top-bottom. Nothing happens while SelectionWorld is empty. Not recorded
// for undo: flipping again restores every coordinate.
void FlipSelected(TLabelDocument& document, bool horizontal);

// Scales the selected objects by factor about the top-left corner of frame (canvas pixels).
// An axis whose scaled size would exceed 32767 pixels keeps its size.
void ScaleSelected(TLabelDocument& document, const RealRect& frame, double factor);

} // namespace tabulon
