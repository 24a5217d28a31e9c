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

    bool operator==(const TLabelSpec&) const = default;
};

// The longest name a stock keeps.
constexpr size_t kStockNameMax = 80;

// The sheet of entry 0 of the shipped stock list, exactly as that file holds it (three
// decimals, so the 3/16 in left margin is 0.188): 30 address labels of 2.625 x 1 inch on
// Letter. Used before any stock file is read.
TLabelSpec DefaultLabelSpec();

// The one stock in force when no stock file gives any: a single label the size of a Letter
// page, so that everything that places labels still has a sheet to work with.
TLabelSpec FullPageLetterSpec();

} // namespace tabulon
