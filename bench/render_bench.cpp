// Drawing a label: 30 objects (10 texts, 5 bar codes, 15 shapes) into a 300 dpi image of one
// label cell, as printing draws each label; the whole label and each group of kinds alone.
// The same texts come back on every label, so those figures are of warm caches; the merged
// figures put ten database fields in their place whose texts change on every label, into
// a PDF at 1200 dpi as printing writes it, and into the image.
// The target is under 0.5 ms a label on one core.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>

#include "core/model/view_mapping.h"
#include "core/model/object_params.h"
#include "core/program/program_render_context.h"
#include "core/render/renderer.h"
#include "core/program/program_state.h"
#include "null_surface.h"
#include "core/model/record_access.h"
#include "core/ui/scripted_ui.h"
#include "qt/surface/qt_surface.h"

namespace {

using namespace tabulon;

constexpr double kDpi = 300.0;

// Fonts need the GUI application; without a display the offscreen platform serves. It lives
// until the process ends: destroyed among the static objects it would outlive Qt's own.
void EnsureGuiApplication()
{
    static QGuiApplication* app = nullptr;
    if (app) return;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "render_bench";
    static char* argv[] = {name, nullptr};
    app = new QGuiApplication(argc, argv);
}

enum Groups : unsigned { kTexts = 1, kBarCodes = 2, kShapes = 4, kAll = 7, kFields = 8, kMerged = 14 };

TLabelObject& Add(TLabelDocument& d, uint8_t kind, RealRect b, uint32_t count, uint32_t size)
{
    auto o = NewObject(kind, b.x1, b.y1, b.x2, b.y2, count, size);
    o->Rec.StyleIndex = int32_t(d.Objects.Count() % d.StyleList.size());
    TLabelObject& ref = *o;
    d.Objects.Append(std::move(o));
    return ref;
}

void AddTexts(TLabelDocument& d)
{
    for (int i = 0; i < 10; ++i) {
        TLabelObject& o = Add(d, okText, {100.0 + 120 * i, 300, 100.0 + 120 * i, 300}, kTextBlockSize, 1);
        const std::string text = i % 2 ? "Ada Lovelace" : "12 Analytical Row";
        std::copy(text.begin(), text.end(), o.Data.begin());
        // Two fonts, five texts each, as an address block and a footer would have them.
        o.Rec.StyleIndex = i < 5 ? 0 : 2;
        if (i >= 5) o.Rec.Bounds.Assign({100.0 + 200 * (i - 5), 600, 100.0 + 200 * (i - 5), 600});
    }
}

// Ten database fields where the texts were, each showing its record's text.
void AddFields(TLabelDocument& d)
{
    for (int i = 0; i < 10; ++i) {
        TDbFieldParams p;
        p.Name.SetText(("Field" + std::to_string(i)).c_str());
        p.Length.SetText("30");
        p.Height.SetText("16");
        const double x = i < 5 ? 100.0 + 120 * i : 100.0 + 200 * (i - 5);
        const double y = i < 5 ? 300 : 600;
        TLabelObject& o = Add(d, okDBField, {x, y - 60, x + 400, y}, kTextBlockSize, 1);
        const auto block = WriteDbFieldParams(p);
        o.Data.assign(block.begin(), block.end());
        o.Rec.StyleIndex = i < 5 ? 0 : 2;
    }
}

// A merge's records: every label's fields hold texts no label before had.
class ChangingRecords : public RecordAccess {
public:
    long long label = 0;
    std::string FieldText(int k) const override
    {
        const std::string n = std::to_string(label * 10 + k);
        return k % 2 ? "Ada Lovelace " + n : n + " Analytical Row";
    }
};

void AddBarCodes(TLabelDocument& d)
{
    const char* data[] = {"TBLN42", "03600029145", "12345", "55555", "A-1"};
    const uint8_t symbology[] = {0, 1, 2, 3, 0};
    for (int i = 0; i < 5; ++i) {
        TBarCodeParams p;
        p.Data.SetText(data[i]);
        p.Code39 = symbology[i] == 0;
        p.UpcA = symbology[i] == 1;
        p.I2of5 = symbology[i] == 2;
        p.Postnet = symbology[i] == 3;
        p.PrintDigits = 1;
        p.CheckDigit = 1;
        p.StartStop = 1;
        p.XScale.SetText("1");
        p.YScale.SetText("0.3");
        p.Ratio.SetText("2.5");
        TLabelObject& o = Add(d, okBarCode, {100.0 + 500 * i, 900, 600.0 + 500 * i, 950},
                              kBarCodeBlockSize, 1);
        const auto block = WriteBarCodeParams(p);
        o.Data.assign(block.begin(), block.end());
        o.Rec.Symbology = symbology[i];
    }
}

void AddShapes(TLabelDocument& d)
{
    const uint8_t boxes[] = {okRectangle, okSquare, okRoundRect, okEllipse, okCircle};
    for (int i = 0; i < 5; ++i) {
        Add(d, boxes[i], {50.0 + 500 * i, 50, 400.0 + 500 * i, 250}, 4, kPointSize);
    }
    Add(d, okRectangle, {2000, 600, 2500, 800}, 4, kPointSize).Rec.StyleIndex = 1;
    for (int i = 0; i < 4; ++i) {
        TLabelObject& line = Add(d, i % 2 ? okLine : okHVLine, {}, 2, kPointSize);
        line.SetPoint(0, 50, 700 + 50 * i);
        line.SetPoint(1, 2500, 700 + 50 * i);
    }
    for (int i = 0; i < 2; ++i) {
        TLabelObject& curve = Add(d, i ? okParabola : okArc, {}, 3, kPointSize);
        curve.SetPoint(0, 100 + 1200 * i, 500);
        curve.SetPoint(1, 600 + 1200 * i, 350);
        curve.SetPoint(2, 1100 + 1200 * i, 500);
    }
    for (int i = 0; i < 2; ++i) {
        TLabelObject& poly = Add(d, okPolygon, {}, 6, kPointSize);
        for (int k = 0; k < 6; ++k) {
            poly.SetPoint(k, 1500 + 500 * i + 150 * std::cos(k), 400 + 150 * std::sin(k));
        }
    }
    TLabelObject& freehand = Add(d, okFreehand, {}, 40, kPointSize);
    for (int k = 0; k < 40; ++k) freehand.SetPoint(k, 100 + 60 * k, 980 - (k % 5) * 10);
    d.StyleList[1].HatchStyle = 5;
}

struct LabelFixture {
    ScriptedUi ui;
    TProgramState state{ui};
    size_t objects = 0;

    explicit LabelFixture(unsigned groups, double dpi = kDpi)
    {
        TLabelDocument& d = state.Document;
        d.StyleList = {StartupStyle(), StartupStyle(), StartupStyle()};
        d.StyleList[0].FillColor = NoFill;
        d.StyleList[2].PenWidth = 2;
        d.StyleList[2].Font.SetFace("Times New Roman");
        if (groups & kTexts) AddTexts(d);
        if (groups & kFields) AddFields(d);
        if (groups & kBarCodes) AddBarCodes(d);
        if (groups & kShapes) AddShapes(d);
        objects = d.Objects.Count();

        // The page mapped onto a 300 dpi cell, as the page composition maps each label.
        ResetPageView(d, state.PageWidth, state.PageHeight);
        const double w = std::round(state.PageWidth * dpi) + 1;
        const double h = std::round(state.PageHeight * dpi) + 1;
        d.Viewport = {0, 0, w, h, w / d.PageExtent.X2, h / d.PageExtent.Y2};
        d.ViewWindow.UnitsPerPixelX = d.PageExtent.X2 / w;
        d.ViewWindow.UnitsPerPixelY = d.PageExtent.Y2 / h;
    }
};

void DrawLabels(benchmark::State& bench, unsigned groups)
{
    EnsureGuiApplication();
    LabelFixture label(groups);
    const TLabelSpec& stock = label.state.ActiveStock;
    QImage image(int(std::lround(stock.Width * kDpi)), int(std::lround(stock.Height * kDpi)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QtSurface surface(image);
    const TRenderContext context = RenderContextFor(label.state, nullptr);
    for (auto _ : bench) {
        DrawObjects(surface, label.state.Document, kModePrint, 0, context);
    }
    bench.counters["objects"] = double(label.objects);
    bench.counters["per_object"] = benchmark::Counter(
        double(label.objects), benchmark::Counter::kIsIterationInvariantRate |
                                   benchmark::Counter::kInvert);
}

// As a merge prints: fields whose texts change on every label, into a PDF at 1200 dpi, a
// page turned every 30 labels; and the same into a 300 dpi image.
void BM_MergedLabelPdf(benchmark::State& bench)
{
    EnsureGuiApplication();
    LabelFixture label(kMerged, 1200);
    QFile sink(QStringLiteral("/dev/null"));
    if (!sink.open(QIODevice::WriteOnly)) {
        bench.SkipWithError("no /dev/null");
        return;
    }
    QPdfWriter writer(&sink);
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QSizeF(label.state.ActiveStock.Width, label.state.ActiveStock.Height), QPageSize::Inch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    QtSurface surface(painter);
    TLabelDocument& d = label.state.Document;
    ChangingRecords records;
    const TRenderContext context = RenderContextFor(label.state, &records);
    for (auto _ : bench) {
        DrawObjects(surface, d, kModePrint, 0, context);
        if (++records.label % 30 == 0) writer.newPage();
    }
    bench.counters["per_label"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}

void BM_MergedLabelImage(benchmark::State& bench)
{
    EnsureGuiApplication();
    LabelFixture label(kMerged);
    const TLabelSpec& stock = label.state.ActiveStock;
    QImage image(int(std::lround(stock.Width * kDpi)), int(std::lround(stock.Height * kDpi)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QtSurface surface(image);
    ChangingRecords records;
    const TRenderContext context = RenderContextFor(label.state, &records);
    for (auto _ : bench) {
        DrawObjects(surface, label.state.Document, kModePrint, 0, context);
        ++records.label;
    }
}

void BM_LabelRendererOnly(benchmark::State& bench)
{
    LabelFixture label(kAll);
    bench_support::NullSurface surface;
    const TRenderContext context = RenderContextFor(label.state, nullptr);
    for (auto _ : bench) {
        DrawObjects(surface, label.state.Document, kModePrint, 0, context);
    }
    bench.counters["per_object"] = benchmark::Counter(
        double(label.objects), benchmark::Counter::kIsIterationInvariantRate |
                                   benchmark::Counter::kInvert);
}

void BM_Label(benchmark::State& s) { DrawLabels(s, kAll); }
void BM_Texts(benchmark::State& s) { DrawLabels(s, kTexts); }
void BM_BarCodes(benchmark::State& s) { DrawLabels(s, kBarCodes); }
void BM_Shapes(benchmark::State& s) { DrawLabels(s, kShapes); }

BENCHMARK(BM_Label)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Texts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BarCodes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Shapes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LabelRendererOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MergedLabelPdf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MergedLabelImage)->Unit(benchmark::kMicrosecond);

} // namespace
