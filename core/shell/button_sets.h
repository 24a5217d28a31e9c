#pragma once
// The button bar's sets as data and where their buttons stand. The bar widget loads a set,
// keeps each button's state and paints; which button a point hits and where each one lies
// is decided here.
#include <cstdint>
#include <span>
#include <vector>

#include "core/base/rect.h"

namespace tabulon {

inline constexpr int16_t kButtonSetDesign = 1468;
inline constexpr int16_t kButtonSetNone = 1469;
inline constexpr int16_t kButtonSetPreview = 1274;
inline constexpr int16_t kButtonSetDatabase = 1278;

// The frame bitmaps and the pattern of disabled pictures.
inline constexpr int16_t kBitmapRaisedFrame = 1280;
inline constexpr int16_t kBitmapPressedFrame = 1281;
inline constexpr int16_t kBitmapDisabledPattern = 1702;

// Record flags.
inline constexpr int16_t kButtonStartsDown = 1;
inline constexpr int16_t kButtonStartsDisabled = 2;
inline constexpr int16_t kButtonGapBefore = 8;

enum class ButtonKind : int16_t { Latched = 0, Momentary = 1 };

// One record of a button set: four signed 16-bit words.
struct TButtonRecord {
    int16_t Bitmap = 0;   // the 27 x 27 picture
    int16_t Command = 0;  // posted on a click, and whose hint the status bar shows
    int16_t Flags = 0;
    int16_t Kind = 0;     // 1 momentary; any other value latched
    bool Momentary() const { return Kind == int16_t(ButtonKind::Momentary); }
    bool operator==(const TButtonRecord&) const = default;
};

// The records of a set in order from the top; empty for the set of no buttons and for a set
// the program does not have.
std::span<const TButtonRecord> ButtonSet(int set);

// Every picture any set shows, each once.
std::vector<int16_t> ButtonPictures();

struct TButtonGeometry {
    int FrameWidth = 32;
    int FrameHeight = 32;
    int Margin = 3;
    int BorderWidth = 1;  // the system's window border, which the bar's left border hides
    int GroupGap = 0;     // half the default font's character height
};

inline constexpr int kGlyphSize = 27;

// The client width of the bar: one frame and a margin either side.
int ButtonBarWidth(const TButtonGeometry& g);

// Each button's rectangle in bar client coordinates. Neighbours share one row of pixels,
// so buttons stand FrameHeight - 1 apart, with GroupGap more before a flagged one.
std::vector<IntRect> ButtonRects(std::span<const TButtonRecord> set, const TButtonGeometry& g);

// The index of the first rectangle holding the point (the upper of two buttons on their
// shared row), or -1.
int ButtonAt(std::span<const IntRect> rects, IntPoint p);

bool RectContains(const IntRect& r, IntPoint p);

} // namespace tabulon
