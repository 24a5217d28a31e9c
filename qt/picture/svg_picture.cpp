#include "qt/picture/svg_picture.h"

#include <cmath>

#include <QSvgRenderer>

#include "qt/picture/svg_images.h"
#include "qt/picture/svg_size.h"

namespace tabulon {

std::shared_ptr<const SvgPicture> SvgPicture::FromSvg(const QByteArray& svg, const std::string& directory)
{
    const std::optional<QByteArray> drawing = SvgWithOwnImagesOnly(svg, directory);
    if (!drawing) return nullptr;
    auto renderer = std::make_unique<QSvgRenderer>(*drawing);
    if (!renderer->isValid()) return nullptr;
    renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
    TBitmapHeader natural{renderer->defaultSize().width(), renderer->defaultSize().height()};
    if (const auto declared = SvgDeclaredSize(svg)) {
        natural = {int32_t(std::lround(declared->width())), int32_t(std::lround(declared->height()))};
    }
    return std::shared_ptr<const SvgPicture>(new SvgPicture(std::move(renderer), natural));
}

SvgPicture::SvgPicture(std::unique_ptr<QSvgRenderer> renderer, TBitmapHeader natural)
    : renderer_(std::move(renderer)), natural_(natural)
{
}

SvgPicture::~SvgPicture() = default;

TBitmapHeader SvgPicture::NaturalSize() const { return natural_; }

void SvgPicture::Paint(QPainter& painter, const QRectF& target) const
{
    renderer_->render(&painter, target);
}

} // namespace tabulon
