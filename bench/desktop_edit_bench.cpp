// The design window as the user feels it: with the three child windows open (the preview
// and the database window beside the design window), a layout of N objects all selected, one
// edit is timed from its event until every window has painted what followed: a move of the
// selection by mouse, an undo of it, a zoom in or out. Run on a real X server
// (bench/desktop_edit_bench.sh starts Xvfb); targets: 16 ms at 1,000 objects, 80 ms at 10,000.
// The layout is written by the program's own writer and opened as File > Open would.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <benchmark/benchmark.h>

#include "app/desktop/design/canvas.h"
#include "app/desktop/design/design_win.h"
#include "app/desktop/frame/label_frame.h"
#include "app/desktop/frame/label_app.h"
#include "bench/mixed_layout.h"
#include "core/commands/layout_file.h"
#include "core/commands/layout_flows.h"
#include "core/model/label_document.h"
#include "core/model/object_kinds.h"
#include "core/model/object_params.h"
#include "core/model/object_style.h"
#include "core/model/view_mapping.h"
#include "core/program/program_state.h"
#include "core/ui/commands.h"
#include "core/ui/scripted_ui.h"

namespace {

using namespace tabulon;

// n objects on the first label (2.625 x 1 inch): rectangles, ellipses, lines and texts in
// three styles, each a small box of its own; hatched, a third of them fill with a hatch
// pattern, which each cell of the preview whose place in the 8-pixel hatch grid is new draws
// in full.
void FillLabel(TLabelDocument& d, int n, bool hatched)
{
    d.StyleList = {StartupStyle(), StartupStyle(), StartupStyle()};
    d.StyleList[0].FillColor = NoFill;
    d.StyleList[1].FillColor = RGB(255, 255, 0);
    if (hatched) d.StyleList[1].HatchStyle = 3;
    d.StyleList[2].PenWidth = 2;
    for (int i = 0; i < n; ++i) {
        const double x = 50 + (i % 50) * 50, y = 50 + (i / 50 % 18) * 50;
        const int kind = i % 4;
        const uint8_t ok = kind == 0 ? okRectangle : kind == 1 ? okEllipse : kind == 2 ? okLine : okText;
        // As files hold them: a text's 256-byte block, four corners of a rectangle, two
        // points of an ellipse or a line.
        const uint32_t count = ok == okText ? kTextBlockSize : ok == okRectangle ? 4 : 2;
        auto o = NewObject(ok, x, y, x + 40, y + 40, count, ok == okText ? 1 : kPointSize);
        o->Rec.StyleIndex = int32_t(i % 3);
        if (ok == okText) {
            const std::string text = "Ab" + std::to_string(i % 100);
            std::copy(text.begin(), text.end(), o->Data.begin());
            o->Rec.Bounds.Assign({x, y + 30, x, y + 30});
        } else if (ok == okRectangle) {
            o->SetPoint(0, x, y);
            o->SetPoint(1, x + 40, y);
            o->SetPoint(2, x + 40, y + 40);
            o->SetPoint(3, x, y + 40);
        } else {
            o->SetPoint(0, x, y);
            o->SetPoint(1, x + 40, y + 40);
        }
        d.Objects.Append(std::move(o));
    }
}

[[noreturn]] void Fail(const ScriptedUi& ui, const char* what)
{
    std::fprintf(stderr, "desktop_edit_bench: %s the layout failed", what);
    for (const auto& m : ui.messages) std::fprintf(stderr, ": %s", m.text.c_str());
    std::fprintf(stderr, "\n");
    std::exit(1);
}

void Settle()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents(QEventLoop::AllEvents);
}

struct Desktop {
    ScriptedUi ui;
    TProgramState state{ui};
    std::unique_ptr<desktop::TLabelFrame> frame;
    std::string dir;

    // The layouts measured: objects on the label, the same with hatched fills, or mixed
    // objects over the whole page (texts, bar codes, fields, shapes, a hatched style).
    enum Layout { kLabel = 0, kHatchedLabel = 1, kMixedPage = 2 };

    explicit Desktop(int objects, int layout = kLabel)
    {
        dir = (std::filesystem::temp_directory_path() / ("tabulon-edit-bench-" + std::to_string(objects))).string();
        std::filesystem::create_directories(dir);
        const std::string path = dir + "/EDIT.LOF";
        {
            ScriptedUi writerUi;
            TProgramState writer(writerUi);
            if (layout == kMixedPage) {
                FillMixedLayout(writer.Document, objects);
            } else {
                FillLabel(writer.Document, objects, layout == kHatchedLabel);
            }
            if (!SaveLayout(writer, path)) Fail(writerUi, "writing");
        }
        frame = std::make_unique<desktop::TLabelFrame>(state);
        frame->resize(1280, 1000);
        frame->show();
        (void)QTest::qWaitForWindowExposed(frame.get());
        frame->OpenChildWindows();
        if (!OpenLayoutPath(state, path)) Fail(ui, "opening");
        Settle();
        frame->MdiArea().setActiveSubWindow(frame->DesignWindow());
        frame->Command(cmSelectTool);
        frame->Command(cmSelectAll);
        Settle();
    }
    ~Desktop()
    {
        state.Document.Modified = 0;
        frame.reset();
        std::filesystem::remove_all(dir);
    }
    desktop::TLBdesignWin& Design() const
    {
        return *static_cast<desktop::TLBdesignWin*>(frame->DesignWindow()->widget());
    }
    // The middle of the selection on the canvas, where a press moves it.
    QPoint SelectionMiddle() const
    {
        const RealRect& f = state.Document.SelectionFrame;
        return QPoint(int((f.x1 + f.x2) / 2), int((f.y1 + f.y2) / 2));
    }
};

void Move(benchmark::State& bench)
{
    Desktop desk(int(bench.range(0)), int(bench.range(1)));
    QWidget* canvas = &desk.Design().Canvas();
    int dx = 8;
    for (auto _ : bench) {
        const QPoint from = desk.SelectionMiddle();
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas, from + QPoint(dx / 2, 0));
        QTest::mouseMove(canvas, from + QPoint(dx, 0));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, from + QPoint(dx, 0));
        Settle();
        dx = -dx;
    }
}

// One object among many dragged: the one drawn last, at the bottom right of the label.
void MoveOne(benchmark::State& bench)
{
    Desktop desk(int(bench.range(0)));
    QWidget* canvas = &desk.Design().Canvas();
    desk.frame->Command(cmSelectTool);
    const TLabelObject& last = desk.state.Document.Objects.At(desk.state.Document.Objects.Count() - 1);
    const RealRect b = last.Rec.Bounds.Value();
    QPoint at(WorldToCanvasX(desk.state.Document, (b.x1 + b.x2) / 2), WorldToCanvasY(desk.state.Document, (b.y1 + b.y2) / 2));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
    Settle();
    int dx = 8;
    for (auto _ : bench) {
        QTest::mousePress(canvas, Qt::LeftButton, {}, at);
        QTest::mouseMove(canvas, at + QPoint(dx / 2, 0));
        QTest::mouseMove(canvas, at + QPoint(dx, 0));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, at + QPoint(dx, 0));
        Settle();
        at += QPoint(dx, 0);
        dx = -dx;
    }
}

// File > Open of the layout until every window has painted it.
void Open(benchmark::State& bench)
{
    Desktop desk(int(bench.range(0)));
    const std::string path = desk.dir + "/EDIT.LOF";
    for (auto _ : bench) {
        desk.state.Document.Modified = 0;
        if (!OpenLayoutPath(desk.state, path)) Fail(desk.ui, "opening");
        Settle();
    }
}

void Undo(benchmark::State& bench)
{
    Desktop desk(int(bench.range(0)), int(bench.range(1)));
    QWidget* canvas = &desk.Design().Canvas();
    const QPoint from = desk.SelectionMiddle();
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    QTest::mouseMove(canvas, from + QPoint(8, 0));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, from + QPoint(8, 0));
    Settle();
    bool undo = true;
    for (auto _ : bench) {
        desk.frame->Command(undo ? cmUndo : cmRedo);
        Settle();
        undo = !undo;
    }
}

void Zoom(benchmark::State& bench)
{
    Desktop desk(int(bench.range(0)), int(bench.range(1)));
    bool in = true;
    for (auto _ : bench) {
        desk.frame->Command(in ? cmZoomIn : cmZoomOut);
        Settle();
        in = !in;
    }
}

BENCHMARK(Move)->ArgsProduct({{1000, 10000}, {0, 1, 2}})->ArgNames({"objects", "layout"})->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(MoveOne)->ArgName("objects")->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Open)->ArgName("objects")->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Undo)->ArgsProduct({{1000, 10000}, {0, 2}})->ArgNames({"objects", "layout"})->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Zoom)->ArgsProduct({{1000, 10000}, {0, 2}})->ArgNames({"objects", "layout"})->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
