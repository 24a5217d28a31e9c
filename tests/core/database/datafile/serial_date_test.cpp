/*
 * Checks the conversion between spreadsheet day numbers and calendar dates or times of day, on
 * both the 1900 and the 1904 base. SerialToDate and SerialToTime split one serial into its whole
 * days and its fraction and must round alike, or a moment just before midnight would show the
 * wrong day. DateToSerial is checked as the inverse for real dates.
 */
#include "core/database/datafile/serial_date.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

// The source text says where the expected date comes from and is printed when the case fails.
struct DateCase {
    double serial;
    DateBase base;
    int year, month, day;
    const char* source;
};

// Day numbers from Python's datetime (days since 30 December 1899 for dates from 1 March 1900
// on; since 1 January 1904 for the 1904 base) and the spreadsheets' documented early days.
const DateCase kDates[] = {
    {0, DateBase::k1900, 1900, 1, 0, "the 1900 base's day 0 shows as 0 January"},
    {1, DateBase::k1900, 1900, 1, 1, "day 1 is 1 January 1900"},
    {59, DateBase::k1900, 1900, 2, 28, "last real day before the fictitious leap day"},
    {60, DateBase::k1900, 1900, 2, 29, "the fictitious 29 February 1900"},
    {61, DateBase::k1900, 1900, 3, 1, "datetime: 1900-03-01"},
    {34396, DateBase::k1900, 1994, 3, 3, "datetime: 1994-03-03"},
    {36585, DateBase::k1900, 2000, 2, 29, "datetime: a real leap day"},
    {2958465, DateBase::k1900, 9999, 12, 31, "datetime: the last day"},
    {0, DateBase::k1904, 1904, 1, 1, "the 1904 base's day 0"},
    {32934, DateBase::k1904, 1994, 3, 3, "datetime: 1994-03-03 - 1904-01-01"},
    {34396.999996, DateBase::k1900, 1994, 3, 4, "less than half a second before midnight"},
};

TEST(SerialDate, DaysOfBothBases)
{
    for (const DateCase& c : kDates) {
        SCOPED_TRACE(c.source);
        DataDate d;
        // 34396.999996 lies 0.35 seconds before midnight, so it rounds up to day 34397, 4 March
        // 1994.
        ASSERT_TRUE(SerialToDate(c.serial, c.base, d));
        EXPECT_EQ(d.year, c.year);
        EXPECT_EQ(d.month, c.month);
        EXPECT_EQ(d.day, c.day);
        double back;
        // Only whole serials of real dates can make the round trip: day 0 and 29 February 1900 are
        // in no calendar, and a fraction is lost in year, month and day.
        if (c.day > 0 && !(c.month == 2 && c.day == 29 && c.year == 1900) &&
            c.serial == double(int64_t(c.serial))) {
            ASSERT_TRUE(DateToSerial(c.year, c.month, c.day, c.base, back));
            EXPECT_EQ(back, c.serial);
        }
    }
}

TEST(SerialDate, TimeOfDay)
{
    struct Case { double serial; int h, m, s; };
    // 9:05:07 is 32707 / 86400, which binary cannot hold exactly; cutting the seconds off instead
    // of rounding could show 6.
    const Case cases[] = {
        {0.0, 0, 0, 0},
        {0.5, 12, 0, 0},
        {(9 * 3600 + 5 * 60 + 7) / 86400.0, 9, 5, 7},
        {34396 + (23 * 3600 + 59 * 60 + 59) / 86400.0, 23, 59, 59},
        {0.999996, 0, 0, 0},  // rounds to the next midnight, as the date does
    };
    for (const Case& c : cases) {
        DataTime t;
        ASSERT_TRUE(SerialToTime(c.serial, t)) << c.serial;
        EXPECT_EQ(t.hours, c.h) << c.serial;
        EXPECT_EQ(t.minutes, c.m) << c.serial;
        EXPECT_EQ(t.seconds, c.s) << c.serial;
    }
}

TEST(SerialDate, ValuesThatAreNoDate)
{
    DataDate d;
    DataTime t;
    // 2958465 is 31 December 9999, so 2958467 is out of range. NaN fails every ordered comparison,
    // so a check like v < 0 || v > max would let it through.
    for (double v : {-1.0, 2958467.0, 1e300, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity()}) {
        EXPECT_FALSE(SerialToDate(v, DateBase::k1900, d)) << v;
        EXPECT_FALSE(SerialToTime(v, t)) << v;
    }
    double serial;
    EXPECT_FALSE(DateToSerial(1994, 4, 31, DateBase::k1900, serial));
    // This and the next line try the day just before the first date each base accepts; the lines
    // around them try a day and a month that do not exist.
    EXPECT_FALSE(DateToSerial(1899, 12, 31, DateBase::k1900, serial));
    EXPECT_FALSE(DateToSerial(1903, 12, 31, DateBase::k1904, serial));
    EXPECT_FALSE(DateToSerial(1994, 13, 1, DateBase::k1900, serial));
}

} // namespace
} // namespace tabulon
