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

// A continuous stock is a label printer's roll or tape: one column and no sheet, each label
// printed as a page of its own, the label's size with the gap below it. The stock file has no
// field for it; it is marked by Spare3 holding kContinuousMark. Spare3 is carried from the
// file and written back but used for nothing else, no stock length is negative and nothing
// before wrote a negative Spare3, so no sheet stock reads as a roll and a sheet stock's line
// keeps its bytes; a program that does not know the mark still carries it through.
constexpr double kContinuousMark = -1.0;

bool IsContinuous(const TLabelSpec& stock);
// On: the mark, and one column. Off: a marked Spare3 becomes 0; anything else stays.
void SetContinuous(TLabelSpec& stock, bool on);
// The page one label of a roll prints on, inches: its width, and its height with the gap
// after it.
double RollPageWidth(const TLabelSpec& stock);
double RollPageHeight(const TLabelSpec& stock);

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
