#pragma once
// The status bar's panes as data and their geometry. The bar itself only paints what is
// computed here: the pane rectangles for a bar width, the separators between them and the
// rows of its three-dimensional edges.
#include <cstdint>
#include <span>
#include <vector>

#include "core/base/rect.h"

namespace tabulon {

// How a pane's Size is read.
enum class PaneSizeMode : int16_t {
    Pixels = 1,         // Size pixels
    QuarterChars = 2,   // Size quarters of the bar font's average character width
    BarShare = 3,       // Size ten-thousandths of the bar's width
    ScreenShare = 4,    // Size ten-thousandths of the full-screen client width
};

// One record of a pane table: four signed 16-bit words.
struct TStatusPaneRecord {
    int16_t Group = 0;
    int16_t Id = 0;
    int16_t Size = 0;
    int16_t SizeMode = 0;  // a PaneSizeMode; any other value gives a pane of no width
    bool operator==(const TStatusPaneRecord&) const = default;
};

inline constexpr int16_t kStatusPaneTableId = 1481;
inline constexpr int16_t kStatusGroup = 1273;
inline constexpr int16_t kStatusPanePosition = 1270;  // left: position, record or page
inline constexpr int16_t kStatusPaneHint = 1271;      // right: stock name or command hint
inline constexpr int kStatusMargin = 3;

// The program's pane table, in table order.
std::span<const TStatusPaneRecord> StatusPaneTable();

// What the pane widths depend on besides the bar's width.
struct TPaneMetrics {
    int AvgCharWidth = 0;     // of the bar font
    int TextHeight = 0;       // the bar font's cell height
    int FullScreenWidth = 0;  // the screen's full-screen client width
};

// The bar font's average character width from the width of the 52 letters a-z A-Z measured
// as one string.
int AverageCharWidth(int widthOfAlphabet);

// The client height of the bar: its text rows and a band of Margin above and below.
int StatusBarHeight(int textHeight);

struct TLaidOutPane {
    TStatusPaneRecord Record;
    IntRect Rect;  // bar client coordinates; the text's top-left corner is (left, top)
};

// Every pane's rectangle for a bar of the given client width. Each group is laid out from
// the left edge; a pane of width w takes x + Margin .. x + w - Margin.
std::vector<TLaidOutPane> LayoutPanes(std::span<const TStatusPaneRecord> table, int width,
                                      const TPaneMetrics& metrics);

// The x of each separator drawn for a group: one at the left edge, then one at every shown
// pane's right boundary.
std::vector<int> SeparatorPositions(std::span<const TLaidOutPane> panes, int16_t group);

// Multiply then divide with a wide intermediate, rounded to the nearest integer (halves away
// from zero); a divisor of 0 gives -1.
int MulDiv(int number, int numerator, int denominator);

} // namespace tabulon
