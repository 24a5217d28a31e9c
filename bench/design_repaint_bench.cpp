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

#include "bench/mixed_layout.h"
#include "core/commands/layout_file.h"
#include "core/design/design_commands.h"
#include "core/design/design_controller.h"
#include "core/model/object_params.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "qt/surface/qt_surface.h"

namespace {

using namespace tabulon;

// Creates the application on the first call and keeps it for the rest of the process, so each
// Canvas may call this. The platform must be in the environment before the constructor, which
// reads it; a value already set there wins.
void EnsureGuiApplication()
{
    static QGuiApplication* app = nullptr;
    if (app) return;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Static, because QGuiApplication keeps a reference to argc and needs argv for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "design_repaint_bench";
    static char* argv[] = {name, nullptr};
    app = new QGuiApplication(argc, argv);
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
        FillMixedLayout(state.Document, 1000);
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
