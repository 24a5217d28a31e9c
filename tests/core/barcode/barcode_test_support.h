#pragma once
// Shared set-up of the bar code tests: parameter blocks and a document mapped at four canvas
// pixels per world unit, so that every bar size of the four symbologies is a whole number
// of pixels and rectangles can be written down by hand.
#include <string>

#include "core/barcode/bar_pattern.h"
#include "core/barcode/symbology.h"
#include "core/model/view_mapping.h"
#include "core/model/label_document.h"
#include "core/model/object_params.h"

namespace tabulon::testing {

// The dialog's start-up values with the given data and symbology.
inline TBarCodeParams Params(const std::string& data, TSymbology symbology = kSymCode39)
{
    TBarCodeParams p;
    p.Data.SetText(data);
    SelectSymbology(p, symbology);
    p.PrintDigits = 1;
    p.CheckDigit = 1;
    p.StartStop = 1;
    p.XScale.SetText("1");
    p.YScale.SetText("1");
    p.Ratio.SetText("2.5");
    return p;
}

// 4000 pixels per inch: world unit x maps to canvas pixel 4x at actual size.
inline void MapFourPixelsPerUnit(TLabelDocument& d)
{
    NewDocument(d);
    d.ScreenPpiX = d.ScreenPpiY = 4000.0;
    ResetPageView(d, 8.5, 11.0);
}

// The screen at 96 pixels per inch, as a new document shows the page.
inline void MapScreen(TLabelDocument& d)
{
    NewDocument(d);
    ResetPageView(d, 8.5, 11.0);
}

// Steps as the standards write elements: "w"/"n" for a wide or narrow bar or space.
inline std::string WideNarrow(const TBarPattern& pattern, size_t first, size_t count,
                              double narrow)
{
    std::string s;
    for (size_t i = first; i < first + count && i < pattern.Count; ++i) {
        s += pattern.Steps[i].advance > narrow ? 'w' : 'n';
    }
    return s;
}

// Steps as modules: '1' per module of bar, '0' per module of space (UPC-A notation).
inline std::string Modules(const TBarPattern& pattern, double module)
{
    std::string s;
    for (const auto& step : pattern) {
        const int bar = static_cast<int>(step.width / module + 0.5);
        const int all = static_cast<int>(step.advance / module + 0.5);
        s += std::string(bar, '1') + std::string(all - bar, '0');
    }
    return s;
}

} // namespace tabulon::testing
