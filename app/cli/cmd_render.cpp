// tabulon render LAYOUT.LOF -o OUT.png [--page N] [--dpi D] [options]: one page of labels
// composed as it prints (the records of the layout's database, no outlines) on a white page
// of the paper size, D dots per inch (300 unless given); --colours grey or mono writes it in
// 8-bit grey or 1-bit black and white.
// tabulon render LAYOUT.LOF -o OUT.png [--dpi D] --layout: the layout drawn once at actual
// size as it prints (print mode, serial counter 0, an empty record) on the same white page.
#include <cmath>
#include <cstdio>
#include <string>

#include <QImage>

#include "app/cli/cli.h"
#include "app/cli/cli_pictures.h"
#include "app/cli/page_job.h"
#include "app/cli/picture_colours.h"
#include "core/print/layout_picture.h"
#include "core/print/page_count.h"
#include "core/print/page_composition.h"
#include "qt/surface/image_surface.h"

namespace tabulon::cli {

namespace {

// Device coordinates beyond this do not map (the drawing keeps 16-bit coordinates).
constexpr double kMaxSide = 32767;
// A picture of 4 bytes a pixel: Letter at 1200 dpi fits, a poster at that resolution does
// not, rather than exhausting the memory.
constexpr double kMaxPixels = 150e6;

// An old picture is replaced whole or not at all.
int SavePng(const QImage& image, const std::string& path, double dpi)
{
    const std::string failure = WritePng(image, path, dpi);
    if (failure.empty()) return 0;
    std::fprintf(stderr, "tabulon: %s\n", failure.c_str());
    return 1;
}

} // namespace

int RunRender(const Args& args)
{
    const auto options = ParsePageJobOptions(args, PageCommand::Render);
    if (!options) return 2;
    PageJob job;
    if (const int status = OpenPageJob(*options, job, !options->layoutOnly)) return status;
    TProgramState& state = job.state;
    // Clip art through the image library; each unreadable picture is named once.
    CliPictures pictures(state);

    if (!options->layoutOnly) {
        // A page past the last would come out blank.
        const int32_t pages = CountPages(state, *job.records, state.StartLabel);
        if (options->page > pages) {
            return UsageError("--page " + std::to_string(options->page) + ": the labels fill " +
                              std::to_string(pages) + " pages");
        }
    }
    const TPictureSize size = LayoutPictureSize(state, options->dpi);
    if (size.Width > kMaxSide || size.Height > kMaxSide) {
        return UsageError("the page would be wider or higher than 32767 pixels at " +
                          std::to_string(int(options->dpi)) + " dpi");
    }
    if (double(size.Width) * size.Height > kMaxPixels) {
        return UsageError("the page would have more than 150 million pixels at " +
                          std::to_string(int(options->dpi)) + " dpi");
    }
    ImageSurface picture(size.Width, size.Height, options->dpi);
    if (picture.image.isNull() || !picture.surface.IsActive()) {
        std::fprintf(stderr, "tabulon: no memory for a %d x %d picture\n", size.Width, size.Height);
        return 1;
    }

    if (options->layoutOnly) {
        // The record buffer is empty: database fields print nothing.
        DrawLayoutPicture(picture.surface, state, options->dpi, nullptr);
    } else {
        TComposeOptions compose;
        compose.StartLabel = state.StartLabel;
        const RealRect page{0, 0, double(size.Width), double(size.Height)};
        ComposePage(state, *job.records, picture.surface, page, options->page, compose);
    }
    picture.surface.End();
    const QImage written = InPictureColours(picture.image, options->colours);
    if (written.isNull()) {
        std::fprintf(stderr, "tabulon: no memory for a %d x %d picture\n", size.Width, size.Height);
        return 1;
    }
    return SavePng(written, options->output, options->dpi);
}

} // namespace tabulon::cli
