// Encoding and drawing one bar code object, as every repaint and every printed label does.
// The surface draws nothing, so the numbers are the encoders' and the mapping's own.
#include <benchmark/benchmark.h>

#include "core/render/draw_barcode.h"
#include "core/barcode/symbology.h"
#include "core/model/view_mapping.h"
#include "core/render/style_drawing.h"
#include "null_surface.h"

namespace tabulon {
namespace {

// DrawOne reads the total from here; text goes to the inherited DrawText and leaves the count
// alone.
class CountingSurface : public bench_support::NullSurface {
public:
    long rectangles = 0;
    void Rectangle(int32_t, int32_t, int32_t, int32_t) override { ++rectangles; }
};

// The document, parameter block and style are built once before the timed loop, so a pass costs
// just the DrawBarCode call.
void DrawOne(benchmark::State& state, TSymbology symbology, const char* data)
{
    TLabelDocument d;
    NewDocument(d);
    d.ScreenPpiX = d.ScreenPpiY = 300.0;
    ResetPageView(d, 8.5, 11.0);
    auto object = NewObject(okBarCode, 100, 1000, 1100, 1100, kBarCodeBlockSize, 1);
    TBarCodeParams p;
    p.Data.SetText(data);
    SelectSymbology(p, symbology);
    p.PrintDigits = 1;
    p.CheckDigit = 1;
    p.StartStop = 1;
    p.XScale.SetText("1");
    p.YScale.SetText("1");
    p.Ratio.SetText("2.5");
    // The object gets its own copy of the block as bytes, so p must be complete by now; a later
    // change to p would not reach the drawing.
    const auto bytes = WriteBarCodeParams(p);
    object->Data.assign(bytes.begin(), bytes.end());
    object->Rec.Symbology = symbology;
    const TObjectStyle style = StartupStyle();

    CountingSurface surface;
    for (auto _ : state) {
        DrawBarCode(surface, d, *object, style, kModePrint);
        benchmark::DoNotOptimize(surface.rectangles);
    }
    // The surface is not reset between passes, hence the division: 90 rectangles over 3 passes
    // report 30.
    state.counters["bars"] =
        benchmark::Counter(double(surface.rectangles) / double(state.iterations()));
}

BENCHMARK_CAPTURE(DrawOne, Code39, kSymCode39, "TABULON-42");
BENCHMARK_CAPTURE(DrawOne, UpcA, kSymUpcA, "03600029145");
// Digits are encoded in pairs: these 15 and one check digit make an even 16.
BENCHMARK_CAPTURE(DrawOne, Interleaved2of5, kSymInterleaved2of5, "123456789012345");
BENCHMARK_CAPTURE(DrawOne, Postnet, kSymPostnet, "123456789");

} // namespace
} // namespace tabulon
