// Loading and saving a layout of 10,000 objects: each should stay well under 5 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/model/view_mapping.h"
#include "core/commands/layout_file.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"

namespace tabulon {
namespace {

constexpr int kObjects = 10000;

// A mix like a busy sheet: rectangles, lines, texts and database fields in a few styles.
void Fill(TProgramState& s)
{
    TLabelDocument& d = s.Document;
    ResetPageView(d, s.PageWidth, s.PageHeight);
    for (int i = 0; i < kObjects; ++i) {
        d.CurrentStyle.PenWidth = 1 + i % 4;
        FindOrAddStyle(d);
        // A grid of 100 columns, 80 apart, with rows 100 apart: i = 4321 lands at x = 1680, y =
        // 4300.
        const double x = (i % 100) * 80.0, y = (i / 100) * 100.0;
        std::unique_ptr<TLabelObject> o;
        switch (i % 4) {
        case 0:
            o = NewObject(okRectangle, x, y, x + 60, y + 40, 4, kPointSize);
            o->SetPoint(0, x, y);
            o->SetPoint(1, x + 60, y);
            o->SetPoint(2, x + 60, y + 40);
            o->SetPoint(3, x, y + 40);
            break;
        case 1:
            o = NewObject(okLine, x, y, x + 60, y, 2, kPointSize);
            o->SetPoint(0, x, y);
            o->SetPoint(1, x + 60, y);
            break;
        case 2:
            o = NewObject(okText, x, y, x, y + 20, kTextBlockSize, 1);
            std::snprintf(reinterpret_cast<char*>(o->Data.data()), o->Data.size(), "Text %d", i);
            break;
        default:
            o = NewObject(okDBField, x, y, x + 60, y + 20, kDbFieldBlockSize, 1);
            // Cycles through 21 names, Field 0 to Field 20, so i = 23 writes "Field 2". At most 40
            // bytes of the block are written, terminator included.
            std::snprintf(reinterpret_cast<char*>(o->Data.data()), 40, "Field %d", i % 21);
            break;
        }
        // Has to come before the append, which moves the object out of o.
        o->Rec.StyleIndex = d.CurrentStyleIndex;
        d.Objects.Append(std::move(o));
    }
}

std::string BenchPath(const char* name)
{
    return (std::filesystem::temp_directory_path() / name).string();
}

// Each pass writes the same path again. The file size is read after the loop and before the
// removal, and stands for the bytes of every pass.
void BM_SaveLayout(benchmark::State& bench)
{
    ScriptedUi ui;
    TProgramState s(ui);
    Fill(s);
    const std::string path = BenchPath("tabulon_bench_save.lof");
    for (auto _ : bench) {
        if (!SaveLayout(s, path)) bench.SkipWithError("save failed");
    }
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(path)));
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveLayout)->Unit(benchmark::kMillisecond);

// The file is written once, from a separate state and outside the timing. All passes then load
// into the same s, so from the second pass on the document already holds a layout.
void BM_LoadLayout(benchmark::State& bench)
{
    ScriptedUi ui;
    TProgramState source(ui);
    Fill(source);
    const std::string path = BenchPath("tabulon_bench_load.lof");
    if (!SaveLayout(source, path)) bench.SkipWithError("could not write the layout");

    TProgramState s(ui);
    ResetPageView(s.Document, s.PageWidth, s.PageHeight);
    for (auto _ : bench) {
        if (!LoadLayout(s, path)) bench.SkipWithError("load failed");
    }
    // Also shows that a load replaces the objects: if it appended them, two passes would leave
    // 20,000 and the run would be marked as failed.
    if (s.Document.Objects.Count() != kObjects) bench.SkipWithError("objects lost");
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadLayout)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tabulon
