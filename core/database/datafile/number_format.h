#pragma once
// Number formats of the spreadsheets turned into the import's format flags and decimals.
// One classifier serves every reader: the built-in formats 0–49 of the Excel files are
// classified through their format codes, and custom codes ("0.00%", "m/d/yyyy",
// "[$$-409]#,##0.00") the same way.
#include <cstdint>
#include <string_view>

namespace tabulon {

struct NumberFormat {
    uint32_t flags = 0;
    int16_t decimals = 0;
    // "General" and the formats we cannot show (fractions, text): the value shows its own
    // digits, so the decimals depend on the value (GeneralDecimals).
    bool general = true;
};

NumberFormat ClassifyNumberFormat(std::string_view code);

// The code of a built-in format, "" for an id that has none (such ids show as General).
std::string_view BuiltInFormatCode(int id);

// The flags and decimals a number is shown with: a fixed format keeps its own, a general
// one gets as many decimals as the value needs (up to 15 significant digits), or
// scientific notation for values too large or small for that.
void NumberCellFormat(const NumberFormat& format, double value, uint32_t& flags,
                      int16_t& decimals);

} // namespace tabulon
