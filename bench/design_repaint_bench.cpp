// The design canvas: a full repaint of a layout of 1,000 mixed objects at 100 % into the
// canvas's picture (target under 16 ms, one frame), and one rubber-band move, which redraws
// only the band. The layout is one the program saves and opens again.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include <QGuiApplication>
#include <QImage>

#include "core/commands/layout_file.h"
#include "core/design/design_commands.h"
#include "core/design/design_controller.h"
#include "core/model/object_params.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "qt/surface/qt_surface.h"

namespace {

using namespace tabulon;

void EnsureGuiApplication()
{
    static QGuiApplication* app = nullptr;
    if (app) return;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "design_repaint_bench";
    static char* argv[] = {name, nullptr};
    app = new QGuiApplication(argc, argv);
}

TLabelObject& Add(TLabelDocument& d, uint8_t kind, RealRect b, uint32_t count, uint32_t size)
{
    auto o = NewObject(kind, b.x1, b.y1, b.x2, b.y2, count, size);
    o->Rec.StyleIndex = int32_t(d.Objects.Count() % d.StyleList.size());
    TLabelObject& ref = *o;
    d.Objects.Append(std::move(o));
    return ref;
}

// 1,000 objects over the page: a fifth texts, a tenth bar codes and database fields, the
// rest shapes, lines, curves and polygons, each with the points the drawing tools give it.
void FillLayout(TLabelDocument& d)
{
    d.StyleList = {StartupStyle(), StartupStyle(), StartupStyle()};
    d.StyleList[0].FillColor = NoFill;
    d.StyleList[1].HatchStyle = 5;
    d.StyleList[2].PenWidth = 2;
    const uint8_t shapes[] = {okRectangle, okSquare, okRoundRect, okEllipse, okCircle, okLine, okHVLine,
                              okArc, okParabola, okPolygon};
    size_t shape = 0;  // the shapes take turns, each kind as often
    for (int i = 0; i < 1000; ++i) {
        const double x = 100 + (i % 25) * 330, y = 100 + (i / 25) * 270;
        const RealRect box{x, y, x + 300, y + 200};
        if (i % 5 == 0) {
            TLabelObject& o = Add(d, okText, {x, y + 150, x, y + 150}, kTextBlockSize, 1);
            const std::string text = i % 2 ? "Ada Lovelace" : "12 Analytical Row";
            std::copy(text.begin(), text.end(), o.Data.begin());
        } else if (i % 10 == 1) {
            TBarCodeParams p;
            p.Data.SetText("TBLN42");
            p.Code39 = 1;
            p.PrintDigits = 1;
            p.XScale.SetText("1");
            p.YScale.SetText("0.3");
            p.Ratio.SetText("2.5");
            TLabelObject& o = Add(d, okBarCode, box, kBarCodeBlockSize, 1);
            const auto block = WriteBarCodeParams(p);
            o.Data.assign(block.begin(), block.end());
        } else if (i % 10 == 3) {
            TDbFieldParams p;
            p.Name.SetText("Last Name");
            p.Length.SetText("15");
            p.Height.SetText("20");
            TLabelObject& o = Add(d, okDBField, box, kDbFieldBlockSize, 1);
            const auto block = WriteDbFieldParams(p);
            o.Data.assign(block.begin(), block.end());
        } else {
            switch (const uint8_t kind = shapes[shape++ % std::size(shapes)]) {
            case okLine: {
                TLabelObject& o = Add(d, kind, box, 2, kPointSize);
                o.SetPoint(0, box.x1, box.y1);
                o.SetPoint(1, box.x2, box.y2);
                break;
            }
            case okHVLine: {
                const double middle = (box.y1 + box.y2) / 2;
                TLabelObject& o = Add(d, kind, {box.x1, middle, box.x2, middle}, 2, kPointSize);
                o.SetPoint(0, box.x1, middle);
                o.SetPoint(1, box.x2, middle);
                break;
            }
            case okEllipse: case okCircle: {
                // Two corners of the box; a circle's is square.
                const RealRect b = kind == okCircle ? RealRect{x, y, x + 200, y + 200} : box;
                TLabelObject& o = Add(d, kind, b, 2, kPointSize);
                o.SetPoint(0, b.x1, b.y1);
                o.SetPoint(1, b.x2, b.y2);
                break;
            }
            case okRectangle: case okSquare: case okRoundRect: {
                const RealRect b = kind == okSquare ? RealRect{x, y, x + 200, y + 200} : box;
                TLabelObject& o = Add(d, kind, b, 4, kPointSize);
                o.SetPoint(0, b.x1, b.y1);
                o.SetPoint(1, b.x2, b.y1);
                o.SetPoint(2, b.x2, b.y2);
                o.SetPoint(3, b.x1, b.y2);
                break;
            }
            default: {
                // Arcs and parabolas take three points, polygons six.
                const uint32_t points = kind == okPolygon ? 6 : 3;
                TLabelObject& o = Add(d, kind, box, points, kPointSize);
                for (uint32_t k = 0; k < points; ++k) {
                    o.SetPoint(k, x + 150 + 140 * std::cos(k), y + 100 + 90 * std::sin(k));
                }
                break;
            }
            }
        }
    }
}

// What is measured is a layout the program opens: written by its layout writer and read back
// by its loader, which refuses an object whose points do not fit its kind. Empty when that
// worked, else why not.
std::string SavedAndReloaded(TProgramState& state, ScriptedUi& ui)
{
    char directory[] = "/tmp/design_repaint_bench.XXXXXX";
    if (!mkdtemp(directory)) return "no temporary directory";
    const std::string path = std::string(directory) + "/REPAINT.LOF";
    const size_t objects = state.Document.Objects.Count();
    std::string why;
    if (!SaveLayout(state, path)) why = "the layout could not be saved";
    else if (!LoadLayout(state, path)) why = "the program refuses the layout it saved";
    else if (state.Document.Objects.Count() != objects) why = "objects were lost on the way";
    if (!why.empty() && !ui.messages.empty()) why += ": " + ui.messages.back().text;
    std::remove(path.c_str());
    rmdir(directory);
    return why;
}

struct Canvas {
    ScriptedUi ui;
    TProgramState state{ui};
    TDesignController design{state};
    QImage image{816, 1056, QImage::Format_RGB32};
    std::string refused;

    Canvas()
    {
        EnsureGuiApplication();
        FillLayout(state.Document);
        refused = SavedAndReloaded(state, ui);
        state.Document.ShowGrid = 1;
        image.fill(Qt::white);
    }
};

void BM_FullRepaint(benchmark::State& bench)
{
    Canvas c;
    if (!c.refused.empty()) return bench.SkipWithError(c.refused.c_str());
    QtSurface surface(c.image);
    c.design.AttachCanvas(&surface, c.image.width(), c.image.height());
    for (auto _ : bench) c.design.Paint(surface, c.image.width(), c.image.height());
    bench.counters["objects"] = double(c.state.Document.Objects.Count());
}

void BM_RubberBandMove(benchmark::State& bench)
{
    Canvas c;
    if (!c.refused.empty()) return bench.SkipWithError(c.refused.c_str());
    QtSurface surface(c.image);
    c.design.AttachCanvas(&surface, c.image.width(), c.image.height());
    c.design.Paint(surface, c.image.width(), c.image.height());
    c.design.Command(cmRectangleTool);
    c.design.MousePress({100, 100}, 0);
    int step = 0;
    for (auto _ : bench) {
        ++step;
        c.design.MouseMove({300 + step % 200, 300 + step % 150}, 0);
    }
}

BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RubberBandMove)->Unit(benchmark::kMicrosecond);

} // namespace
