#pragma once
// One symbol of an added symbology, encoded by the zint library into its vector shapes and
// measured in world units, its top-left corner at (0, 0) and no quiet zone, ready for the
// renderer to place and map like the own symbologies' bars.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/barcode/symbol_options.h"
#include "core/model/object_params.h"

namespace tabulon {

struct TSymbolRect {
    double x, y, width, height;
};
struct TSymbolHexagon {
    double x, y, diameter;  // centre and the diameter of the circle through the corners
    int rotation;           // 0, 90, 180 or 270 degrees
};
struct TSymbolCircle {
    double x, y, diameter;  // centre
    bool background;        // drawn in the background colour (an Aztec-like bull's eye gap)
};

struct TEncodedSymbol {
    std::vector<TSymbolRect> Rects;
    std::vector<TSymbolHexagon> Hexagons;
    std::vector<TSymbolCircle> Circles;
    std::string Text;  // the human-readable text, Windows-1252; may be empty
    double Width = 0, Height = 0;
};

struct TSymbolEncoding {
    // Empty when encoded; else the library's own message ("Error 284: Invalid character in
    // data (digits and "+" only)") or one of ours for a length the library would pad.
    std::string Error;
    TEncodedSymbol Symbol;
    bool Ok() const { return Error.empty(); }
};

// Data is Windows-1252, or UTF-8 with utf8 (a data file's value merged as it is): what
// Windows-1252 holds encodes as it would from there, any other character goes to the library
// as Unicode, which carries it in a 2-D symbol and refuses it with its own message where the
// symbology has no room for it. The module sizes are world units.
TSymbolEncoding EncodeAddedSymbol(uint8_t symbology, std::string_view data,
                                  const TSymbolOptions& options, double moduleWidth,
                                  double moduleHeight, double barHeight, bool utf8 = false);

// The symbol a parameter block describes at actual size (zoom 1), its scales applied.
TSymbolEncoding EncodeAddedSymbol(uint8_t symbology, std::string_view data,
                                  const TBarCodeParams& params, double zoom = 1.0, bool utf8 = false);

// For the "Bar Code" dialog: empty when the block's data encodes in the symbology, else the
// message to show. The four own symbologies, unknown numbers and empty data (which the
// creation step refuses by itself) give empty.
std::string BarCodeRefusal(uint8_t symbology, const TBarCodeParams& params);

} // namespace tabulon
