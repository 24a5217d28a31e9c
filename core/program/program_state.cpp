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

    TextForm[0] = ' ';
    DbFieldForm.Name.SetText("Enter Field Name");
    DbFieldForm.Length.SetText("12");
    DbFieldForm.Height.SetText("20");
    SerialForm.Start.SetText("1");
    SerialForm.Length.SetText("6");
    SerialForm.Increment.SetText("1");
    SerialForm.PadNone = 1;
    BarCodeForm.Code39 = 1;
    BarCodeForm.PrintDigits = 1;
    BarCodeForm.CheckDigit = 1;
    BarCodeForm.StartStop = 1;
    BarCodeForm.XScale.SetText("1");
    BarCodeForm.YScale.SetText("1");
    BarCodeForm.Ratio.SetText("2.5");
}

void TProgramState::SetStatusText(std::string_view text)
{
    StatusBuffer = std::string(text.substr(0, kStatusBufferSize));
    Observers.Notify(&TProgramObserver::StatusTextChanged);
}

} // namespace tabulon
