/*
 * Supplies the built-in stocks and keeps the roll mark, which travels in Spare3 of an ordinary
 * TLabelSpec.
 */
#include "core/stock/label_stock.h"

#include <algorithm>

namespace tabulon {

TLabelSpec DefaultLabelSpec()
{
    TLabelSpec s;
    s.Kind = 'D';
    s.TypeCode = 1;
    s.Width = 2.625;
    s.Height = 1.0;
    s.HorzSpacing = 0.125;
    s.VertSpacing = 0.0;
    s.TopMargin = 0.5;
    s.LeftMargin = 0.188;
    s.FrameCurve = 0.125;
    s.Rows = 10;
    s.Columns = 3;
    s.Name = "Address 2-5/8 x 1 in, 30 per Letter sheet";
    return s;
}

bool IsContinuous(const TLabelSpec& stock) { return stock.Spare3 == kContinuousMark; }

void SetContinuous(TLabelSpec& stock, bool on)
{
    if (on) {
        stock.Spare3 = kContinuousMark;
        stock.Columns = 1;
    } else if (IsContinuous(stock)) {
        // Only the mark itself is cleared, so a sheet's own Spare3 survives. Columns stays at 1.
        stock.Spare3 = 0;
    }
}

double RollPageWidth(const TLabelSpec& stock) { return stock.Width; }

// A height of 1 with a gap of 0.125 gives 1.125; a negative gap counts as 0, so the page is not
// shorter than the label.
double RollPageHeight(const TLabelSpec& stock) { return stock.Height + std::max(stock.VertSpacing, 0.0); }

TLabelSpec FullPageLetterSpec()
{
    TLabelSpec s;
    s.Kind = 'D';
    s.Width = 8.5;
    s.Height = 11.0;
    s.Rows = 1;
    s.Columns = 1;
    s.Name = "Full page 8-1/2 x 11 in, 1 per Letter sheet";
    return s;
}

} // namespace tabulon
