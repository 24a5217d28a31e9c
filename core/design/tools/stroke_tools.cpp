/*
 * Collects mouse positions into a vertex list and makes one object from them when the gesture, or
 * the series of gestures, ends. The freehand tool adds a vertex on each Move and finishes on
 * Release. The polygon tool keeps its list across several press and release pairs, with
 * inProgress_ telling a further edge from a new polygon, and finishes in Close. Both hand the list
 * to TVertices::Create, which works out the box and fills in the points.
 */
#include "core/design/tools/stroke_tools.h"

#include <algorithm>
#include <vector>

#include "core/design/design_commands.h"
#include "core/design/tools/feedback.h"

namespace tabulon {

namespace {

class TVertices {
public:
    void Clear() { points_.clear(); }
    void Append(IntPoint p)
    {
        if (points_.size() < kMaxVertices) points_.push_back(p);
    }
    bool Empty() const { return points_.empty(); }
    size_t Size() const { return points_.size(); }
    const std::vector<IntPoint>& Points() const { return points_; }

    // The object of kind through the vertices, its box the smallest around them.
    void Create(TLabelDocument& d, uint8_t kind) const
    {
        // Needs at least one vertex, as the box starts from the first; both callers ask for two.
        // Vertices (5, 9), (2, 4) and (7, 6) give the box 2, 4, 7, 9.
        RealRect box{double(points_[0].x), double(points_[0].y), double(points_[0].x), double(points_[0].y)};
        for (const IntPoint& p : points_) {
            box = {std::min(box.x1, double(p.x)), std::min(box.y1, double(p.y)), std::max(box.x2, double(p.x)),
                   std::max(box.y2, double(p.y))};
        }
        CreateObject(d, kind, box, uint32_t(points_.size()), kPointSize, [&](TLabelObject& o) {
            for (size_t i = 0; i < points_.size(); ++i) o.SetPoint(i, points_[i].x, points_[i].y);
        });
    }

private:
    std::vector<IntPoint> points_;
};

class TFreehandTool : public TDesignTool {
public:
    TFreehandTool() : TDesignTool(design::kToolFreehand) {}

    void Press(TDesignContext& c, IntPoint p) override
    {
        vertices_.Clear();
        if (c.Canvas) {
            BeginStyleDrawing(*c.Canvas, c);
            c.Canvas->MoveTo(p.x, p.y);
        }
        // Move runs while the list is still empty, which is how it knows to start the line at p
        // and not at the end_ of an earlier stroke. It stores p too, so the list begins with the
        // start point twice.
        Move(c, p);
        start_ = p;
        vertices_.Append(p);
    }

    void Move(TDesignContext& c, IntPoint p) override
    {
        if (c.Canvas) {
            BeginStyleDrawing(*c.Canvas, c);
            c.Canvas->MoveTo(end_.x, end_.y);
            if (vertices_.Empty()) c.Canvas->MoveTo(p.x, p.y);
            c.Canvas->LineTo(p.x, p.y);
        }
        end_ = p;
        vertices_.Append(p);
    }

    void Release(TDesignContext& c) override
    {
        if (c.Canvas) EndDrawing(*c.Canvas);
        // A stroke that ends level with its start, or straight above or below it, is dropped.
        if (start_.x != end_.x && start_.y != end_.y && vertices_.Size() >= 2) {
            vertices_.Create(c.Doc, design::kToolFreehand);
            c.RequestRepaint();
        }
    }

private:
    TVertices vertices_;
    IntPoint start_, end_;
};

class TPolygonTool : public TDesignTool {
public:
    TPolygonTool() : TDesignTool(design::kToolPolygon) {}

    bool InProgress() const override { return inProgress_; }

    void Abandon(TDesignContext& c) override
    {
        if (!inProgress_) return;
        inProgress_ = false;
        // The edges were drawn in the style; only a paint takes them away.
        if (!vertices_.Empty()) c.RequestRepaint();
        vertices_.Clear();
    }

    void Press(TDesignContext& c, IntPoint p) override
    {
        a_ = b_ = p;
        if (inProgress_) {
            a_ = last_;
        } else {
            inProgress_ = true;
            vertices_.Clear();
        }
        if (c.Canvas) {
            BeginNotFeedback(*c.Canvas);
            Edge(*c.Canvas);
        }
    }

    void Move(TDesignContext& c, IntPoint p) override
    {
        if (c.Canvas) {
            // Drawing in NOT mode inverts the pixels, so repeating the old edge takes it away;
            // this has to happen before b_ changes.
            BeginNotFeedback(*c.Canvas);
            Edge(*c.Canvas);
        }
        b_ = p;
        if (c.Canvas) Edge(*c.Canvas);
    }

    void Release(TDesignContext& c) override
    {
        TLabelDocument& d = c.Doc;
        if (c.Canvas) {
            // The feedback edge is erased first, then the same edge is drawn in the object's style
            // and stays visible while further edges follow.
            BeginNotFeedback(*c.Canvas);
            Edge(*c.Canvas);
            BeginStyleDrawing(*c.Canvas, c);
            Edge(*c.Canvas);
        }
        // An edge without length ends the polygon. The first edge stores both its ends and later
        // ones only the far end, so A-B, B-C and C-D give the vertices A, B, C, D. The inProgress_
        // test keeps a release that comes after a closing double click from adding a vertex.
        if (b_ == a_) {
            Close(c);
        } else if (inProgress_) {
            if (vertices_.Empty()) vertices_.Append(a_);
            vertices_.Append(b_);
        }
        last_ = {b_.x - d.DeviceOffsetX, b_.y - d.DeviceOffsetY};
        if (c.Canvas) EndDrawing(*c.Canvas);
    }

    // The polygon's hint promises it: a double click ends it, as a click on the last vertex does.
    void DoubleClick(TDesignContext& c, IntPoint) override
    {
        if (inProgress_) Close(c);
    }

private:
    void Edge(Surface& s) const
    {
        s.MoveTo(a_.x, a_.y);
        s.LineTo(b_.x, b_.y);
    }

    void Close(TDesignContext& c)
    {
        inProgress_ = false;
        // With fewer than two vertices, as after a single click in place, no object is made.
        if (vertices_.Size() >= 2) {
            if (c.Canvas) {
                BeginStyleDrawing(*c.Canvas, c);
                c.Canvas->Polygon(vertices_.Points());
                EndDrawing(*c.Canvas);
            }
            vertices_.Create(c.Doc, design::kToolPolygon);
            c.RequestRepaint();
        }
        vertices_.Clear();
    }

    TVertices vertices_;
    bool inProgress_ = false;
    IntPoint a_, b_, last_;
};

} // namespace

std::unique_ptr<TDesignTool> MakeFreehandTool() { return std::make_unique<TFreehandTool>(); }
std::unique_ptr<TDesignTool> MakePolygonTool() { return std::make_unique<TPolygonTool>(); }

} // namespace tabulon
