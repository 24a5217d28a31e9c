/*
 * Gathers what a drawing pass takes from the program state; the serial form, pictures and bar code
 * cache are passed by pointer, so the state must outlive the context.
 */
#include "core/program/program_render_context.h"

#include "core/program/program_state.h"

namespace tabulon {

TRenderContext RenderContextFor(TProgramState& state, const RecordAccess* records)
{
    TRenderContext c;
    c.Records = records;
    c.SerialForm = &state.Dialogs.SerialForm;
    c.RoundCornerX = state.Settings.RoundCornerX;
    c.RoundCornerY = state.Settings.RoundCornerY;
    c.Pictures = &state.Pictures;
    c.BarCodeRefused = state.BarCodeRefused;
    c.UnknownField = state.UnknownTemplateField;
    c.BarCodes = &state.BarCodes;
    return c;
}

} // namespace tabulon
