/*
 * Holds the button sets as constant records and does the bar's geometry and hit testing. A set
 * number goes through ButtonSet to its records, ButtonRects turns those into rectangles, and
 * ButtonAt turns a point back into an index. That index fits the records only while both come from
 * the same set in the same order. Nothing here keeps state.
 */
#include "core/shell/button_sets.h"

#include <algorithm>
#include <array>

namespace tabulon {

namespace {
constexpr int16_t M = int16_t(ButtonKind::Momentary);
constexpr int16_t L = int16_t(ButtonKind::Latched);
constexpr int16_t G = kButtonGapBefore;

constexpr std::array<TButtonRecord, 13> kDesign = {{
    {1780, 1466, 0, M},  // save and update the database window
    {1708, 113, 0, M},   // zoom out
    {1709, 112, 0, M},   // zoom in
    {1738, 1836, G, L},  // database field tool
    {1739, 1614, 0, M},  // label stock selection
    {1714, 1812, G, L},  // selection tool
    {1727, 1830, 0, L},  // clip art
    {1715, 1813, 0, L},  // text
    {1782, 1880, 0, L},  // fast address
    {1776, 1876, 0, L},  // bar code
    {1718, 1816, 0, L},  // line
    {1719, 1817, 0, L},  // rectangle
    {1720, 1824, 0, L},  // circle
}};

constexpr std::array<TButtonRecord, 6> kPreview = {{
    {1708, 113, 0, M},
    {1709, 112, 0, M},
    {1746, 1868, G, M},  // first page
    {1750, 1872, 0, M},  // next page
    {1748, 1870, 0, M},  // previous page
    {1752, 1874, 0, M},  // last page
}};

// Shares its four arrow pictures with kPreview but posts other commands: picture 1746 posts 1846
// here and 1868 there. A picture number therefore does not identify a command.
constexpr std::array<TButtonRecord, 9> kDatabase = {{
    {1746, 1846, 0, M},  // first record
    {1750, 1850, 0, M},  // next record
    {1748, 1848, 0, M},  // previous record
    {1752, 1852, 0, M},  // last record
    {1754, 1854, G, M},  // append
    {1758, 1858, 0, M},  // delete
    {1756, 1856, 0, M},  // update
    {1760, 1860, 0, M},  // find
    {1761, 1861, 0, M},  // sort
}};
} // namespace

std::span<const TButtonRecord> ButtonSet(int set)
{
    switch (set) {
    case kButtonSetDesign: return kDesign;
    case kButtonSetPreview: return kPreview;
    case kButtonSetDatabase: return kDatabase;
    // kButtonSetNone lands here as well as unknown numbers; the empty span then yields no
    // rectangles and no hits.
    default: return {};
    }
}

std::vector<int16_t> ButtonPictures()
{
    std::vector<int16_t> out;
    for (int set : {kButtonSetDesign, kButtonSetPreview, kButtonSetDatabase}) {
        for (const TButtonRecord& r : ButtonSet(set)) {
            // Shared pictures are kept once, at their first place: 13 from the design set, 4 more
            // from preview and 5 more from database make 22.
            if (std::find(out.begin(), out.end(), r.Bitmap) == out.end()) out.push_back(r.Bitmap);
        }
    }
    return out;
}

int ButtonBarWidth(const TButtonGeometry& g) { return g.FrameWidth + 2 * g.Margin; }

std::vector<IntRect> ButtonRects(std::span<const TButtonRecord> set, const TButtonGeometry& g)
{
    std::vector<IntRect> out;
    out.reserve(set.size());
    // Moves the buttons left by the border's width; with the defaults x is 3 - 1 = 2.
    const int x = g.Margin - g.BorderWidth;
    int y = g.Margin;
    for (const TButtonRecord& r : set) {
        if (r.Flags & kButtonGapBefore) y += g.GroupGap;
        out.push_back({x, y, x + g.FrameWidth, y + g.FrameHeight});
        // The step is one less than the height, so neighbours overlap by a row. With the defaults
        // the first button spans y 3 to 35 and the next starts at 34, or at 42 if it is flagged
        // and GroupGap is 8.
        y += g.FrameHeight - 1;
    }
    return out;
}

bool RectContains(const IntRect& r, IntPoint p)
{
    // Right and bottom are exclusive, so a rectangle from 3 to 35 holds 34 but not 35.
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

int ButtonAt(std::span<const IntRect> rects, IntPoint p)
{
    for (size_t i = 0; i < rects.size(); ++i) {
        if (RectContains(rects[i], p)) return int(i);
    }
    return -1;
}

} // namespace tabulon
