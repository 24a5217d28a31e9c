#pragma once
// The pixels of a shape on a raster image as runs, one rectangle a row (rows alike merged
// into one): those whose middles lie in the shape, as Qt fills an outline. Working the rows
// out directly costs a fraction of what stroking an outline and filling it costs, for the
// short segments curves are made of and for the rounded outlines of labels alike.
#include <vector>

#include <QRect>

#include "core/base/rect.h"

namespace tabulon {

// A line of a wide pen with round ends: within half the pen width of the segment between
// the middles of the end pixels.
void WideLineRuns(IntPoint from, IntPoint to, int width, const QRect& bounds, std::vector<QRect>& runs);

// A rectangle with quarter ellipses of radii rx, ry for corners (an ellipse when they are
// half its sides), in pixel coordinates: a pixel's middle is half a pixel from its edges.
struct RoundedBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    double rx = 0, ry = 0;
};

// The pixels of box within bounds.
void RoundedBoxRuns(const RoundedBox& box, const QRect& bounds, std::vector<QRect>& runs);

// The outline of a pen of the width drawn along line, as a stroke with mitred joins covers
// it: its pixels left and right of what it encloses (all left in a row that misses that), and
// the enclosed pixels; within bounds.
void RoundedOutlineRuns(const RoundedBox& line, double width, const QRect& bounds, std::vector<QRect>& left,
                        std::vector<QRect>& right, std::vector<QRect>& inside);

} // namespace tabulon
