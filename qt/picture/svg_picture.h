#pragma once
// An SVG drawing, painted by Qt's SVG renderer (in its module, tabulon-svg.so:
// qt/modules/loadable_module.h): its view box stretched into the target.
#include <memory>
#include <string>

#include <QByteArray>

#include "qt/picture/qt_picture.h"

namespace tabulon {

class SvgPicture final : public VectorPicture {
public:
    // Nothing when the text is not an SVG drawing the renderer can read, or the renderer is
    // not there. The drawing's images may come from directory or below (svg_images.h);
    // without one, from data: URLs only.
    static std::shared_ptr<const SvgPicture> FromSvg(const QByteArray& svg, const std::string& directory = {});
    ~SvgPicture() override;
    SvgPicture(const SvgPicture&) = delete;
    SvgPicture& operator=(const SvgPicture&) = delete;

    // The drawing's width and height at 96 pixels per inch; a drawing without them is as
    // large as its view box.
    TBitmapHeader NaturalSize() const override;

protected:
    void Paint(QPainter& painter, const QRectF& target) const override;

private:
    SvgPicture(void* renderer, TBitmapHeader natural);
    void* renderer_;
    TBitmapHeader natural_;
};

} // namespace tabulon
