/*
 * Converts serial numbers to calendar dates and clock times, and dates back to serials. Dates pass
 * through a day count from 1 January 1970, which two inverse functions translate to and from year,
 * month and day. Both readings of a serial start from the same rounded seconds, so date and time
 * cannot disagree around midnight.
 */
#include "core/database/datafile/serial_date.h"

#include <cmath>

namespace tabulon {

namespace {

// Days from 1 January 1970 of a proleptic Gregorian date, and back (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d)
{
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls at its end.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yoe + era * 400 + (month <= 2));
}

const int64_t k1899Dec31 = DaysFromCivil(1899, 12, 31);
const int64_t k1904Jan1 = DaysFromCivil(1904, 1, 1);
constexpr double kLastSerial = 2958465.0;  // 31 December 9999 on the 1900 base

// Whole seconds of the serial, rounded, so that 23:59:59.7 becomes the next day's 0:0:0 in
// both the date and the time.
bool SerialSeconds(double serial, int64_t& seconds)
{
    // The extra day lets 31 December 9999 carry a time; a serial that reaches the year 10000 is
    // refused by the year check in SerialToDate.
    if (!std::isfinite(serial) || serial < 0 || serial > kLastSerial + 1) return false;
    seconds = std::llround(serial * 86400.0);
    return true;
}

} // namespace

bool SerialToDate(double serial, DateBase base, DataDate& date)
{
    int64_t seconds;
    if (!SerialSeconds(serial, seconds)) return false;
    const int64_t days = seconds / 86400;
    int year, month, day;
    if (base == DateBase::k1904) {
        CivilFromDays(k1904Jan1 + days, year, month, day);
    } else if (days == 0) {
        year = 1900; month = 1; day = 0;
    } else if (days == 60) {
        year = 1900; month = 2; day = 29;
    } else {
        // Serial 59 is 28 February 1900; serial 61 loses the fictitious day and becomes day 60, 1
        // March.
        CivilFromDays(k1899Dec31 + days - (days > 60 ? 1 : 0), year, month, day);
    }
    if (year > 9999) return false;
    date.day = int16_t(day);
    date.month = int16_t(month);
    date.year = int16_t(year);
    return true;
}

bool SerialToTime(double serial, DataTime& time)
{
    int64_t seconds;
    if (!SerialSeconds(serial, seconds)) return false;
    const int64_t inDay = seconds % 86400;
    time.hours = int16_t(inDay / 3600);
    time.minutes = int16_t(inDay / 60 % 60);
    time.seconds = int16_t(inDay % 60);
    return true;
}

bool DateToSerial(int year, int month, int day, DateBase base, double& serial)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    int y, m, d;
    const int64_t days = DaysFromCivil(year, month, day);
    CivilFromDays(days, y, m, d);
    // 31 April comes back as 1 May and is refused; so is 29 February 1900, although SerialToDate
    // yields it for 60.
    if (y != year || m != month || d != day) return false;  // 31 April and the like
    int64_t n;
    if (base == DateBase::k1904) {
        n = days - k1904Jan1;
    } else {
        n = days - k1899Dec31;
        if (n >= 60) n += 1;  // past the fictitious 29 February 1900
    }
    if (n < (base == DateBase::k1904 ? 0 : 1)) return false;
    serial = double(n);
    return true;
}

} // namespace tabulon
