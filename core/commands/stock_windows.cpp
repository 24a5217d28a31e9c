#include "core/commands/stock_windows.h"

#include <algorithm>

#include "core/commands/stock_file.h"
#include "core/commands/stock_selection.h"
#include "core/program/program_state.h"
#include "core/stock/stock_fields.h"

namespace tabulon {

TStockSelection::TStockSelection(TProgramState& state) : state_(state)
{
    BeginStockSelection(state_);
    savedList_ = state_.StockList;
    savedIndex_ = state_.StockIndex;
    savedActive_ = state_.ActiveStock;
}

std::vector<std::string> TStockSelection::Lines() const
{
    std::vector<std::string> lines;
    for (const TLabelSpec& s : state_.StockList) lines.push_back(s.Name);
    return lines;
}

int32_t TStockSelection::Selected() const { return state_.StockIndex; }

void TStockSelection::Select(int32_t line) { ChooseStock(state_, line); }

bool TStockSelection::New()
{
    if (state_.StockList.empty()) return false;
    if (state_.Ui.MessageBox("Add new label definition ?", "Label Setup", MbButtons::OkCancel) != MbResult::Ok) {
        return false;
    }
    changed_ = true;
    TLabelSpec copy = state_.StockList[size_t(state_.StockIndex)];
    copy.Name = "New Label";
    state_.ActiveStock = copy;
    state_.StockFields = FormatStockFields(copy);
    state_.StockList.insert(state_.StockList.begin() + state_.StockIndex, copy);
    return true;
}

bool TStockSelection::Delete()
{
    if (state_.Ui.MessageBox("Delete the label item ?", "Label Setup", MbButtons::OkCancel) != MbResult::Ok) {
        return false;
    }
    changed_ = true;
    const int32_t s = state_.StockIndex;
    const int32_t count = static_cast<int32_t>(state_.StockList.size());
    const int32_t next = s == count - 1 ? s - 1 : s;
    if (next < 0 || s < 0 || s >= count) return false;
    state_.StockList.erase(state_.StockList.begin() + s);
    // The line now selected is the stock in force, so New and Customize act on what shows.
    ChooseStock(state_, next);
    return true;
}

bool TStockSelection::Ok()
{
    if (!changed_) return true;
    switch (state_.Ui.MessageBox("Save changes to file ?", kStockFileName, MbButtons::YesNoCancel, MbIcon::Question)) {
    case MbResult::Yes: return SaveStockFile(state_);
    case MbResult::No: return true;
    default: return false;
    }
}

void TStockSelection::Cancel()
{
    state_.StockList = savedList_;
    state_.StockIndex = savedIndex_;
    state_.ActiveStock = savedActive_;
    state_.StockFields = FormatStockFields(savedActive_);
}

bool TStockSelection::OwnerClosing()
{
    if (!changed_) return true;
    switch (state_.Ui.MessageBox("Save changes to file?", kStockFileName, MbButtons::YesNoCancel, MbIcon::Question)) {
    case MbResult::Yes: return SaveStockFile(state_);
    case MbResult::No: return true;
    default: return false;
    }
}

TStockLayoutEdit::TStockLayoutEdit(TProgramState& state, TStockSelection* selection)
    : state_(state), selection_(selection)
{
    state_.StockFields = FormatStockFields(state_.ActiveStock);
}

std::string TStockLayoutEdit::FieldText(int32_t controlId) const
{
    const std::string* text = state_.StockFields.ForControl(controlId);
    return text ? *text : std::string();
}

bool TStockLayoutEdit::EditField(int32_t controlId, std::string_view text)
{
    return ParseStockField(state_.ActiveStock, controlId, text);
}

bool TStockLayoutEdit::Ok(std::string_view name)
{
    if (state_.Ui.MessageBox("Change the Label specification ?", "Label Setup", MbButtons::OkCancel,
                             MbIcon::Question) != MbResult::Ok) {
        return false;
    }
    state_.ActiveStock.Name = std::string(name.substr(0, kStockNameMax));
    if (selection_ && state_.StockIndex >= 0 && size_t(state_.StockIndex) < state_.StockList.size()) {
        state_.StockList[size_t(state_.StockIndex)] = state_.ActiveStock;
        selection_->CustomizedEntry();
    }
    state_.StockFields = FormatStockFields(state_.ActiveStock);
    return true;
}

} // namespace tabulon
