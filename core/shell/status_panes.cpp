/*
 * Turns a table of pane records into rectangles for one bar width. LayoutPanes walks the table in
 * order, takes each record's pixel width from PaneWidth and moves x on by it; SeparatorPositions
 * works back from those rectangles to the pane boundaries. No state is kept between calls, so a
 * new width or font means laying out again.
 */
#include "core/shell/status_panes.h"

#include <array>
#include <cstdlib>

namespace tabulon {

namespace {
constexpr std::array<TStatusPaneRecord, 2> kTable = {{
    {kStatusGroup, kStatusPanePosition, 5000, int16_t(PaneSizeMode::BarShare)},
    {kStatusGroup, kStatusPaneHint, 5000, int16_t(PaneSizeMode::BarShare)},
}};

int PaneWidth(const TStatusPaneRecord& p, int barWidth, const TPaneMetrics& m)
{
    switch (PaneSizeMode(p.SizeMode)) {
    case PaneSizeMode::Pixels: return p.Size;
    case PaneSizeMode::QuarterChars: return MulDiv(p.Size, m.AvgCharWidth, 4);
    case PaneSizeMode::BarShare: return MulDiv(p.Size, barWidth, 10000);
    case PaneSizeMode::ScreenShare: return MulDiv(p.Size, m.FullScreenWidth, 10000);
    }
    return 0;
}
} // namespace

std::span<const TStatusPaneRecord> StatusPaneTable() { return kTable; }

// Adding 26, half of 52, rounds to the nearest pixel: 338 / 52 is 6.5 and gives 7.
int AverageCharWidth(int widthOfAlphabet) { return (widthOfAlphabet + 26) / 52; }

int StatusBarHeight(int textHeight) { return textHeight + 2 * kStatusMargin; }

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0) return -1;
    const int64_t product = int64_t(number) * numerator;
    // Works on magnitudes and puts the sign back at the end, so halves move away from zero on both
    // sides: 5000 x 333 / 10000 is 166.5 and gives 167, and -333 gives -167.
    const int64_t half = std::llabs(denominator) / 2;
    const bool negative = (product < 0) != (denominator < 0);
    const int64_t q = (std::llabs(product) + half) / std::llabs(denominator);
    return int(negative ? -q : q);
}

std::vector<TLaidOutPane> LayoutPanes(std::span<const TStatusPaneRecord> table, int width,
                                      const TPaneMetrics& metrics)
{
    std::vector<TLaidOutPane> out;
    out.reserve(table.size());
    int x = 0;
    bool anyGroup = false;
    int16_t group = 0;
    for (const TStatusPaneRecord& p : table) {
        // Records of one group must stand together in the table, since any change of group starts
        // again at x = 0. anyGroup makes the first record start a group even if its number is 0.
        if (!anyGroup || p.Group != group) {
            x = 0;
            group = p.Group;
            anyGroup = true;
        }
        const int w = PaneWidth(p, width, metrics);
        out.push_back({p, IntRect{x + kStatusMargin, kStatusMargin, x + w - kStatusMargin,
                                  kStatusMargin + metrics.TextHeight}});
        x += w;
    }
    return out;
}

std::vector<int> SeparatorPositions(std::span<const TLaidOutPane> panes, int16_t group)
{
    std::vector<int> xs{0};
    for (const TLaidOutPane& p : panes) {
        // Adds back the margin LayoutPanes took off. Two half-width panes in a 400 pixel bar have
        // right edges 197 and 397, so the separators are 0, 200 and 400.
        if (p.Record.Group == group) xs.push_back(p.Rect.right + kStatusMargin);
    }
    return xs;
}

} // namespace tabulon
