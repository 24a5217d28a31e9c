#include "qt/program/qt_program_parts.h"

#include "core/program/program_state.h"
#include "qt/datafile/xlsx_reader.h"

namespace tabulon {

TQtProgramParts::TQtProgramParts(TProgramState& state) : state_(state)
{
    state_.Pictures.Installed = &pictures_;
    state_.DataFileFormats = AllDataFileFormats();
}

TQtProgramParts::~TQtProgramParts()
{
    // A picture still loaded from a drawing pass goes while its library exists.
    state_.Pictures.Loaded.reset();
    state_.Pictures.Installed = nullptr;
}

} // namespace tabulon
