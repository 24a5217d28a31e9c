// Drawing a 2-megapixel picture (1600 x 1250) into a 2.625 x 1 inch label cell of a 300 dpi
// page (788 x 300 pixels), as each label of a print job draws it: the job keeps the decoded
// picture, so a label costs the file check and the smooth stretch. The target is under
// 20 ms a label. The first drawing of a job, which decodes the PNG, is measured beside it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QGuiApplication>
#include <QImage>

#include "core/render/picture_drawing.h"
#include "qt/picture/qt_image_library.h"
#include "qt/surface/image_surface.h"

namespace {

using namespace tabulon;

constexpr int kPictureWidth = 1600;
constexpr int kPictureHeight = 1250;
constexpr int kCellWidth = 788;
constexpr int kCellHeight = 300;

void EnsureGuiApplication()
{
    static QGuiApplication* app = nullptr;
    if (app) return;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "picture_bench";
    static char* argv[] = {name, nullptr};
    app = new QGuiApplication(argc, argv);
}

// A photograph-like picture: smooth gradients with fine detail, saved as PNG once.
const std::string& PicturePath()
{
    static const std::string path = [] {
        QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
        for (int y = 0; y < kPictureHeight; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < kPictureWidth; ++x) {
                row[x] = qRgb(x * 255 / kPictureWidth, y * 255 / kPictureHeight, (x ^ y) & 0xFF);
            }
        }
        const auto p = (std::filesystem::temp_directory_path() / "tabulon_picture_bench.png").string();
        image.save(QString::fromStdString(p));
        return p;
    }();
    return path;
}

struct Page {
    ImageSurface image{2550, 3300, 300};
    TLabelDocument document;
};

void BM_PictureIntoLabelCellWithinAJob(benchmark::State& state)
{
    EnsureGuiApplication();
    Page page;
    QtImageLibrary library;
    TImageLibraryLink link;
    link.Installed = &library;
    PictureJob job(link);
    int32_t nw = 0, nh = 0;
    int label = 0;
    for (auto _ : state) {
        const int x = 75 + (label % 3) * 825, y = 150 + (label / 3 % 10) * 300;
        DrawPicture(page.image.surface, page.document, link, x, y, nw, nh, kCellWidth, kCellHeight,
                    PicturePath());
        UnloadImageLibrary(link);  // the end of the label's drawing pass
        ++label;
    }
    if (nw != kPictureWidth) state.SkipWithError("the picture was not drawn");
}
BENCHMARK(BM_PictureIntoLabelCellWithinAJob)->Unit(benchmark::kMillisecond);

void BM_PictureDecodedAndDrawn(benchmark::State& state)
{
    EnsureGuiApplication();
    Page page;
    QtImageLibrary library;
    TImageLibraryLink link;
    link.Installed = &library;
    int32_t nw = 0, nh = 0;
    for (auto _ : state) {
        DrawPicture(page.image.surface, page.document, link, 75, 150, nw, nh, kCellWidth, kCellHeight,
                    PicturePath());
        UnloadImageLibrary(link);  // no job: nothing kept
    }
    if (nw != kPictureWidth) state.SkipWithError("the picture was not drawn");
}
BENCHMARK(BM_PictureDecodedAndDrawn)->Unit(benchmark::kMillisecond);

} // namespace
