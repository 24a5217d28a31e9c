#pragma once
// One label stock definition; lengths in inches.
#include <cstdint>
#include <string>

namespace tabulon {

struct TLabelSpec {
    char Kind = 'D';  // tag letter of its line in the stock file, kept as read
    double Width = 0;
    double Height = 0;
    double HorzSpacing = 0;
    double VertSpacing = 0;
    double TopMargin = 0;
    double LeftMargin = 0;
    double Spare1 = 0;
    double Spare2 = 0;
    double FrameCurve = 0;  // diameter of the corner-rounding ellipse; 0 = square corners
    double Rows = 0;        // whole numbers held as reals
    double Columns = 0;
    double Spare3 = 0;
    int16_t TypeCode = 0;
    std::string Name;  // up to 80 characters, Windows-1252
};

// The stock used before (or without) a stock file: the 30-up Letter sheet of 2.625 x 1 inch
// address labels.
TLabelSpec DefaultLabelSpec();

} // namespace tabulon
