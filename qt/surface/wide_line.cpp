#include "qt/surface/wide_line.h"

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

} // namespace

void WideLineRuns(IntPoint from, IntPoint to, int width, const QRect& bounds, std::vector<QRect>& rows)
{
    if (bounds.isEmpty() || width <= 0) return;
    const double r = width / 2.0;
    // Qt's round caps are curves flattened a little inside their circle; a radius that much
    // smaller gives its pixels but for a few on the edge.
    const double capRadius = r - 0.05;
    const double ax = from.x + 0.5, ay = from.y + 0.5, bx = to.x + 0.5, by = to.y + 0.5;
    const double dx = bx - ax, dy = by - ay;
    const double length = std::hypot(dx, dy);
    const int top = Clamped(std::floor(std::min(ay, by) - r - 1), bounds.top(), bounds.bottom() + 1);
    const int bottom = Clamped(std::ceil(std::max(ay, by) + r), bounds.top() - 1, bounds.bottom());
    const size_t firstRow = rows.size();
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
        if (span.Empty()) continue;
        const int first = Clamped(std::floor(span.left - 0.5) + 1, bounds.left(), bounds.right() + 1);
        const int last = Clamped(std::floor(span.right - 0.5), bounds.left() - 1, bounds.right());
        if (first > last) continue;
        // Rows alike make one rectangle: a horizontal or vertical line is one or two.
        if (rows.size() > firstRow) {
            QRect& previous = rows.back();
            if (previous.left() == first && previous.right() == last && previous.bottom() == y - 1) {
                previous.setBottom(y);
                continue;
            }
        }
        rows.emplace_back(QPoint(first, y), QPoint(last, y));
    }
}

} // namespace tabulon
