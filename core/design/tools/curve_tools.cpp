/*
 * Draws an arc or a parabola from two drags and stores it as a three-point object. The first drag
 * sets the chord, and its release only switches to the bend; the release of the second draws the
 * curve in the current style and creates the object. Feedback is drawn in NOT mode, so the old
 * curve must be drawn again with its points unchanged before any point moves.
 */
#include "core/design/tools/curve_tools.h"

#include "core/design/blank_surface.h"
#include "core/design/design_commands.h"
#include "core/design/tools/feedback.h"
#include "core/render/curve_drawing.h"

namespace tabulon {

namespace {

class TCurveTool : public TDesignTool {
public:
    explicit TCurveTool(bool parabola)
        : TDesignTool(parabola ? design::kToolParabola : design::kToolArc), parabola_(parabola) {}

    bool InProgress() const override { return bending_; }

    void Abandon(TDesignContext& c) override
    {
        if (!bending_) return;
        if (c.Canvas && shown_) Feedback(*c.Canvas);
        shown_ = false;
        bending_ = false;
    }

    void Press(TDesignContext& c, IntPoint p) override
    {
        if (!bending_) {
            start_ = end_ = control_ = p;
        } else {
            if (c.Canvas && shown_) Feedback(*c.Canvas);
            // Both kinds take the second press as their control point; after that only the
            // parabola's follows the mouse.
            control_ = p;
        }
        if (c.Canvas) {
            Feedback(*c.Canvas);
            shown_ = true;
        }
    }

    void Move(TDesignContext& c, IntPoint p) override
    {
        if (c.Canvas && shown_) Feedback(*c.Canvas);
        if (!bending_) {
            end_ = p;
            if (!parabola_) control_ = end_;
        } else if (parabola_) {
            control_ = p;
        } else {
            end_ = p;
        }
        if (c.Canvas) {
            Feedback(*c.Canvas);
            shown_ = true;
        }
    }

    void Release(TDesignContext& c) override
    {
        if (!bending_) {
            // The straight chord stays on screen until the bend.
            if (c.Canvas && shown_) Feedback(*c.Canvas);
            // The parabola's control point has stayed at the press point until now; the arc's
            // already equals the end.
            control_ = end_;
            if (c.Canvas) {
                Feedback(*c.Canvas);
                shown_ = true;
            }
            bending_ = true;
            return;
        }
        if (c.Canvas && shown_) Feedback(*c.Canvas);
        shown_ = false;
        bending_ = false;
        // Three points in one place make no curve, so no object is created.
        if (start_ == end_ && end_ == control_) return;
        RealRect bounds;
        if (c.Canvas) {
            BeginStyleDrawing(*c.Canvas, c);
            DrawCurve(*c.Canvas, start_, control_, end_, parabola_, &bounds);
            EndDrawing(*c.Canvas);
        } else {
            NullBounds(bounds);
        }
        CreateObject(c.Doc, Id(), bounds, 3, kPointSize, [&](TLabelObject& o) {
            o.SetPoint(0, start_.x, start_.y);
            o.SetPoint(1, control_.x, control_.y);
            o.SetPoint(2, end_.x, end_.y);
        });
        c.RequestRepaint();
    }

private:
    void Feedback(Surface& s) const
    {
        BeginNotDottedFeedback(s);
        DrawCurve(s, start_, control_, end_, parabola_);
    }

    // The curve's box without a picture to draw on.
    void NullBounds(RealRect& bounds) const;

    bool parabola_;
    bool bending_ = false;
    // True while a feedback curve is on the canvas. Without this check, the drawing meant to erase
    // would leave a curve behind.
    bool shown_ = false;
    IntPoint start_, control_, end_;
};

void TCurveTool::NullBounds(RealRect& bounds) const
{
    // DrawCurve still fills the bounds here, so the object gets its box with no canvas present.
    TBlankSurface none;
    DrawCurve(none, start_, control_, end_, parabola_, &bounds);
}

} // namespace

std::unique_ptr<TDesignTool> MakeCurveTool(bool parabola) { return std::make_unique<TCurveTool>(parabola); }

} // namespace tabulon
