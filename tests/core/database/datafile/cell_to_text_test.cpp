/*
 * Checks how a data file cell becomes text, given its type, width, decimals and format flags. A
 * fake reader stands in for the file: a test sets its values, and the conversion fetches the ones
 * it needs through the reader's calls. The same reader can report failure, which the conversion
 * has to pass on.
 */
#include "core/database/datafile/cell_to_text.h"

#include <gtest/gtest.h>

#include "core/database/datafile/serial_date.h"

namespace tabulon {
namespace {

// One cell, answered the way the protocol says; a call can be made to fail.
class OneCellReader : public DataFileReader {
public:
    // Each getter answers from its own field and nothing converts between them, so a test has to
    // keep number, date and time in step by itself.
    double number = 0;
    int16_t shortValue = 0;
    std::string text;
    DataDate date;
    DataTime time;
    // Acts on the five getters for cell values; opening, positioning and attribute calls still
    // succeed.
    bool fail = false;

    int DsysInit() override { return 1; }
    int DFileOpenBytes(std::span<const uint8_t>) override { return 1; }
    int DFileGetActiveSize(uint32_t& r, uint32_t& c) override { r = c = 1; return 1; }
    int DFileSetCursor(uint32_t, uint32_t) override { return 1; }
    int DFileCellGetAttributes(DataCellAttributes&) override { return 1; }
    int DFileCellGetAlpha(std::string& t) override { t = text; return !fail; }
    int DfileCellGetDouble(double& v) override { v = number; return !fail; }
    int DfileCellGetShort(int16_t& v) override { v = shortValue; return !fail; }
    int DFileCellGetDate(DataDate& d) override { d = date; return !fail; }
    int DFileCellGetTime(DataTime& t) override { t = time; return !fail; }
    int DFileClose() override { return 1; }
    int DSysExit() override { return 1; }
    size_t DFileReplacedCharacters() const override { return 0; }
};

// For conversions that must succeed. ASSERT macros can't be used in a function that returns a
// value, so a failure is recorded and the text is returned anyway.
std::string Text(OneCellReader& r, int16_t type, uint16_t width, int16_t decimals, uint32_t flags)
{
    std::string text;
    EXPECT_TRUE(CellToText(r, type, width, decimals, flags, text));
    return text;
}

TEST(CellToText, DatesAndTimesOfTheExamples)
{
    OneCellReader r;
    // Serial day 34396 is 3 March 1994, and 0.378553 of 86400 seconds is about 32707, or 9:05:07.
    r.number = 34396 + 0.378553;
    r.date = {3, 3, 1994};
    // The order is seconds, minutes, hours, and the text shows them without leading zeros.
    r.time = {7, 5, 9};
    EXPECT_EQ(Text(r, kCellDouble, 10, 0, kFormatDateMdy), "3/3/1994");
    EXPECT_EQ(Text(r, kCellDouble, 10, 0, kFormatDateMd), "3/3");
    EXPECT_EQ(Text(r, kCellDouble, 10, 0, kFormatDateMy), "3/1994");
    EXPECT_EQ(Text(r, kCellDouble, 10, 0, kFormatTime), "9:5:7");
    EXPECT_EQ(Text(r, kCellDouble, 10, 0, kFormatDateTime), "3/3/1994  9:5:7");
    // Date-time before time before the date forms; fixed and scientific before all of them.
    EXPECT_EQ(Text(r, kCellDouble, 10, 0, kFormatDateTime | kFormatTime | kFormatDateMdy),
              "3/3/1994  9:5:7");
    EXPECT_EQ(Text(r, kCellDouble, 10, 0, kFormatTime | kFormatDateMdy), "9:5:7");
    // One decimal rounds 34396.378553 to 34396.4, and the date flag has no effect beside the fixed
    // one.
    EXPECT_EQ(Text(r, kCellDouble, 10, 1, kFormatFixed | kFormatDateMdy), "34396.4");
}

TEST(CellToText, NumbersOfTheExamples)
{
    OneCellReader r;
    r.shortValue = 42;
    // Right-aligned: "42" in a width of 6 gets four spaces in front.
    EXPECT_EQ(Text(r, kCellShort, 6, 0, 0), "    42");
    r.shortValue = -7;
    EXPECT_EQ(Text(r, kCellShort, 1, 0, 0), "-7");  // no room: not cut, not padded

    struct Case { double x; int16_t decimals; uint32_t flags; const char* text; };
    // Percent multiplies by 100, so 0.125 gives 12.5, and the dollar sign goes before a minus. The
    // width of 8 passed below doesn't pad these numbers, as the five characters of "12.5%" show.
    const Case cases[] = {
        {0.125, 1, kFormatPercent | kFormatFixed, "12.5%"},
        {1234.5, 2, kFormatCurrency | kFormatFixed, "$1234.50"},
        {-5, 2, kFormatCurrency | kFormatFixed, "$-5.00"},
        {12345.678, 2, kFormatScientific, "1.23E+04"},
        {-0.000123, 2, kFormatScientific, "-1.23E-04"},
        {3.14159, 3, 0, "3.142"},  // no flag: fixed-point with the decimals
        {2.5, 0, 0, "2"},          // a tie goes to the even neighbour
        {1e300, 2, kFormatFixed, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x));
        r.number = c.x;
        const std::string text = Text(r, kCellDouble, 8, c.decimals, c.flags);
        if (c.text) {
            EXPECT_EQ(text, c.text) << c.x;
        } else {
            // In fixed form 1e300 has 301 digits before the point, 304 characters with ".00", so
            // it goes over the limit.
            EXPECT_EQ(text.size(), kMaxCellText) << "cut to 255 characters";
        }
    }
}

TEST(CellToText, TextEmptyAndOtherTypes)
{
    OneCellReader r;
    r.text = "Smith, Jr.";
    // The width of 3 doesn't cut text; the limit of 255 does, as the next case shows.
    EXPECT_EQ(Text(r, kCellText, 3, 0, 0), "Smith, Jr.");
    r.text = std::string(300, 'x');
    EXPECT_EQ(Text(r, kCellText, 3, 0, 0), std::string(255, 'x'));
    // The length is given because the literal would otherwise end at its zero byte. The converted
    // text does end there.
    r.text = std::string("ab\0cd", 5);
    EXPECT_EQ(Text(r, kCellText, 3, 0, 0), "ab");
    EXPECT_EQ(Text(r, kCellEmpty, 6, 0, 0), "") << "a cell without a value stays empty";
    // Type 7 gives an empty text but no failure, which the helper checks.
    EXPECT_EQ(Text(r, 7, 6, 0, 0), "");
}

TEST(CellToText, AFailingReaderCallFails)
{
    OneCellReader r;
    r.fail = true;
    std::string text;
    // Covers the number, date, time and date-time forms, so a failed call has to be noticed in
    // each.
    for (uint32_t flags : {0u, uint32_t(kFormatDateMdy), uint32_t(kFormatTime), uint32_t(kFormatDateTime)}) {
        EXPECT_FALSE(CellToText(r, kCellDouble, 8, 0, flags, text)) << flags;
    }
    EXPECT_FALSE(CellToText(r, kCellShort, 8, 0, 0, text));
    EXPECT_FALSE(CellToText(r, kCellText, 8, 0, 0, text));
    // An empty cell needs no value from the reader, so it succeeds even while the getters fail.
    EXPECT_TRUE(CellToText(r, kCellEmpty, 8, 0, 0, text));
}

} // namespace
} // namespace tabulon
