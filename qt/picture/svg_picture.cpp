/*
 * Turns SVG text into a picture that keeps a live renderer from a separately loaded module.
 * FromSvg filters the text, binds the module, opens the renderer and settles the natural size.
 * Paint and the destructor then hand the same opaque renderer back to the module, through one
 * table of functions shared by all pictures.
 */
#include "qt/picture/svg_picture.h"

#include <cmath>
#include <optional>

#include "qt/modules/loadable_module.h"
#include "qt/picture/svg_images.h"
#include "qt/picture/svg_size.h"

namespace tabulon {

namespace {

struct SvgModule {
    void* (*open)(const QByteArray* svg, int* width, int* height);
    void (*paint)(void* renderer, QPainter* painter, const QRectF* target);
    void (*close)(void* renderer);
};

const SvgModule* Svg()
{
    // The lookup runs once, on the first call, and its outcome is kept: a module that did not bind
    // is not tried again. All three functions must bind, or none is used.
    static const std::optional<SvgModule> module = []() -> std::optional<SvgModule> {
        constexpr const char* kFile = "tabulon-svg.so";
        SvgModule m;
        const bool found = BindModuleFunction(m.open, kFile, "tabulon_svg_open") &&
                           BindModuleFunction(m.paint, kFile, "tabulon_svg_paint") &&
                           BindModuleFunction(m.close, kFile, "tabulon_svg_close");
        if (!found) return std::nullopt;
        return m;
    }();
    return module ? &*module : nullptr;
}

} // namespace

std::shared_ptr<const SvgPicture> SvgPicture::FromSvg(const QByteArray& svg, const std::string& directory)
{
    const std::optional<QByteArray> drawing = SvgWithOwnImagesOnly(svg, directory);
    if (!drawing) return nullptr;
    const SvgModule* module = Svg();
    if (!module) return nullptr;
    int width = 0, height = 0;
    void* renderer = module->open(&*drawing, &width, &height);
    if (!renderer) return nullptr;
    TBitmapHeader natural{width, height};
    // A declared size replaces the renderer's default only when both lengths are absolute: 1in by
    // 0.5in gives 96 x 48.
    if (const auto declared = SvgDeclaredSize(svg)) {
        natural = {int32_t(std::lround(declared->width())), int32_t(std::lround(declared->height()))};
    }
    return std::shared_ptr<const SvgPicture>(new SvgPicture(renderer, natural));
}

SvgPicture::SvgPicture(void* renderer, TBitmapHeader natural) : renderer_(renderer), natural_(natural) {}

// A picture is made only after Svg() returned a table, which then stays for the run, so neither
// this call nor Paint checks for null.
SvgPicture::~SvgPicture() { Svg()->close(renderer_); }

TBitmapHeader SvgPicture::NaturalSize() const { return natural_; }

void SvgPicture::Paint(QPainter& painter, const QRectF& target) const { Svg()->paint(renderer_, &painter, &target); }

} // namespace tabulon
