// What no decoder reads, measured on the rendered image: Code 39 without its start and stop
// characters, POSTNET's bar heights and UPC-A's guard bars.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/core/barcode/barcode_test_support.h"
#include "tests/qt/barcode/barcode_image.h"
#include "tests/qt/barcode/zbar_decoder.h"

namespace tabulon {
namespace {

using namespace zbar;

using testing::kPixelsPerUnit;
using testing::Params;
using testing::RenderBarCode;

bool Black(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

struct Run {
    bool black;
    int start;
    int length;
};

// The runs of one pixel row from the reference corner to the last black pixel.
std::vector<Run> RowRuns(const QImage& image, int y, int from)
{
    std::vector<Run> runs;
    for (int x = from; x < image.width(); ++x) {
        const bool b = Black(image, x, y);
        if (runs.empty() || runs.back().black != b) runs.push_back({b, x, 0});
        ++runs.back().length;
    }
    if (!runs.empty() && !runs.back().black) runs.pop_back();
    return runs;
}

// Black pixels of one column, counted up and down from the reference line.
int ColumnHeight(const QImage& image, int x, int baseline)
{
    int top = baseline - 1;
    while (top >= 0 && Black(image, x, top)) --top;
    int bottom = baseline;
    while (bottom < image.height() && Black(image, x, bottom)) ++bottom;
    return bottom - top - 1;
}

TEST(BarCodeMeasure, Code39WithoutStartStopIsDataAndCheckOnly)
{
    TBarCodeParams p = Params("ABC");
    p.StartStop = 0;
    const auto r = RenderBarCode(p, kSymCode39);
    // Nobody decodes it: the stars are the start and stop patterns.
    EXPECT_TRUE(testing::ZbarDecode(r.image, {{ZBAR_CODE39, ZBAR_CFG_ENABLE, 1}}).empty());

    // ANSI/AIM BC1 patterns of A, B, C and X, each followed by the inter-character gap ('g').
    const std::string expected = "wnnnnwnnwg" "nnwnnwnnwg" "wnwnnwnnng" "nwnnwnnnwg";
    const auto runs = RowRuns(r.image, r.baseline - 10, r.left);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().start, r.left) << "the first bar starts at the reference corner";
    // At 600 dpi: narrow 18.75 mils = 11.25 px, wide 42 = 25.2 px, gap 27.5 = 16.5 px; the
    // last gap is white up to the margin and is not a run.
    std::string measured;
    for (size_t i = 0; i < runs.size(); ++i) {
        const double mils = runs[i].length / kPixelsPerUnit;
        const bool gap = !runs[i].black && i % 10 == 9;
        if (gap) {
            EXPECT_NEAR(mils, 27.5, 1.0 / kPixelsPerUnit) << "run " << i;
            measured += 'g';
        } else {
            measured += mils > 30 ? 'w' : 'n';
            EXPECT_NEAR(mils, mils > 30 ? 42.0 : 18.75, 1.0 / kPixelsPerUnit) << "run " << i;
        }
    }
    EXPECT_EQ(measured + "g", expected);
}

TEST(BarCodeMeasure, PostnetHeightsFollowTheDigitTable)
{
    const auto r = RenderBarCode(Params("12345", kSymPostnet), kSymPostnet);
    const auto runs = RowRuns(r.image, r.baseline - 5, r.left);
    std::vector<int> heights;
    for (const auto& run : runs) {
        if (!run.black) continue;
        EXPECT_NEAR(run.length / kPixelsPerUnit, 20.0, 1.0 / kPixelsPerUnit) << "bar width";
        heights.push_back(ColumnHeight(r.image, run.start + run.length / 2, r.baseline));
    }
    ASSERT_EQ(heights.size(), 32u) << "frame + 5 x 5 + correction digit + frame";
    for (size_t i = 2; i < runs.size(); ++i) {
        if (!runs[i].black) continue;
        const int pitch = runs[i].start - runs[i - 2].start;
        EXPECT_NEAR(pitch / kPixelsPerUnit, 47.5, 1.0 / kPixelsPerUnit) << "pitch at bar " << i;
    }
    // USPS Publication 25: tall 0.125 in, short 0.050 in; a digit is the sum of the weights
    // 7, 4, 2, 1, 0 of its two tall bars, 11 meaning 0.
    std::string tall;
    for (int h : heights) {
        const double mils = h / kPixelsPerUnit;
        EXPECT_TRUE(std::abs(mils - 125.0) <= 2 || std::abs(mils - 50.0) <= 2)
            << h << " pixels";
        tall += h / kPixelsPerUnit > 90 ? 'T' : 's';
    }
    EXPECT_EQ(tall.front(), 'T');
    EXPECT_EQ(tall.back(), 'T');
    const int weights[5] = {7, 4, 2, 1, 0};
    std::string digits;
    for (size_t d = 0; d < 6; ++d) {
        int sum = 0, count = 0;
        for (int k = 0; k < 5; ++k) {
            if (tall[1 + 5 * d + k] == 'T') { sum += weights[k]; ++count; }
        }
        EXPECT_EQ(count, 2) << "digit " << d;
        digits += static_cast<char>('0' + (sum == 11 ? 0 : sum));
    }
    EXPECT_EQ(digits, "123455") << "12345 and the correction digit 5";
}

TEST(BarCodeMeasure, UpcAGuardBarsAreTenPercentTaller)
{
    const auto r = RenderBarCode(Params("03600029145", kSymUpcA), kSymUpcA);
    const auto runs = RowRuns(r.image, r.baseline - 10, r.left);
    ASSERT_FALSE(runs.empty());
    // 95 modules of 13 mils: 1235 mils = 741 pixels at 600 dpi.
    EXPECT_NEAR((runs.back().start + runs.back().length - r.left) / kPixelsPerUnit, 1235.0,
                1.0 / kPixelsPerUnit);
    const int guard = ColumnHeight(r.image, runs[0].start + runs[0].length / 2, r.baseline);
    // runs: guard bar, space, guard bar, the first digit's space of 3 modules, its bar.
    const int digit = ColumnHeight(r.image, runs[4].start + runs[4].length / 2, r.baseline);
    EXPECT_NEAR(guard / kPixelsPerUnit, 550.0, 2.0) << "1.1 x 500 mils";
    EXPECT_NEAR(digit / kPixelsPerUnit, 500.0, 2.0);
}

} // namespace
} // namespace tabulon
