// The design canvas: a full repaint of a layout of 1,000 mixed objects at 100 % into the
// canvas's picture (target under 16 ms, one frame), and one rubber-band move, which redraws
// only the band.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include <QGuiApplication>
#include <QImage>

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
// rest shapes, lines, curves and polygons.
void FillLayout(TLabelDocument& d)
{
    d.StyleList = {StartupStyle(), StartupStyle(), StartupStyle()};
    d.StyleList[0].FillColor = NoFill;
    d.StyleList[1].HatchStyle = 5;
    d.StyleList[2].PenWidth = 2;
    const uint8_t shapes[] = {okRectangle, okSquare, okRoundRect, okEllipse, okCircle, okLine, okHVLine,
                              okArc, okParabola, okPolygon};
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
            const uint8_t kind = shapes[i % 10];
            const uint32_t points = kind == okPolygon ? 6 : kind == okArc || kind == okParabola ? 3 : 4;
            TLabelObject& o = Add(d, kind, box, points, kPointSize);
            for (uint32_t k = 0; k < points; ++k) {
                o.SetPoint(k, x + 150 + 140 * std::cos(k), y + 100 + 90 * std::sin(k));
            }
        }
    }
}

struct Canvas {
    ScriptedUi ui;
    TProgramState state{ui};
    TDesignController design{state};
    QImage image{816, 1056, QImage::Format_RGB32};

    Canvas()
    {
        EnsureGuiApplication();
        FillLayout(state.Document);
        state.Document.ShowGrid = 1;
        image.fill(Qt::white);
    }
};

void BM_FullRepaint(benchmark::State& bench)
{
    Canvas c;
    QtSurface surface(c.image);
    c.design.AttachCanvas(&surface, c.image.width(), c.image.height());
    for (auto _ : bench) c.design.Paint(surface, c.image.width(), c.image.height());
    bench.counters["objects"] = double(c.state.Document.Objects.Count());
}

void BM_RubberBandMove(benchmark::State& bench)
{
    Canvas c;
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
