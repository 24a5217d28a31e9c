#pragma once
// The drawing context of the program's own drawing passes: its layout settings, the serial
// working block and the image library.
#include "core/model/record_access.h"
#include "core/program/program_state.h"
#include "core/render/render_context.h"

namespace tabulon {

TRenderContext RenderContextFor(TProgramState& state, const RecordAccess* records);

} // namespace tabulon
