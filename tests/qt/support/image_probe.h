#pragma once
// Reading test images: colours without alpha, where the ink is, how many pixels match.
#include <functional>
#include <string>

#include <QImage>
#include <QRect>
#include <QRgb>

namespace tabulon {

inline QRgb RgbAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

constexpr QRgb kWhiteRgb = 0xFFFFFF;
constexpr QRgb kBlackRgb = 0x000000;

// The smallest rectangle holding every pixel of area (the whole image by default) that is
// not the background colour; empty when there is none.
QRect InkBounds(const QImage& image, QRgb background = kWhiteRgb, QRect area = QRect());

// The same for dark pixels only (each channel below half): the core of antialiased glyphs.
QRect DarkBounds(const QImage& image, QRect area = QRect());

// How many pixels of area satisfy the test.
int CountPixels(const QImage& image, QRect area, const std::function<bool(QRgb)>& test);

// A text picture of area ('#' not background, '.' background), to show in failure messages.
std::string Picture(const QImage& image, QRect area, QRgb background = kWhiteRgb);

} // namespace tabulon
