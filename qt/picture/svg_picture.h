#pragma once
// An SVG drawing, painted by Qt's SVG renderer: its view box stretched into the target.
#include <memory>
#include <string>

#include <QByteArray>

#include "qt/picture/qt_picture.h"

class QSvgRenderer;

namespace tabulon {

class SvgPicture final : public VectorPicture {
public:
    // Nothing when the text is not an SVG drawing the renderer can read. The drawing's
    // images may come from directory or below (svg_images.h); without one, from data: URLs
    // only.
    static std::shared_ptr<const SvgPicture> FromSvg(const QByteArray& svg, const std::string& directory = {});
    ~SvgPicture() override;

    // The drawing's width and height at 96 pixels per inch; a drawing without them is as
    // large as its view box.
    TBitmapHeader NaturalSize() const override;

protected:
    void Paint(QPainter& painter, const QRectF& target) const override;

private:
    SvgPicture(std::unique_ptr<QSvgRenderer> renderer, TBitmapHeader natural);
    std::unique_ptr<QSvgRenderer> renderer_;
    TBitmapHeader natural_;
};

} // namespace tabulon
