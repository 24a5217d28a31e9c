// tabulon render LAYOUT.LOF -o OUT.png [options]: one composed page of labels as a PNG
// picture, white, without outlines; with --layout the layout once at its real size.
#include <cmath>
#include <cstdio>

#include <QImage>
#include <QSaveFile>

#include "app/cli/cli.h"
#include "app/cli/page_job.h"
#include "core/database/field_access.h"
#include "core/drawing/layout_picture.h"
#include "core/print/page_composition.h"
#include "qt/surface/image_surface.h"

namespace tabulon::cli {

namespace {

// Device coordinates beyond this do not map (the drawing keeps 16-bit coordinates).
constexpr double kMaxSide = 32767;
// A picture of 4 bytes a pixel: Letter at 1200 dpi fits, a poster at that resolution does
// not, rather than exhausting the memory.
constexpr double kMaxPixels = 150e6;

int Refused(const std::string& message)
{
    std::fprintf(stderr, "tabulon: %s\n", message.c_str());
    return 1;
}

// Writes the PNG under a temporary name beside path and renames it when it is complete.
int SavePng(const QImage& image, const std::string& path)
{
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        return Refused(path + ": the file cannot be written (" + file.errorString().toStdString() +
                       ").");
    }
    return 0;
}

} // namespace

int RunRender(const Args& args)
{
    const auto options = ParsePageJobOptions(args, PageCommand::Render);
    if (!options) return 2;
    PageJob job;
    if (const int status = OpenPageJob(*options, job)) return status;
    TProgramState& state = job.state;

    const double width = std::round(state.PageWidth * options->dpi);
    const double height = std::round(state.PageHeight * options->dpi);
    if (width > kMaxSide || height > kMaxSide) {
        return UsageError("--dpi " + std::to_string(options->dpi) + ": the page would be wider or " +
                          "higher than 32767 pixels");
    }
    if (width * height > kMaxPixels) {
        return UsageError("--dpi " + std::to_string(options->dpi) + ": the page would have more " +
                          "than 150 million pixels");
    }
    ImageSurface picture(int(width), int(height), options->dpi);
    if (picture.image.isNull() || !picture.surface.IsActive()) {
        return Refused("no room for a picture of " + std::to_string(int(width)) + " x " +
                       std::to_string(int(height)) + " pixels");
    }

    if (options->layoutOnly) {
        // The layout shows the record labels would show first.
        int32_t index = state.Document.CurrentRecord;
        job.records->Read(state.RecordBuffer, index, 0, false, {});
        const TRecordBufferAccess record(state.RecordBuffer, job.records->Layout());
        DrawLayoutPicture(picture.surface, state, options->dpi, &record);
    } else {
        TComposeOptions compose;
        compose.StartLabel = state.StartLabel;
        ComposePage(state, *job.records, picture.surface, {0, 0, width, height}, options->page,
                    compose);
    }
    picture.surface.End();
    return SavePng(picture.image, options->output);
}

} // namespace tabulon::cli
