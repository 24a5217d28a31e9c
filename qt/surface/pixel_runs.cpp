#include "qt/surface/pixel_runs.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tabulon {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Rows are looked at just above their middles, and a run takes the pixels whose middles lie
// in (left, right]: a middle on the bottom or right edge is in, one on the top or left edge
// out, the way Qt fills an outline.
constexpr double kJustAbove = 1.0 / (1 << 20);

struct Span {
    double left = kInfinity, right = -kInfinity;
    bool Empty() const { return left > right; }
    void Unite(double l, double r)
    {
        left = std::min(left, l);
        right = std::max(right, r);
    }
};

// Narrows span to the x where k·x + c lies in [low, high].
void Narrow(Span& span, double k, double c, double low, double high)
{
    if (k == 0) {
        if (c < low || c > high) span = Span{};
        return;
    }
    double a = (low - c) / k, b = (high - c) / k;
    if (a > b) std::swap(a, b);
    span.left = std::max(span.left, a);
    span.right = std::min(span.right, b);
}

int Clamped(double v, int low, int high)
{
    return static_cast<int>(std::clamp(v, double(low), double(high)));
}

// The run of row y with the pixels whose middles lie in (left, right], within bounds; a row
// like the one before lengthens its rectangle. from is where this shape's runs begin.
void AddRun(std::vector<QRect>& runs, size_t from, double left, double right, int y, const QRect& bounds)
{
    if (!(left < right)) return;
    const int first = Clamped(std::floor(left - 0.5) + 1, bounds.left(), bounds.right() + 1);
    const int last = Clamped(std::floor(right - 0.5), bounds.left() - 1, bounds.right());
    if (first > last) return;
    if (runs.size() > from) {
        QRect& previous = runs.back();
        if (previous.left() == first && previous.right() == last && previous.bottom() == y - 1) {
            previous.setBottom(y);
            return;
        }
    }
    runs.emplace_back(QPoint(first, y), QPoint(last, y));
}

// The rows that may hold pixels of what lies between top and bottom.
std::pair<int, int> Rows(double top, double bottom, const QRect& bounds)
{
    return {Clamped(std::floor(top - 1), bounds.top(), bounds.bottom() + 1),
            Clamped(std::ceil(bottom + 1), bounds.top() - 1, bounds.bottom())};
}

// Half the width of ellipse (a, b) moved out by offset (in when negative) at height v above
// or below its middle. The band a pen draws along an ellipse is taken as lying between the
// ellipses with both radii a pen's half width longer and shorter: the same for circles, and
// for label frames within a tenth of a pixel of the band's true edges.
double OffsetHalfWidth(double a, double b, double offset, double v)
{
    const double t = std::min(1.0, v / (b + offset));
    return std::max(0.0, (a + offset) * std::sqrt(1 - t * t));
}

// Where row middle y crosses box moved out by offset (in when negative).
Span OffsetSpan(const RoundedBox& box, double offset, double y)
{
    if (box.rx + std::min(offset, 0.0) <= 0 || box.ry + std::min(offset, 0.0) <= 0) {
        // Square corners stay square, as mitred outlines have them, and corners rounder than
        // the band turn square inside it.
        if (y < box.top - offset || y > box.bottom + offset) return {};
        return {box.left - offset, box.right + offset};
    }
    const double upper = box.top + box.ry, lower = box.bottom - box.ry;  // the corners' middles
    const double v = y < upper ? upper - y : y > lower ? y - lower : 0;
    if (v > box.ry + offset) return {};
    const double half = OffsetHalfWidth(box.rx, box.ry, offset, v);
    return {box.left + box.rx - half, box.right - box.rx + half};
}

} // namespace

void WideLineRuns(IntPoint from, IntPoint to, int width, const QRect& bounds, std::vector<QRect>& runs)
{
    if (bounds.isEmpty() || width <= 0) return;
    const double r = width / 2.0;
    // Qt's round caps are curves flattened a little inside their circle; a radius that much
    // smaller gives its pixels but for a few on the edge.
    const double capRadius = r - 0.05;
    const double ax = from.x + 0.5, ay = from.y + 0.5, bx = to.x + 0.5, by = to.y + 0.5;
    const double dx = bx - ax, dy = by - ay;
    const double length = std::hypot(dx, dy);
    const auto [top, bottom] = Rows(std::min(ay, by) - r, std::max(ay, by) + r, bounds);
    const size_t firstRun = runs.size();
    for (int y = top; y <= bottom; ++y) {
        const double yc = y + 0.5 - kJustAbove;
        Span span;
        for (const auto& [cx, cy] : {std::pair{ax, ay}, std::pair{bx, by}}) {
            const double h = yc - cy;
            if (std::abs(h) > capRadius) continue;
            const double half = std::sqrt(capRadius * capRadius - h * h);
            span.Unite(cx - half, cx + half);
        }
        if (length > 0) {
            // Along the segment and at most r across it.
            Span body{-kInfinity, kInfinity};
            Narrow(body, dx, (yc - ay) * dy - ax * dx, 0, length * length);
            Narrow(body, dy, -(yc - ay) * dx - ax * dy, -r * length, r * length);
            if (!body.Empty()) span.Unite(body.left, body.right);
        }
        if (!span.Empty()) AddRun(runs, firstRun, span.left, span.right, y, bounds);
    }
}

void RoundedBoxRuns(const RoundedBox& box, const QRect& bounds, std::vector<QRect>& runs)
{
    if (bounds.isEmpty()) return;
    const size_t from = runs.size();
    const auto [top, bottom] = Rows(box.top, box.bottom, bounds);
    for (int y = top; y <= bottom; ++y) {
        const Span span = OffsetSpan(box, 0, y + 0.5 - kJustAbove);
        if (!span.Empty()) AddRun(runs, from, span.left, span.right, y, bounds);
    }
}

void RoundedOutlineRuns(const RoundedBox& line, double width, const QRect& bounds, std::vector<QRect>& left,
                        std::vector<QRect>& right, std::vector<QRect>& inside)
{
    const double r = width / 2;
    if (bounds.isEmpty()) return;
    const size_t from = left.size(), rightFrom = right.size(), insideFrom = inside.size();
    const auto [top, bottom] = Rows(line.top - r, line.bottom + r, bounds);
    for (int y = top; y <= bottom; ++y) {
        const double middle = y + 0.5 - kJustAbove;
        const Span outer = OffsetSpan(line, r, middle);
        if (outer.Empty()) continue;
        Span gap = OffsetSpan(line, -r, middle);
        gap.left = std::max(gap.left, outer.left);
        gap.right = std::min(gap.right, outer.right);
        if (gap.Empty()) {
            AddRun(left, from, outer.left, outer.right, y, bounds);
            continue;
        }
        AddRun(left, from, outer.left, gap.left, y, bounds);
        AddRun(right, rightFrom, gap.right, outer.right, y, bounds);
        AddRun(inside, insideFrom, gap.left, gap.right, y, bounds);
    }
}

} // namespace tabulon
