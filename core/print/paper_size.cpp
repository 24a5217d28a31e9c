#include "core/print/paper_size.h"

#include <utility>

namespace tabulon {

namespace {

struct PaperEntry {
    double width;
    double height;
    bool millimetres;
};

// The standard paper codes 1..41 in their published sizes.
constexpr PaperEntry kPapers[41] = {
    {8.5, 11, false},      // 1 Letter
    {8.5, 11, false},      // 2 Letter Small
    {11, 17, false},       // 3 Tabloid
    {17, 11, false},       // 4 Ledger
    {8.5, 14, false},      // 5 Legal
    {5.5, 8.5, false},     // 6 Statement
    {7.25, 10.5, false},   // 7 Executive
    {297, 420, true},      // 8 A3
    {210, 297, true},      // 9 A4
    {210, 297, true},      // 10 A4 Small
    {148, 210, true},      // 11 A5
    {250, 354, true},      // 12 B4
    {182, 257, true},      // 13 B5
    {8.5, 13, false},      // 14 Folio
    {215, 275, true},      // 15 Quarto
    {10, 14, false},       // 16 10 x 14
    {11, 17, false},       // 17 11 x 17
    {8.5, 11, false},      // 18 Note
    {3.875, 8.875, false}, // 19 Envelope #9
    {4.125, 9.5, false},   // 20 Envelope #10
    {4.5, 10.375, false},  // 21 Envelope #11
    {4.75, 11, false},     // 22 Envelope #12
    {5, 11.5, false},      // 23 Envelope #14
    {17, 22, false},       // 24 C sheet
    {22, 34, false},       // 25 D sheet
    {34, 44, false},       // 26 E sheet
    {110, 220, true},      // 27 Envelope DL
    {162, 229, true},      // 28 Envelope C5
    {324, 458, true},      // 29 Envelope C3
    {229, 324, true},      // 30 Envelope C4
    {114, 162, true},      // 31 Envelope C6
    {114, 229, true},      // 32 Envelope C65
    {250, 353, true},      // 33 Envelope B4
    {176, 250, true},      // 34 Envelope B5
    {176, 125, true},      // 35 Envelope B6
    {110, 230, true},      // 36 Envelope Italy
    {3.875, 7.5, false},   // 37 Envelope Monarch
    {3.625, 6.5, false},   // 38 6 3/4 Envelope
    {14.875, 11, false},   // 39 US Std Fanfold
    {8.5, 12, false},      // 40 German Std Fanfold
    {8.5, 13, false},      // 41 German Legal Fanfold
};

} // namespace

PageSizeInches PaperSizeFromCode(int16_t code, int16_t paperWidth, int16_t paperLength)
{
    if (code >= 1 && code <= 41) {
        const PaperEntry& p = kPapers[code - 1];
        if (p.millimetres) return {p.width / 25.4, p.height / 25.4};
        return {p.width, p.height};
    }
    if (code == kPaperUserDefined) return {paperWidth / 254.0, paperLength / 254.0};
    return {};
}

PageSizeInches PageSizeFromDeviceSettings(int16_t paperCode, int16_t orientation,
                                          int16_t paperWidth, int16_t paperLength)
{
    PageSizeInches s = PaperSizeFromCode(paperCode, paperWidth, paperLength);
    if (orientation == kOrientationLandscape) std::swap(s.width, s.height);
    if (!(s.width > 0)) s.width = 8.5;
    if (!(s.height > 0)) s.height = 11.0;
    return s;
}

} // namespace tabulon
