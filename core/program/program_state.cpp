#include "core/program/program_state.h"

namespace tabulon {

TProgramState::TProgramState(UiServices& ui) : Ui(ui), Settings(StartupLayoutSettings())
{
    Document.OnInit = [this] {
        LocateForm.LocateText = {};
        LocateForm.FieldChoice.clear();
        LocateForm.OperatorChoice.clear();
        LocateForm.FieldIndex = -1;
        // The find dialog's radio buttons back to locate, as the filter is off.
        LocateForm.LocateChoice = 1;
        LocateForm.FilterChoice = 0;
    };
    MatchesLocate = [this](const TDbLayout& layout, std::span<const uint8_t> record) {
        return tabulon::MatchesLocate(LocateCriteria, layout, record);
    };
    NewDocument(Document);
    ApplyObjectDialogDefaults(*this);
}

void ApplyObjectDialogDefaults(TProgramState& state)
{
    state.TextForm = StartupTextForm();
    state.DbFieldForm = StartupDbFieldForm();
    state.SerialForm = StartupSerialForm();
    state.BarCodeForm = StartupBarCodeForm();
    state.BarCodeSymbology = 0;
}

void TProgramState::SetActiveStock(const TLabelSpec& stock)
{
    ActiveStock = stock;
    StockFields = FormatStockFields(stock);
    NoteChange(kChangedStock);
}

void TProgramState::SetStatusText(std::string_view text)
{
    StatusBuffer = std::string(text.substr(0, kStatusBufferSize));
    Observers.Notify(&TProgramObserver::StatusTextChanged);
}

} // namespace tabulon
