/*
 * Fills slots in ui.dialogs with lambdas that rearrange the arguments and run the matching dialog,
 * handing its result back. It has to run before an edit request arrives: TQtUiServices answers an
 * empty slot with a notice or a fallback.
 */
#include "app/desktop/qt_ui/install_dialogs.h"

#include "app/desktop/dialogs/bar_code_dialog.h"
#include "app/desktop/dialogs/db_field_dialog.h"
#include "app/desktop/dialogs/grid_dialog.h"
#include "app/desktop/dialogs/palette_dialog.h"
#include "app/desktop/dialogs/scale_dialog.h"
#include "app/desktop/dialogs/serial_text_dialog.h"
#include "app/desktop/dialogs/text_edit_dialog.h"

namespace tabulon::desktop {

void InstallDialogs(TQtUiServices& ui)
{
    TQtUiServices::Dialogs& d = ui.dialogs;
    d.editText = [](QWidget* parent, std::string& text, IntPoint at) { return RunTextEditDialog(text, at, parent); };
    // The same dialog as editText; the extra pointer lets it edit the options byte as well.
    d.editTextAndOptions = [](QWidget* parent, std::string& text, uint8_t& options, IntPoint at) {
        return RunTextEditDialog(text, at, parent, &options);
    };
    // The lambda is stored inside ui and also refers to it, so slots copied into another services
    // object would still use this one.
    d.editBarCode = [&ui](QWidget* parent, TBarCodeParams& params, uint8_t& symbology, IntPoint at) {
        return RunBarCodeDialog(params, symbology, at, ui, parent);
    };
    d.editPalette = [](QWidget* parent, TObjectStyle& style) { return RunPaletteDialog(style, parent); };
    d.editSerialText = [&ui](QWidget* parent, TSerialTextParams& params, IntPoint at) {
        return RunSerialTextDialog(params, at, ui, parent);
    };
    d.editDbField = [&ui](QWidget* parent, TDbFieldParams& params, IntPoint at) {
        return RunDbFieldDialog(params, at, ui, parent);
    };
    d.editScale = [&ui](QWidget* parent, std::string& text) { return RunScaleDialog(text, ui, parent); };
    d.editGrid = [&ui](QWidget* parent, TGridBoxData& data) { return RunGridDialog(data, ui, parent); };
}

} // namespace tabulon::desktop
