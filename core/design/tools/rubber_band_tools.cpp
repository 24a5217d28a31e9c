/*
 * Drags a rectangle, rounded rectangle, ellipse or line across the canvas and, on release, turns
 * it into an object, a new zoom or a length message. One class serves all these tools, and a row
 * of the kKinds table tells it which shape to draw, how to constrain the end point and what to do
 * at the end. The band is drawn in NOT mode, so each stage removes it by drawing it again with
 * unchanged points. SquareEnd, HorizontalOrVerticalEnd and MeasureText hold the arithmetic apart
 * from the mouse handling.
 */
#include "core/design/tools/rubber_band_tools.h"

#include <cmath>
#include <cstdlib>

#include "core/base/translation.h"
#include "core/design/design_commands.h"
#include "core/design/design_view.h"
#include "core/design/tools/feedback.h"
#include "core/model/view_mapping.h"
#include "core/stock/stock_number.h"

namespace tabulon {

namespace {

enum class Shape { Rectangle, RoundRect, Ellipse, Line };
enum class Constraint { None, Square, HorizontalOrVertical };
enum class Outcome { Object, Zoom, Measure };

struct BandKind {
    uint8_t id;
    Shape shape;
    Constraint constraint;
    Outcome outcome;
};

// Each tool that drags a band, by its index (the kind of object it makes, if any).
constexpr BandKind kKinds[] = {
    {design::kToolZoomRect, Shape::Rectangle, Constraint::None, Outcome::Zoom},
    {design::kToolHVLine, Shape::Line, Constraint::HorizontalOrVertical, Outcome::Object},
    {design::kToolLine, Shape::Line, Constraint::None, Outcome::Object},
    {design::kToolMeasure, Shape::Line, Constraint::None, Outcome::Measure},
    {design::kToolSquare, Shape::Rectangle, Constraint::Square, Outcome::Object},
    {design::kToolRoundRect, Shape::RoundRect, Constraint::None, Outcome::Object},
    {design::kToolRectangle, Shape::Rectangle, Constraint::None, Outcome::Object},
    {design::kToolCircle, Shape::Ellipse, Constraint::Square, Outcome::Object},
    {design::kToolEllipse, Shape::Ellipse, Constraint::None, Outcome::Object},
};

int Sign(int32_t v) { return v >= 0 ? 1 : -1; }

// The start point a_ stays fixed during the drag, b_ is the end of the band now on the canvas, and
// shown_ tells whether there is a band to erase.
class TRubberBandTool : public TDesignTool {
public:
    explicit TRubberBandTool(const BandKind& kind) : TDesignTool(kind.id), kind_(kind) {}

    void Press(TDesignContext& c, IntPoint p) override
    {
        a_ = b_ = p;
        if (!c.Canvas) return;
        BeginBand(*c.Canvas);
        DrawShape(c, *c.Canvas);
        shown_ = true;
    }

    void Move(TDesignContext& c, IntPoint p) override
    {
        const IntPoint end = Constrained(p);
        if (c.Canvas) {
            BeginBand(*c.Canvas);
            // The old band must go while b_ still holds its end; after b_ changes, a redraw would
            // leave the old one behind and add another.
            if (shown_) DrawShape(c, *c.Canvas);
        }
        b_ = end;
        if (c.Canvas) {
            DrawShape(c, *c.Canvas);
            shown_ = true;
        }
    }

    void Release(TDesignContext& c) override
    {
        // The band is erased before the outcome runs, because zooming changes the view and
        // measuring opens a message box.
        if (c.Canvas && shown_) {
            BeginBand(*c.Canvas);
            DrawShape(c, *c.Canvas);
        }
        shown_ = false;
        switch (kind_.outcome) {
        case Outcome::Zoom: FinishZoom(c); break;
        case Outcome::Measure: FinishMeasure(c); break;
        case Outcome::Object: FinishObject(c); break;
        }
        if (c.Canvas) EndDrawing(*c.Canvas);
    }

private:
    IntPoint Constrained(IntPoint p) const
    {
        switch (kind_.constraint) {
        case Constraint::Square: return SquareEnd(a_, p);
        case Constraint::HorizontalOrVertical: return HorizontalOrVerticalEnd(a_, p);
        case Constraint::None: break;
        }
        return p;
    }

    void BeginBand(Surface& s) const
    {
        if (kind_.outcome == Outcome::Measure) {
            BeginNotDottedFeedback(s);
        } else {
            BeginNotFeedback(s);
        }
    }

    void DrawShape(const TDesignContext& c, Surface& s) const
    {
        switch (kind_.shape) {
        case Shape::Rectangle: s.Rectangle(a_.x, a_.y, b_.x, b_.y); break;
        case Shape::RoundRect:
            s.RoundRect(a_.x, a_.y, b_.x, b_.y, c.State.Settings.RoundCornerX, c.State.Settings.RoundCornerY);
            break;
        case Shape::Ellipse: s.Ellipse(a_.x, a_.y, b_.x, b_.y); break;
        case Shape::Line:
            s.MoveTo(a_.x, a_.y);
            s.LineTo(b_.x, b_.y);
            break;
        }
    }

    void FinishObject(TDesignContext& c)
    {
        TLabelDocument& d = c.Doc;
        if (c.Canvas) {
            BeginStyleDrawing(*c.Canvas, c);
            DrawShape(c, *c.Canvas);
        }
        // The canvas points are shifted by the device offset before they are stored. They keep the
        // direction of the drag, whereas box is ordered.
        const IntPoint a{a_.x + d.DeviceOffsetX, a_.y + d.DeviceOffsetY};
        const IntPoint b{b_.x + d.DeviceOffsetX, b_.y + d.DeviceOffsetY};
        const RealRect box{double(std::min(a.x, b.x)), double(std::min(a.y, b.y)), double(std::max(a.x, b.x)),
                           double(std::max(a.y, b.y))};
        if (kind_.shape == Shape::Line) {
            // A click without a drag makes no line. A level or upright line is fine here, while
            // the closed shapes below need both width and height.
            if (a == b) return;
            CreateObject(d, kind_.id, box, 2, kPointSize, [&](TLabelObject& o) {
                o.SetPoint(0, a.x, a.y);
                o.SetPoint(1, b.x, b.y);
            });
        } else {
            if (a.x == b.x || a.y == b.y) return;
            if (kind_.shape == Shape::Ellipse) {
                CreateObject(d, kind_.id, box, 2, kPointSize, [&](TLabelObject& o) {
                    o.SetPoint(0, a.x, a.y);
                    o.SetPoint(1, b.x, b.y);
                });
            } else {
                // The corners go round the shape from the press point: a drag from 10,20 to 50,40
                // stores 10,20, then 50,20, 50,40 and 10,40. An ellipse needs only the two
                // opposite ones.
                CreateObject(d, kind_.id, box, 4, kPointSize, [&](TLabelObject& o) {
                    o.SetPoint(0, a.x, a.y);
                    o.SetPoint(1, b.x, a.y);
                    o.SetPoint(2, b.x, b.y);
                    o.SetPoint(3, a.x, b.y);
                });
            }
        }
        c.RequestRepaint();
    }

    void FinishZoom(TDesignContext& c)
    {
        TLabelDocument& d = c.Doc;
        if (a_.x == b_.x || a_.y == b_.y) return;
        const double w = std::fabs(CanvasToWorldX(d, b_.x) - CanvasToWorldX(d, a_.x));
        // Written this way round so that a width that is not a number is refused along with zero.
        if (!(w > 0)) return;
        // Only the band's width sets the zoom: a page 8000 units wide and a band of 2000 give 4,
        // limited to the maximum below.
        double zoom = std::fabs(d.PageExtent.X2 - d.PageExtent.X1) / w;
        const double zoomMax = ZoomMaxOf(c.State);
        if (zoom > zoomMax) zoom = zoomMax;
        if (!std::isfinite(zoom) || zoom <= 0) return;
        d.ViewWindow.X1 = CanvasToWorldX(d, a_.x);
        d.ViewWindow.Y1 = CanvasToWorldY(d, a_.y);
        // Stored after the press point has been mapped, since that point was picked in the view
        // with the old zoom.
        d.Zoom = zoom;
        ApplyZoom(d);
        c.RequestRepaint();
    }

    void FinishMeasure(TDesignContext& c)
    {
        c.State.Ui.MessageBox(MeasureText(c.State, a_, b_), Tr("Messages", "Length"), MbButtons::Ok, MbIcon::None);
    }

    BandKind kind_;
    IntPoint a_, b_;
    bool shown_ = false;
};

} // namespace

// The shorter side wins, so the square never reaches past the mouse. From 10,10 to 40,-10 the
// sides are 30 and 20, and the end becomes 30,-10.
IntPoint SquareEnd(IntPoint s, IntPoint m)
{
    const int32_t e = std::abs(m.x - s.x), h = std::abs(m.y - s.y);
    IntPoint end = m;
    if (e < h) {
        end.y = s.y + Sign(m.y - s.y) * e;
    } else {
        end.x = s.x + Sign(m.x - s.x) * h;
    }
    return end;
}

// Keeps the longer of the two distances and drops the other; a tie gives a horizontal line. From
// 10,10 to 40,30 the end is 40,10.
IntPoint HorizontalOrVerticalEnd(IntPoint s, IntPoint m)
{
    const int32_t a = std::abs(m.x - s.x), d = std::abs(m.y - s.y);
    if (a >= d) return {s.x + Sign(m.x - s.x) * a, s.y};
    return {s.x, s.y + Sign(m.y - s.y) * d};
}

// World units are thousandths of an inch, so distances of 3000 and 4000 read 3 and 4 with a length
// of 5. In metric both sides are converted first, to 7.62 and 10.16, and the length follows as
// 12.70.
std::string MeasureText(const TProgramState& state, IntPoint from, IntPoint to)
{
    const TLabelDocument& d = state.Document;
    double dx = std::fabs(CanvasToWorldX(d, to.x) - CanvasToWorldX(d, from.x)) / 1000.0;
    double dy = std::fabs(CanvasToWorldY(d, to.y) - CanvasToWorldY(d, from.y)) / 1000.0;
    std::string unit = Tr("Messages", "Inch");
    if (state.Settings.MetricUnits == 1) {
        dx *= 2.54;
        dy *= 2.54;
        unit = "cm";
    }
    const double length = std::sqrt(dx * dx + dy * dy);
    return FormatFixed(length, 2, 7) + " " + unit + ";   X=" + FormatFixed(dx, 2, 7) + ",  Y=" + FormatFixed(dy, 2, 7);
}

// Looks the id up in kKinds and returns null when no row has it.
std::unique_ptr<TDesignTool> MakeRubberBandTool(uint8_t id)
{
    for (const BandKind& k : kKinds) {
        if (k.id == id) return std::make_unique<TRubberBandTool>(k);
    }
    return nullptr;
}

} // namespace tabulon
