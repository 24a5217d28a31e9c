/*
 * Checks how a spreadsheet number format becomes display flags, a decimal count and a general
 * mark. ClassifyNumberFormat is run on literal codes and on the codes BuiltInFormatCode gives for
 * numeric ids. NumberCellFormat then combines a classified format with a value: a general format
 * takes its flags and decimals from the value, while another format keeps its own.
 */
#include "core/database/datafile/number_format.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

// Flags are bits: 1 fixed number, 2 scientific, 4 dollar sign, 8 percent, 0x40 full date, 0x80 day
// and month, 0x100 month and year, 0x200 date with time, 0x400 time. Currency and percent come
// together with 1, hence 4 | 1 and 8 | 1.
struct FormatCase {
    const char* code;
    uint32_t flags;
    int decimals;
    bool general;
};

// Codes as the Excel built-in table and LibreOffice's exports spell them.
const FormatCase kCodes[] = {
    {"General", 0, 0, true},
    {"", 0, 0, true},
    {"0", 1, 0, false},
    {"0.00", 1, 2, false},
    {"#,##0.000", 1, 3, false},
    {"\"$\"#,##0.00_);[Red](\"$\"#,##0.00)", 4 | 1, 2, false},
    {"[$$-409]#,##0.00;[RED]-[$$-409]#,##0.00", 4 | 1, 2, false},
    {"\\$#,##0", 4 | 1, 0, false},
    {"#,##0.00 [$€-407]", 1, 2, false},  // another currency: no "$" to put in front
    {"0%", 8 | 1, 0, false},
    {"0.0%", 8 | 1, 1, false},
    {"0.00E+00", 2, 2, false},
    {"##0.0E+0", 2, 1, false},
    {"m/d/yyyy", 0x40, 0, false},
    {"MM/DD/YY", 0x40, 0, false},
    {"[$-409]M/D/YYYY", 0x40, 0, false},
    {"d-mmm-yy", 0x40, 0, false},
    {"m/d", 0x80, 0, false},
    {"d-mmm", 0x80, 0, false},
    {"m/yyyy", 0x100, 0, false},
    {"mmm-yy", 0x100, 0, false},
    {"h:mm:ss", 0x400, 0, false},
    {"h:mm AM/PM", 0x400, 0, false},
    {"mm:ss", 0x400, 0, false},  // minutes: m before s
    {"[h]:mm:ss", 0x400, 0, false},
    {"m/d/yyyy h:mm:ss", 0x200, 0, false},
    {"MM/DD/YYYY HH:MM:SS", 0x200, 0, false},
    {"@", 0, 0, true},
    {"# ?/?", 0, 0, true},
    {"General\" units\"", 0, 0, true},
    {"\"text only\"", 0, 0, true},
};

TEST(NumberFormat, ClassifiesCodes)
{
    // Codes that no flag can express, such as the fraction "# ?/?" or a quoted text, must come out
    // as general with flags 0.
    for (const FormatCase& c : kCodes) {
        const NumberFormat f = ClassifyNumberFormat(c.code);
        EXPECT_EQ(f.flags, c.flags) << c.code;
        EXPECT_EQ(f.decimals, c.decimals) << c.code;
        EXPECT_EQ(f.general, c.general) << c.code;
    }
}

TEST(NumberFormat, BuiltInIds)
{
    struct Case { int id; uint32_t flags; int decimals; };
    const Case cases[] = {
        {0, 0, 0}, {2, 1, 2}, {4, 1, 2}, {7, 4 | 1, 2}, {9, 8 | 1, 0}, {10, 8 | 1, 2},
        {11, 2, 2}, {14, 0x40, 0}, {16, 0x80, 0}, {17, 0x100, 0}, {20, 0x400, 0},
        {22, 0x200, 0}, {44, 4 | 1, 2}, {45, 0x400, 0}, {49, 0, 0}, {30, 0, 0},
    };
    for (const Case& c : cases) {
        // Ids take the same path as written codes: id 10 must classify as percent with 2 decimals.
        const NumberFormat f = ClassifyNumberFormat(BuiltInFormatCode(c.id));
        EXPECT_EQ(f.flags, c.flags) << c.id;
        EXPECT_EQ(f.decimals, c.decimals) << c.id;
    }
    EXPECT_EQ(BuiltInFormatCode(50), "");
    EXPECT_EQ(BuiltInFormatCode(-1), "");
}

TEST(NumberFormat, GeneralShowsTheValuesOwnDigits)
{
    struct Case { double value; uint32_t flags; int decimals; };
    // 0.1 + 0.2 is slightly more than 0.3 in binary but must show 1 decimal, so the digits are
    // counted after rounding. 1.0 / 3 stops at 15 decimals. For 1.5e-7 the single decimal is that
    // of the mantissa.
    const Case cases[] = {
        {42, 0, 0}, {2.75, 0, 2}, {0.1, 0, 1}, {0.1 + 0.2, 0, 1}, {-1000, 0, 0},
        {1.0 / 3, 0, 15}, {1e20, 2, 0}, {1.5e-7, 2, 1}, {0, 0, 0},
    };
    for (const Case& c : cases) {
        uint32_t flags;
        int16_t decimals;
        NumberCellFormat(NumberFormat{}, c.value, flags, decimals);
        EXPECT_EQ(flags, c.flags) << c.value;
        EXPECT_EQ(decimals, c.decimals) << c.value;
    }
    uint32_t flags;
    int16_t decimals;
    // The value has six decimals, yet the format's own 2 win because it is not general.
    NumberCellFormat(ClassifyNumberFormat("0.00%"), 0.123456, flags, decimals);
    EXPECT_EQ(flags, 8u | 1u);
    EXPECT_EQ(decimals, 2);
}

} // namespace
} // namespace tabulon
