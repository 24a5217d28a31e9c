#pragma once
// Restyling and re-editing existing objects: the "&Fonts..." command and the select tool's
// double click. Every dialog is a request to the program's UiServices.
#include "core/base/rect.h"
#include "core/model/label_document.h"

namespace tabulon {

struct TProgramState;
class UiServices;

// "&Fonts...": the font dialog on the style of the last selected text, serial text or
// database field; on OK each of them takes the edited style. With none selected only
// CurrentStyle changes (the style of objects created later). True when an object's style
// changed, so the window needs a repaint.
bool ApplyFontToSelection(TLabelDocument& document, UiServices& ui);

// The select tool's double click: every selected object in list order opens its own dialog
// (text, bar code, font or palette, by kind) at the cursor. Edited texts and bar code blocks
// pass through the dialogs' working blocks. True when any object changed.
bool EditSelectedObjects(TProgramState& state, IntPoint cursor);

} // namespace tabulon
