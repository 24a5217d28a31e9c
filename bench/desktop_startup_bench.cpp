// The desktop program from its start-up to the first shown window, without the splash: the
// defaults, the stock list, the frame with its menus and bars, the three child windows, the
// accelerators, until the frame is on screen; then it closes. Target: well under 0.5 s.
#include <cstdlib>
#include <filesystem>

#include <QApplication>
#include <QWindow>
#include <benchmark/benchmark.h>

#include "app/desktop/frame/label_app.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"

namespace {

void FirstShownWindow(benchmark::State& bench)
{
    const std::string startDir = std::filesystem::temp_directory_path().string();
    for (auto _ : bench) {
        tabulon::ScriptedUi ui;
        tabulon::TProgramState state(ui);
        state.InstalledStockFile = std::string(TABULON_DATA_DIR) + "/LBSPECS.DAT";
        tabulon::TStartupOptions options;
        options.StartDir = startDir;
        options.Splash = false;
        tabulon::desktop::TLabelApp app(state);
        if (app.Start(options) != 0) bench.SkipWithError("start-up failed");
        while (!app.Frame()->windowHandle() || !app.Frame()->windowHandle()->isExposed()) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        QApplication::processEvents();
        app.Frame()->close();
    }
}
BENCHMARK(FirstShownWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication qtApp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
