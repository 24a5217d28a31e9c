/*
 * Draws, measures and bounds text for a surface, turning logical positions into device pixels.
 * Setting a font realises it for the current mapping, but EnsureFont must still run before the
 * font, cell or advances are used, because the system font is made late and a changed mapping
 * needs a new size. TextOut and ExtTextOut pass one line to PaintText, which aligns and turns it;
 * DrawText lays out lines in a box. All three end in DrawTextLine, which uses a kept picture, a
 * shaped text or single characters. TextReach repeats DrawText's placing without drawing.
 */
#include "qt/surface/qt_surface.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>

#include "qt/surface/qt_colour.h"
#include "qt/surface/qt_rect.h"
#include "qt/surface/shaped_text.h"
#include "qt/surface/text_lines.h"
#include "qt/text/qt_text.h"

namespace tabulon {

namespace {

// A font size scaled by the mapping keeps its sign, and does not become 0 (the default size).
int16_t ScaledFontSize(int16_t size, int32_t scaled)
{
    if (size == 0) return 0;
    // The sign is put back after the clamp: size -12 with scaled 24 gives -24, and with scaled 0
    // gives -1. The upper bound keeps both signs within int16_t.
    const int32_t magnitude = std::clamp<int32_t>(scaled, 1, 32767);
    return static_cast<int16_t>(size < 0 ? -magnitude : magnitude);
}

} // namespace

void QtSurface::SetFont(const LogFont& font)
{
    state_.logFont = font;
    RealiseFont();
}

void QtSurface::SetSystemFont()
{
    state_.logFont.reset();
    RealiseFont();
}

// Notes the mapping used in fontMapping, so that EnsureFont can tell when the result is out of
// date. Only a local copy of logFont is scaled; scaling the stored one would compound with each
// realising.
void QtSurface::RealiseFont()
{
    state_.fontMapping = state_.mapping;
    if (!state_.logFont) {
        // Only marked as due: until EnsureFont runs, font, cell and advances still belong to the
        // font selected before.
        state_.systemFontDue = true;
        state_.fontId = 0;
        return;
    }
    state_.systemFontDue = false;
    LogFont font = *state_.logFont;
    font.Height = ScaledFontSize(font.Height, state_.mapping.ScaleY(font.Height));
    font.Width = ScaledFontSize(font.Width, state_.mapping.ScaleX(font.Width));
    const MadeFont& made = fonts_.Find(font);
    state_.font = made.font;
    state_.cell = made.cell;
    state_.advances = made.advances;
    state_.fontId = made.id;
}

void QtSurface::EnsureFont()
{
    if (!state_.logFont && state_.systemFontDue) {
        if (!systemFont_) {
            const QFont font = SystemQFont(dpi_);
            systemFont_ = SystemFont{font, CellMetricsOf(font),
                                     std::make_shared<CharAdvances>(font, painter_ ? painter_->device() : nullptr)};
        }
        state_.font = systemFont_->font;
        state_.cell = systemFont_->cell;
        state_.advances = systemFont_->advances;
        state_.systemFontDue = false;
        return;
    }
    // Only the extents are compared, since they set the scale; moving an origin keeps the font.
    if (state_.logFont && (state_.fontMapping.windowExt != state_.mapping.windowExt ||
                           state_.fontMapping.viewportExt != state_.mapping.viewportExt)) {
        RealiseFont();
    }
}

void QtSurface::DrawTextLine(double x, double baseline, const QString& text, double width,
                             const std::vector<double>& offsets, const ShapedText* shaped)
{
    if (state_.bkMode == BackgroundMode::Opaque && width > 0) {
        // Widened to whole pixels so that no column is half covered: x 10.3 and width 20.2 fill
        // from 10 to 31.
        const double left = std::floor(x), right = std::ceil(x + width);
        painter_->fillRect(QRectF(left, baseline - state_.cell.ascent, right - left, state_.cell.height()),
                           QColorFromColorRef(state_.bkColor));
    }
    const bool upright = painter_->deviceTransform().isIdentity();
    // A line far from the band of the page being drawn, or wholly outside the clip, is left
    // out: laying its glyphs costs as much as drawing them. Its picture is kept or made all the
    // same, so that the lines after it are drawn as they are when the page is drawn whole.
    const bool shows = !upright || (MayShow(TextExtent(x, baseline, width)) && !OffDevice(TextExtent(x, baseline, width)));
    // Untransformed raster images take a picture of the line; turned text (the painter
    // rotated) and characters placed one by one are drawn by Qt.
    if (raster_ && offsets.empty() && upright) {
        const QRgb colour = QColorFromColorRef(state_.textColor).rgb();
        // Drawn and NoInk both finish the line, NoInk because there is nothing to paint; after
        // NotKept the line is drawn below.
        if (textImages_.Draw(*painter_, state_.fontId, state_.font, text, colour, x, baseline, shows) !=
            TextImageCache::Outcome::NotKept) {
            return;
        }
    }
    if (!shows) return;
    painter_->setPen(QColorFromColorRef(state_.textColor));
    if (shaped) {
        shaped->Draw(*painter_, QPointF(x, baseline));
        return;
    }
    painter_->setFont(state_.font);
    if (offsets.empty()) {
        painter_->drawText(QPointF(x, baseline), text);
        return;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        painter_->drawText(QPointF(x + offsets[size_t(i)], baseline), text.at(i));
    }
}

// Bounds an upright line generously, since glyphs can reach outside their advances and the cell.
// The margin is half an em on each side: pixel size 20, cell height 24 and stretch 150 give an em
// of 36 and a margin of 18. The max calls also cover a font with no pixel size (-1) or no stretch
// set (0).
QRectF QtSurface::TextExtent(double x, double baseline, double width) const
{
    const double em = std::max(state_.font.pixelSize(), state_.cell.height()) * std::max(state_.font.stretch(), 100) / 100.0;
    const double margin = em / 2;
    return QRectF(x - margin, baseline - state_.cell.ascent - margin, std::max(0.0, width) + 2 * margin,
                  state_.cell.height() + 2 * margin);
}

// Places one line about the device point (x, y). With empty offsets the text is shaped and
// measured here; otherwise they hold each character's start and, last, the line's end, which
// serves as the width.
void QtSurface::PaintText(int32_t x, int32_t y, const QString& text, const std::vector<double>& offsets)
{
    // Measured and drawn from one shaping.
    ShapedText shaping;
    if (offsets.empty()) shaping = ShapedText(text, state_.font, painter_->device(), state_.advances.get());
    const ShapedText* shaped = offsets.empty() ? &shaping : nullptr;
    const double width = offsets.empty() ? shaping.Width() : offsets.back();
    double left = 0;
    // kAlignCenter doubles as the mask: as in GDI, its bits include that of kAlignRight, so the
    // whole field is compared, not one bit.
    switch (state_.textAlign & kAlignCenter) {
    case kAlignCenter: left = -width / 2; break;
    case kAlignRight: left = -width; break;
    default: break;
    }
    // With y 100, ascent 15 and descent 4, the baseline falls at 115 by default, 100 for
    // kAlignBaseline and 96 for kAlignBottom.
    double baseline = state_.cell.ascent;
    switch (state_.textAlign & kAlignBaseline) {
    case kAlignBaseline: baseline = 0; break;
    case kAlignBottom: baseline = -state_.cell.descent; break;
    default: break;
    }
    // Counted in tenths of a degree: 900 is a quarter turn, and multiples of 3600 are upright.
    const int escapement = state_.logFont ? state_.logFont->Escapement : 0;
    if (escapement % 3600 == 0) {
        Reach(TextExtent(x + left, y + baseline, width));
        DrawTextLine(x + left, y + baseline, text, width, offsets, shaped);
        return;
    }
    // TextExtent bounds upright lines only. The rotation below also makes the device transform
    // differ from identity, which keeps DrawTextLine from using the picture cache and from leaving
    // the line out.
    ReachAll();
    // The line turns about the reference point; the device's y axis points down, so a
    // counter-clockwise turn is a negative angle to Qt.
    painter_->save();
    painter_->translate(x, y);
    painter_->rotate(-escapement / 10.0);
    DrawTextLine(left, baseline, text, width, offsets, shaped);
    painter_->restore();
}

void QtSurface::TextOut(int32_t x, int32_t y, std::string_view text)
{
    if (!IsActive()) return;
    EnsureFont();
    const IntPoint p = Dev(x, y);
    PaintText(p.x, p.y, QStringFromCp1252(text), {});
}

void QtSurface::ExtTextOut(int32_t x, int32_t y, std::string_view text, std::span<const int32_t> advances)
{
    if (!IsActive()) return;
    EnsureFont();
    const IntPoint p = Dev(x, y);
    const QString s = QStringFromCp1252(text);
    if (s.isEmpty()) return;
    // Each character's place from the logical sum of the advances before it, so rounding
    // does not add up along the line; the text runs left to right however the mapping turns.
    const QFontMetricsF metrics(state_.font);
    const double scale = std::fabs(state_.mapping.XRatio());
    std::vector<double> offsets(size_t(s.size()) + 1, 0.0);
    double logical = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const size_t k = size_t(i);
        // Advances beyond the text are ignored, and characters beyond the advances take the font's
        // own width, already in device pixels.
        if (k < advances.size()) {
            logical += advances[k];
            // Advances 7, 7, 7 at scale 0.5 give offsets 4, 7, 11; rounding each advance by itself
            // would give 4, 8, 12.
            offsets[k + 1] = std::round(logical * scale);
        } else {
            offsets[k + 1] = offsets[k] + metrics.horizontalAdvance(s.at(i));
        }
    }
    PaintText(p.x, p.y, s, offsets);
}

const std::vector<TextLine>& QtSurface::LaidOutLines(std::string_view text, const IntRect& box, uint32_t flags)
{
    LineBreaking breaking;
    breaking.singleLine = (flags & kDtSingleLine) != 0;
    breaking.wordBreak = (flags & kDtWordBreak) != 0;
    // Both the box and the font are in device pixels here. Subtracting as doubles keeps a very
    // wide box from overflowing int32_t.
    breaking.maxWidth = double(box.right) - box.left;
    breaking.utf8 = (flags & kDtUtf8) != 0;
    return layouts_.Lines(state_.fontId, state_.font, painter_ ? painter_->device() : nullptr, state_.advances.get(),
                          text, breaking);
}

// Returns nullopt when the surface is inactive or its painter transformed, and an empty rectangle
// at the box's top left when the text has no extent. The placing of lines must stay in step with
// DrawText, or the bounds will miss what it draws.
std::optional<IntRect> QtSurface::TextReach(std::string_view text, const IntRect& logicalBox, uint32_t flags)
{
    // Upright lines only, the way DrawText lays them out and TextExtent bounds each.
    if (!IsActive() || !painter_->deviceTransform().isIdentity()) return std::nullopt;
    EnsureFont();
    const IntRect box = DevRect(logicalBox);
    const std::vector<TextLine>& lines = LaidOutLines(text, box, flags);
    QRectF reach;
    const int lineHeight = state_.cell.height();
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        double left = box.left;
        if (flags & kDtCenter) left = box.left + (double(box.right) - box.left - line.width) / 2;
        else if (flags & kDtRight) left = box.right - line.width;
        const double baseline = double(box.top) + double(i) * lineHeight + state_.cell.ascent;
        reach |= TextExtent(left, baseline, line.width);
    }
    if (reach.isEmpty()) return IntRect{logicalBox.left, logicalBox.top, logicalBox.left, logicalBox.top};
    // Back to logical pixels, a pixel wider on each side for the rounding.
    const WindowMapping& m = state_.mapping;
    const auto backX = [&](double x) { return m.windowOrg.x + (x - m.viewportOrg.x) / m.XRatio(); };
    const auto backY = [&](double y) { return m.windowOrg.y + (y - m.viewportOrg.y) / m.YRatio(); };
    // A mirrored mapping has a negative ratio and swaps the edges, hence the min and max below.
    const double x1 = backX(reach.left()), x2 = backX(reach.right());
    const double y1 = backY(reach.top()), y2 = backY(reach.bottom());
    const auto clamp = [](double v) { return int32_t(std::clamp(v, -double(kMaxDeviceCoordinate), double(kMaxDeviceCoordinate))); };
    // Edges 10.4 and 30.2 become 9 and 32. The clamp comes before the conversion because an
    // out-of-range double has no defined int32_t value.
    return IntRect{clamp(std::floor(std::min(x1, x2))) - 1, clamp(std::floor(std::min(y1, y2))) - 1,
                   clamp(std::ceil(std::max(x1, x2))) + 1, clamp(std::ceil(std::max(y1, y2))) + 1};
}

// Measuring needs no active painter, so the activity test comes after the kDtCalcRect branch. Each
// path returns the logical height of all the lines, whether or not they are drawn.
int32_t QtSurface::DrawText(std::string_view text, IntRect& logicalBox, uint32_t flags)
{
    EnsureFont();
    IntRect box = DevRect(logicalBox);
    const std::vector<TextLine>& lines = LaidOutLines(text, box, flags);
    const int lineHeight = state_.cell.height();
    const int32_t height = int32_t(lines.size()) * lineHeight;
    const bool identity = state_.mapping.IsIdentity();
    const int32_t logicalHeight = identity ? height : std::abs(state_.mapping.UnscaleY(height));

    if (flags & kDtCalcRect) {
        double widest = 0;
        for (const TextLine& line : lines) widest = std::max(widest, line.width);
        // Rounded up so that the box holds the widest line: 40.2 gives 41. The box's top left
        // corner stays where it is.
        const int32_t measured = static_cast<int32_t>(std::ceil(widest));
        logicalBox.right = logicalBox.left + (identity ? measured : std::abs(state_.mapping.UnscaleX(measured)));
        logicalBox.bottom = logicalBox.top + logicalHeight;
        return logicalHeight;
    }
    if (!IsActive()) return logicalHeight;

    const bool clipped = (flags & kDtNoClip) == 0;
    // Lines clipped to the box lie within the box.
    if (clipped) Reach(QRectF(QRectFromIntRect(box)));
    if (clipped) {
        painter_->save();
        // A clip already set is narrowed, not replaced, so the text stays inside both; the restore
        // after the loop brings the old one back.
        painter_->setClipRect(QRectFromIntRect(box), painter_->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        double left = box.left;
        if (flags & kDtCenter) left = box.left + (double(box.right) - box.left - line.width) / 2;
        else if (flags & kDtRight) left = box.right - line.width;
        const double baseline = double(box.top) + double(i) * lineHeight + state_.cell.ascent;
        // Without the clip a line may leave the box, so each one reports its own extent.
        if (!clipped) Reach(TextExtent(left, baseline, line.width));
        DrawTextLine(left, baseline, line.text, line.width, {}, &line.shaped);
    }
    if (clipped) painter_->restore();
    return logicalHeight;
}

} // namespace tabulon
