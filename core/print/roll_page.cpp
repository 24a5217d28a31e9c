/*
 * Makes one label of a continuous stock the page, refusing stocks without a positive size.
 */
#include "core/print/roll_page.h"

#include "core/model/view_mapping.h"
#include "core/program/program_state.h"
#include "core/stock/label_stock.h"

namespace tabulon {

bool ApplyRollPage(TProgramState& state)
{
    const TLabelSpec& stock = state.ActiveStock;
    if (!IsContinuous(stock) || !(stock.Width > 0) || !(RollPageHeight(stock) > 0)) return false;
    const double width = RollPageWidth(stock), height = RollPageHeight(stock);
    // Repeated calls with the same stock neither reset the view nor notify, yet still return true.
    if (state.PageWidth != width || state.PageHeight != height) {
        state.PageWidth = width;
        state.PageHeight = height;
        ResetPageView(state.Document, width, height);
        state.NoteChange(kChangedPaper);
    }
    return true;
}

} // namespace tabulon
