#include "core/database/datafile/cell_to_text.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace tabulon {

namespace {

// Enough for the digits of any double in fixed-point form with the largest decimals.
constexpr int kMaxDecimals = 30;
constexpr size_t kNumberBuffer = 400;

std::string RightAligned(std::string digits, uint16_t width)
{
    if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
    return digits;
}

std::string Formatted(const char* form, int decimals, double x)
{
    char buffer[kNumberBuffer];
    std::snprintf(buffer, sizeof buffer, form, std::clamp(decimals, 0, kMaxDecimals), x);
    return buffer;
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
    if (flags & kFormatPercent) x *= 100;
    DataDate date;
    DataTime time;
    if (flags & kFormatScientific) {
        text = Formatted("%.*E", decimals, x);
    } else if (flags & kFormatFixed) {
        text = Formatted("%.*f", decimals, x);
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
        text = Formatted("%.*f", decimals, x);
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
        text = RightAligned(std::to_string(value), width);
        break;
    }
    case kCellDouble:
        if (!NumberText(reader, decimals, flags, text)) return false;
        break;
    case kCellText: {
        std::string raw;
        if (!reader.DFileCellGetAlpha(raw)) return false;
        text = raw.substr(0, raw.find('\0'));
        break;
    }
    default:
        break;
    }
    if (text.size() > kMaxCellText) text.resize(kMaxCellText);
    return true;
}

} // namespace tabulon
