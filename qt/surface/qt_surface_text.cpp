#include "qt/surface/qt_surface.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>

#include "qt/surface/qt_colour.h"
#include "qt/surface/qt_rect.h"
#include "qt/surface/text_lines.h"
#include "qt/text/qt_text.h"

namespace tabulon {

void QtSurface::SetFont(const LogFont& font)
{
    const MadeFont& made = fonts_.Find(font);
    state_.font = made.font;
    state_.cell = made.cell;
    state_.fontId = made.id;
}

void QtSurface::SetSystemFont()
{
    state_.font = systemFont_;
    state_.cell = systemCell_;
    state_.fontId = 0;
}

void QtSurface::DrawTextLine(double x, double baseline, const QString& text, double width)
{
    if (state_.bkMode == BackgroundMode::Opaque && width > 0) {
        const double left = std::floor(x), right = std::ceil(x + width);
        painter_->fillRect(QRectF(left, baseline - state_.cell.ascent, right - left, state_.cell.height()),
                           QColorFromColorRef(state_.bkColor));
    }
    // Untransformed raster images take a picture of the line.
    if (raster_ && painter_->deviceTransform().isIdentity()) {
        const QRgb colour = QColorFromColorRef(state_.textColor).rgb();
        if (textImages_.Draw(*painter_, state_.fontId, state_.font, text, colour, x, baseline) !=
            TextImageCache::Outcome::NotKept) {
            return;
        }
    }
    painter_->setFont(state_.font);
    painter_->setPen(QColorFromColorRef(state_.textColor));
    painter_->drawText(QPointF(x, baseline), text);
}

void QtSurface::TextOut(int32_t x, int32_t y, std::string_view text)
{
    if (!IsActive()) return;
    const QString s = QStringFromCp1252(text);
    const double width = QFontMetricsF(state_.font).horizontalAdvance(s);
    double left = x;
    switch (state_.textAlign & kAlignCenter) {
    case kAlignCenter: left = x - width / 2; break;
    case kAlignRight: left = x - width; break;
    default: break;
    }
    double baseline = y + state_.cell.ascent;
    switch (state_.textAlign & kAlignBaseline) {
    case kAlignBaseline: baseline = y; break;
    case kAlignBottom: baseline = y - state_.cell.descent; break;
    default: break;
    }
    DrawTextLine(left, baseline, s, width);
}

int32_t QtSurface::DrawText(std::string_view text, IntRect& box, uint32_t flags)
{
    LineBreaking breaking;
    breaking.singleLine = (flags & kDtSingleLine) != 0;
    breaking.wordBreak = (flags & kDtWordBreak) != 0;
    breaking.maxWidth = double(box.right) - box.left;
    const std::vector<TextLine>& lines = layouts_.Lines(state_.fontId, state_.font, text, breaking);
    const int lineHeight = state_.cell.height();
    const int32_t height = int32_t(lines.size()) * lineHeight;

    if (flags & kDtCalcRect) {
        double widest = 0;
        for (const TextLine& line : lines) widest = std::max(widest, line.width);
        box.right = box.left + static_cast<int32_t>(std::ceil(widest));
        box.bottom = box.top + height;
        return height;
    }
    if (!IsActive()) return height;

    const bool clipped = (flags & kDtNoClip) == 0;
    if (clipped) {
        painter_->save();
        painter_->setClipRect(QRectFromIntRect(box), painter_->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        double left = box.left;
        if (flags & kDtCenter) left = box.left + (double(box.right) - box.left - line.width) / 2;
        else if (flags & kDtRight) left = box.right - line.width;
        DrawTextLine(left, double(box.top) + double(i) * lineHeight + state_.cell.ascent, line.text, line.width);
    }
    if (clipped) painter_->restore();
    return height;
}

} // namespace tabulon
