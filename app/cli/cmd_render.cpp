// tabulon render LAYOUT.LOF -o OUT.png [--page N] [--dpi D] [options]: one page of labels
// composed as it prints (the records of the layout's database, no outlines) on a white page
// of the paper size, D dots per inch (300 unless given); --colours grey or mono writes it in
// 8-bit grey or 1-bit black and white.
// tabulon render LAYOUT.LOF -o OUT.png [--dpi D] --layout: the layout drawn once at actual
// size as it prints (print mode, serial counter 0, an empty record) on the same white page.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "app/cli/cli_pictures.h"
#include "app/cli/page_job.h"
#include "app/cli/picture_colours.h"
#include "app/cli/standard_output.h"
#include "core/base/file_system.h"
#include "core/base/system_reason.h"
#include "core/database/atomic_file.h"
#include "core/print/layout_picture.h"
#include "core/print/page_count.h"
#include "core/print/page_composition.h"
#include "qt/surface/banded_image.h"
#include "qt/surface/png_row_writer.h"

namespace tabulon::cli {

namespace {

// Device coordinates beyond this do not map (the drawing keeps 16-bit coordinates).
constexpr double kMaxSide = 32767;
// Letter at 1200 dpi fits; a poster at that resolution would take minutes to draw and
// gigabytes of address space, and few programs would open the picture.
constexpr double kMaxPixels = 150e6;

// The page is drawn in bands of about this many bytes of pixels and written as it goes: a
// 600-dpi Letter page needs a few megabytes rather than 135, and a band that stays in the
// processor's cache is quicker to fill, draw and reduce than the page through memory.
constexpr size_t kBandBytes = 4 << 20;

int NoMemory(const TPictureSize& size)
{
    std::fprintf(stderr, "tabulon: no memory for a %d x %d picture\n", size.Width, size.Height);
    return 1;
}

// The page drawn band by band into a PNG under a name of its own beside path, which takes
// path's place when it is complete, so an old picture is replaced whole or not at all. The
// image carries its resolution.
int WritePage(FileSystem& files, const TPictureSize& size, double dpi, PictureColours colours,
              const std::string& path, const BandedImage::DrawPage& draw)
{
    BandedImage page(size.Width, size.Height, dpi);
    if (page.IsNull()) return NoMemory(size);
    std::string work;
    errno = 0;
    const auto out = files.CreateBeside(path, work);
    const std::string cannot = path + ": the file cannot be written.";
    if (!out) {
        std::fprintf(stderr, "tabulon: %s\n", WithReason(cannot, errno != 0 ? std::strerror(errno) : "").c_str());
        return 1;
    }
    PngRowWriter png(*out, size.Width, size.Height, PngPixelsOf(colours), int(std::lround(dpi / 0.0254)));
    std::vector<uint8_t> scratch;
    const auto take = [&](const QRgb* row) { return png.WriteRow(RowInColours(row, size.Width, colours, scratch)); };
    const bool drawn = page.Draw(page.BandRowsFor(kBandBytes), draw, take);
    bool written = drawn && png.Finish();
    std::string why = png.Error();
    if (!out->Close() && written) {
        written = false;
        why = out->ErrorText();
    }
    if (written && ReplaceFileWith(work, path, files)) return 0;
    if (!written) files.Remove(work);
    // Nothing refused a row: the page could not be painted.
    if (!drawn && why.empty()) return NoMemory(size);
    std::fprintf(stderr, "tabulon: %s\n", WithReason(cannot, why).c_str());
    return 1;
}

} // namespace

int RunRender(const Args& args)
{
    const auto options = ParsePageJobOptions(args, PageCommand::Render);
    if (!options) return 2;
    // -o -: the picture is made as a file and sent when it is complete.
    StandardOutputFile toStdout;
    std::string output = options->output;
    if (IsStandardOutput(output)) {
        if (const int status = toStdout.Open("page.png")) return status;
        output = toStdout.Path();
    }
    PageJob job;
    if (const int status = OpenPageJob(*options, job, !options->layoutOnly)) return status;
    TProgramState& state = job.state;
    // Clip art through the image library; each unreadable picture is named once.
    CliPictures pictures(state);

    if (!options->layoutOnly) {
        // A page past the last would come out blank.
        const int32_t pages = CountPages(state, job.labels->Source(), state.StartLabel);
        if (options->page > pages) {
            return OptionRefused("--page " + std::to_string(options->page) + ": the labels fill " +
                                 std::to_string(pages) + " pages");
        }
    }
    const TPictureSize size = LayoutPictureSize(state, options->dpi);
    if (size.Width > kMaxSide || size.Height > kMaxSide) {
        return OptionRefused("the page would be wider or higher than 32767 pixels at " +
                             std::to_string(int(options->dpi)) + " dpi");
    }
    if (double(size.Width) * size.Height > kMaxPixels) {
        return OptionRefused("the page would have more than 150 million pixels at " +
                             std::to_string(int(options->dpi)) + " dpi");
    }
    const auto draw = [&](QtSurface& surface) {
        if (options->layoutOnly) {
            // The record buffer is empty: database fields print nothing.
            DrawLayoutPicture(surface, state, options->dpi, nullptr);
        } else {
            TComposeOptions compose;
            compose.StartLabel = state.StartLabel;
            const RealRect page{0, 0, double(size.Width), double(size.Height)};
            ComposePage(state, job.labels->Source(), surface, page, options->page, compose);
        }
    };
    const int status = WritePage(*state.Files, size, options->dpi, options->colours, output, draw);
    return status == 0 && IsStandardOutput(options->output) ? toStdout.CopyOut() : status;
}

} // namespace tabulon::cli
