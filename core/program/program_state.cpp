#include "core/program/program_state.h"

namespace tabulon {

TProgramState::TProgramState(UiServices& ui) : Ui(ui), Settings(StartupLayoutSettings())
{
    Document.OnInit = [this] {
        LocateForm.LocateText = {};
        LocateForm.FieldChoice.clear();
        LocateForm.OperatorChoice.clear();
        Observers.Notify(&TProgramObserver::ClearLocateBuffers);
    };
    MatchesLocate = [this](const TDbLayout& layout, std::span<const uint8_t> record) {
        return tabulon::MatchesLocate(LocateCriteria, layout, record);
    };
    NewDocument(Document);
    ApplyObjectDialogDefaults(*this);
}

void ApplyObjectDialogDefaults(TProgramState& state)
{
    state.TextForm = {};
    state.DbFieldForm = {};
    state.SerialForm = {};
    state.BarCodeForm = {};
    state.TextForm[0] = ' ';
    state.DbFieldForm.Name.SetText("Enter Field Name");
    state.DbFieldForm.Length.SetText("12");
    state.DbFieldForm.Height.SetText("20");
    state.SerialForm.Start.SetText("1");
    state.SerialForm.Length.SetText("6");
    state.SerialForm.Increment.SetText("1");
    state.SerialForm.PadNone = 1;
    state.BarCodeForm.Code39 = 1;
    state.BarCodeForm.PrintDigits = 1;
    state.BarCodeForm.CheckDigit = 1;
    state.BarCodeForm.StartStop = 1;
    state.BarCodeForm.XScale.SetText("1");
    state.BarCodeForm.YScale.SetText("1");
    state.BarCodeForm.Ratio.SetText("2.5");
}

void TProgramState::SetStatusText(std::string_view text)
{
    StatusBuffer = std::string(text.substr(0, kStatusBufferSize));
    Observers.Notify(&TProgramObserver::StatusTextChanged);
}

} // namespace tabulon
