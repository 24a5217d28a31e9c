/*
 * Turns the reader's current cell into the text to be stored. CellToText chooses by cell type and
 * passes doubles to NumberText, which chooses the notation by the format flags. A failed reader
 * call gives false, while a type not handled here gives an empty text and true.
 */
#include "core/database/datafile/cell_to_text.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace tabulon {

namespace {

// Enough for the digits of any double in fixed-point form with the largest decimals.
constexpr int kMaxDecimals = 30;
// The largest double has 309 digits before the point; with a sign, the point and 30 decimals that
// makes 341 characters.
constexpr size_t kNumberBuffer = 400;

std::string RightAligned(std::string digits, uint16_t width)
{
    // The width is a minimum: "42" in width 5 gets three leading spaces, while "12345" in width 3
    // stays whole. Comparing first also keeps the unsigned subtraction from wrapping.
    if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
    return digits;
}

// Numbers in fixed-point or scientific notation ("1.23E+04"), always with a point: the
// user's locale (which the Qt layer puts in force) plays no part.
std::string Formatted(std::chars_format form, int decimals, double x)
{
    char buffer[kNumberBuffer];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, x, form,
                                 std::clamp(decimals, 0, kMaxDecimals));
    if (r.ec != std::errc()) return {};
    std::string text(buffer, r.ptr);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

std::string DateText(const DataDate& d)
{
    return std::to_string(d.month) + "/" + std::to_string(d.day) + "/" + std::to_string(d.year);
}

std::string TimeText(const DataTime& t)
{
    return std::to_string(t.hours) + ":" + std::to_string(t.minutes) + ":" +
           std::to_string(t.seconds);
}

bool NumberText(DataFileReader& reader, int16_t decimals, uint32_t flags, std::string& text)
{
    double x;
    if (!reader.DfileCellGetDouble(x)) return false;
    // Scaled before the notation is chosen, so the decimals count for the percentage: 0.256 with
    // one decimal in fixed notation becomes 25.6, and the sign is added at the end.
    if (flags & kFormatPercent) x *= 100;
    DataDate date;
    DataTime time;
    // The first matching flag decides, so scientific and fixed win over date and time flags. The
    // date and time forms ask the reader for the cell again instead of converting x.
    if (flags & kFormatScientific) {
        text = Formatted(std::chars_format::scientific, decimals, x);
    } else if (flags & kFormatFixed) {
        text = Formatted(std::chars_format::fixed, decimals, x);
    } else if (flags & kFormatDateTime) {
        if (!reader.DFileCellGetDate(date) || !reader.DFileCellGetTime(time)) return false;
        text = DateText(date) + "  " + TimeText(time);
    } else if (flags & kFormatTime) {
        if (!reader.DFileCellGetTime(time)) return false;
        text = TimeText(time);
    } else if (flags & (kFormatDateMdy | kFormatDateMd | kFormatDateMy)) {
        if (!reader.DFileCellGetDate(date)) return false;
        if (flags & kFormatDateMdy) text = DateText(date);
        else if (flags & kFormatDateMd) text = std::to_string(date.month) + "/" + std::to_string(date.day);
        else text = std::to_string(date.month) + "/" + std::to_string(date.year);
    } else {
        text = Formatted(std::chars_format::fixed, decimals, x);
    }
    if (flags & kFormatCurrency) text.insert(0, "$");
    if (flags & kFormatPercent) text += '%';
    return true;
}

} // namespace

bool CellToText(DataFileReader& reader, int16_t type, uint16_t width, int16_t decimals,
                uint32_t flags, std::string& text)
{
    text.clear();
    switch (type) {
    case kCellEmpty:
        break;
    case kCellShort: {
        int16_t value;
        if (!reader.DfileCellGetShort(value)) return false;
        // Whole numbers are padded to the width and ignore decimals and flags; doubles are not
        // padded.
        text = RightAligned(std::to_string(value), width);
        break;
    }
    case kCellDouble:
        if (!NumberText(reader, decimals, flags, text)) return false;
        break;
    case kCellText: {
        std::string raw;
        if (!reader.DFileCellGetAlpha(raw)) return false;
        // The text ends at its first zero byte; without one, find gives npos and substr keeps
        // everything.
        text = raw.substr(0, raw.find('\0'));
        break;
    }
    default:
        break;
    }
    // The limit holds for numbers too: 1e300 in fixed notation has 301 digits before the point, of
    // which the first 255 stay.
    if (text.size() > kMaxCellText) text.resize(kMaxCellText);
    return true;
}

} // namespace tabulon
