// tabulon render LAYOUT.LOF -o OUT.png [--dpi D] --layout: the layout drawn once at actual
// size as it prints (print mode, serial counter 0, an empty record) on a white page of the
// page size, D dots per inch (300 unless given).
#include <cstdio>
#include <string>

#include "app/cli/cli.h"
#include "core/base/fixed_text.h"
#include "core/drawing/layout_file.h"
#include "core/drawing/layout_picture.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "qt/surface/image_surface.h"

namespace tabulon::cli {

namespace {

constexpr const char* kUsage = "usage: tabulon render LAYOUT.LOF -o OUT.png [--dpi D] --layout";
// A letter page at 1200 dpi is half a gigabyte of pixels; more is not worth the memory.
constexpr double kMinDpi = 10.0;
constexpr double kMaxDpi = 1200.0;

struct RenderOptions {
    std::string layout;
    std::string output;
    double dpi = 300.0;
    bool layoutOnly = false;
};

// The options, or the usage error's exit status in status.
bool ParseOptions(const Args& args, RenderOptions& o, int& status)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-o" || a == "--dpi") {
            if (i + 1 == args.size()) {
                status = UsageError(a + " needs a value; " + kUsage);
                return false;
            }
            const std::string& value = args[++i];
            if (a == "-o") {
                o.output = value;
            } else if (!TryParseRealText(value, o.dpi) || !(o.dpi >= kMinDpi && o.dpi <= kMaxDpi)) {
                status = UsageError("--dpi must be a number from 10 to 1200, not \"" + value + "\"");
                return false;
            }
        } else if (a == "--layout") {
            o.layoutOnly = true;
        } else if (a.size() > 1 && a[0] == '-') {
            status = UsageError("unknown option \"" + a + "\"; " + kUsage);
            return false;
        } else if (o.layout.empty()) {
            o.layout = a;
        } else {
            status = UsageError("one layout only; " + std::string(kUsage));
            return false;
        }
    }
    if (o.layout.empty() || o.output.empty()) {
        status = UsageError(kUsage);
        return false;
    }
    if (!o.layoutOnly) {
        status = UsageError("only --layout can be rendered yet (the label sheet comes later)");
        return false;
    }
    return true;
}

} // namespace

int RunRender(const Args& args)
{
    RenderOptions options;
    int status = 0;
    if (!ParseOptions(args, options, status)) return status;

    ScriptedUi ui;
    TProgramState state(ui);
    if (!LoadLayout(state, options.layout)) {
        for (const auto& m : ui.messages) std::fprintf(stderr, "%s\n", m.text.c_str());
        return 1;
    }

    const TPictureSize size = LayoutPictureSize(state, options.dpi);
    ImageSurface picture(size.Width, size.Height, options.dpi);
    if (picture.image.isNull()) {
        std::fprintf(stderr, "tabulon: no memory for a %d x %d picture\n", size.Width, size.Height);
        return 1;
    }
    // The record buffer is empty: database fields print nothing.
    DrawLayoutPicture(picture.surface, state, options.dpi, nullptr);
    picture.surface.End();

    const std::string error = WritePng(picture.image, options.output, options.dpi);
    if (!error.empty()) {
        std::fprintf(stderr, "tabulon: %s: %s\n", options.output.c_str(), error.c_str());
        return 1;
    }
    return 0;
}

} // namespace tabulon::cli
