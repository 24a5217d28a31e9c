#include "core/program/program_state.h"

namespace tabulon {

TProgramState::TProgramState(UiServices& ui) : Ui(ui), Settings(StartupLayoutSettings())
{
    Document.OnInit = [this] { TProgramHooks::Call(Hooks.ClearLocateBuffers); };
    NewDocument(Document);
}

} // namespace tabulon
