/*
 * Sets up the program state and carries out its shared changes. The setters store their new values
 * before they notify, so an observer reads the finished state.
 */
#include "core/program/program_state.h"

namespace tabulon {

TProgramState::TProgramState(UiServices& ui) : Ui(ui), Settings(StartupLayoutSettings())
{
    // This handler and the filter below capture this, so a copied state's handlers would still
    // work on the original.
    Document.OnInit = [this] {
        TLocateForm& locate = Dialogs.LocateForm;
        locate.LocateText = {};
        locate.FieldChoice.clear();
        locate.OperatorChoice.clear();
        locate.FieldIndex = -1;
        // The find dialog's radio buttons back to locate, as the filter is off.
        locate.LocateChoice = 1;
        locate.FilterChoice = 0;
    };
    MatchesLocate = [this](const TDbLayout& layout, std::span<const uint8_t> record) {
        return tabulon::MatchesLocate(LocateCriteria, layout, record);
    };
    NewDocument(Document);
    ApplyObjectDialogDefaults(*this);
}

void ApplyObjectDialogDefaults(TProgramState& state)
{
    state.Dialogs.TextForm = StartupTextForm();
    state.Dialogs.DbFieldForm = StartupDbFieldForm();
    state.Dialogs.SerialForm = StartupSerialForm();
    state.Dialogs.BarCodeForm = StartupBarCodeForm();
    // Goes back together with the form, whose options belong to this symbology.
    state.Dialogs.BarCodeSymbology = 0;
}

void TProgramState::SetActiveStock(const TLabelSpec& stock)
{
    ActiveStock = stock;
    StockFields = FormatStockFields(stock);
    NoteChange(kChangedStock);
}

void TProgramState::EndMerge()
{
    // Taken before the resets, which would otherwise hide that there was a merge to end.
    const bool was = Merge.has_value() || MergeRecords;
    Merge.reset();
    MergeRecords.reset();
    if (was) NoteChange(kChangedMerge);
}

void TProgramState::SetStatusText(std::string_view text)
{
    // A text of 300 bytes keeps its first 255.
    StatusBuffer = std::string(text.substr(0, kStatusBufferSize));
    Observers.Notify(&TProgramObserver::StatusTextChanged);
}

} // namespace tabulon
