#include "core/commands/text_object_edit.h"

#include <algorithm>
#include <string>

#include "core/barcode/symbology.h"
#include "core/base/fixed_text.h"
#include "core/commands/barcode_creation.h"
#include "core/model/text_object_forms.h"
#include "core/program/program_state.h"
#include "core/ui/ui_services.h"

namespace tabulon {

namespace {

constexpr size_t kMaxText = kTextBlockSize - 1;

bool TakesFont(uint8_t kind) { return kind == okText || kind == okSerialText || kind == okDBField; }

// CurrentStyle := the object's style (kept as it is when the index is not in the list).
void TakeStyleOf(TLabelDocument& d, const TLabelObject& o)
{
    const int32_t i = o.Rec.StyleIndex;
    if (i >= 0 && size_t(i) < d.StyleList.size()) d.CurrentStyle = d.StyleList[size_t(i)];
}

// FindOrAddStyle, and the object takes the entry. True when its index changed.
bool GiveCurrentStyle(TLabelDocument& d, TLabelObject& o)
{
    FindOrAddStyle(d);
    if (o.Rec.StyleIndex == d.CurrentStyleIndex) return false;
    o.Rec.StyleIndex = d.CurrentStyleIndex;
    return true;
}

// The font dialog on CurrentStyle; on OK the object takes the edited style.
bool EditFontOf(TLabelDocument& d, UiServices& ui, TLabelObject& o)
{
    TColorRef color = d.CurrentStyle.TextColor;
    if (!ui.ChooseFont(d.CurrentStyle.Font, color)) return false;
    d.CurrentStyle.TextColor = color;
    return GiveCurrentStyle(d, o);
}

void GiveBlock(TLabelObject& o, const uint8_t* bytes, size_t size)
{
    o.Data.assign(bytes, bytes + size);
    o.ZeroTail = 0;
    o.Rec.DataSize = static_cast<uint16_t>(size);
    o.Rec.Count = static_cast<uint16_t>(size);
}

// The object's option bits (of mask) as a dialog's check boxes left them.
void TakeOptions(TLabelObject& o, uint8_t options, uint8_t mask)
{
    o.Rec.Flags = static_cast<uint8_t>((o.Rec.Flags & ~mask) | (options & mask));
}

// "STEXT" on the object's block and options, then the font dialog.
bool EditSerialTextObject(TProgramState& state, TLabelObject& o, IntPoint cursor)
{
    state.Dialogs.SerialForm = ReadSerialTextParams(o.Data);
    state.Dialogs.SerialForm.Options = o.Rec.Flags & kShrinkToFitFlag;
    if (!state.Ui.EditSerialText(state.Dialogs.SerialForm, cursor)) return false;
    const auto block = WriteSerialTextParams(state.Dialogs.SerialForm);
    GiveBlock(o, block.data(), block.size());
    TakeOptions(o, state.Dialogs.SerialForm.Options, kShrinkToFitFlag);
    EditFontOf(state.Document, state.Ui, o);
    return true;
}

// "DBFIELD" on the object's block and options, then the font dialog. While the database
// holds records its fields stay as they are: only the options change then.
bool EditDbFieldObject(TProgramState& state, TLabelObject& o, IntPoint cursor)
{
    TLabelDocument& d = state.Document;
    state.Dialogs.DbFieldForm = ReadDbFieldParams(o.Data);
    state.Dialogs.DbFieldForm.Options = o.Rec.Flags & kTextOptionFlags;
    if (!state.Ui.EditDbField(state.Dialogs.DbFieldForm, cursor)) return false;
    TakeOptions(o, state.Dialogs.DbFieldForm.Options, kTextOptionFlags);
    const auto block = WriteDbFieldParams(state.Dialogs.DbFieldForm);
    if (!d.DbHasRecords && !std::equal(block.begin(), block.end(), o.Data.begin(), o.Data.end())) {
        GiveBlock(o, block.data(), block.size());
        d.DbFieldsChanged = 1;
    }
    EditFontOf(d, state.Ui, o);
    return true;
}

// The text the "TEXTEDIT" dialog is offered: a text block up to its terminator; a file name
// is its Count characters, which hold no terminator. Line ends are shown as single breaks.
std::string EditableText(const TLabelObject& o)
{
    size_t n = o.Data.size();
    if (o.Kind() != okText) n = std::min<size_t>(n, o.Count());
    return TextForEditing(ReadFixedText(o.Data.data(), std::min(n, kMaxText)));
}

bool EditTextObject(TProgramState& state, TLabelObject& o, IntPoint cursor)
{
    TLabelDocument& d = state.Document;
    std::string text = EditableText(o);
    WriteFixedText(state.Dialogs.TextForm.data(), state.Dialogs.TextForm.size(), StoredText(text));
    if (o.Kind() == okText) {
        state.Dialogs.TextFormOptions = o.Rec.Flags & kShrinkToFitFlag;
        if (!state.Ui.EditTextAndOptions(text, state.Dialogs.TextFormOptions, cursor)) return false;
        TakeOptions(o, state.Dialogs.TextFormOptions, kShrinkToFitFlag);
    } else if (!state.Ui.EditText(text, cursor)) {
        return false;
    }
    const std::string stored = StoredText(text);
    if (o.Kind() == okText) {
        WriteFixedText(state.Dialogs.TextForm.data(), state.Dialogs.TextForm.size(), stored);
        GiveBlock(o, state.Dialogs.TextForm.data(), state.Dialogs.TextForm.size());
    } else if (!stored.empty()) {
        // A file name keeps its own form: its characters alone, as the loader expects them.
        GiveBlock(o, reinterpret_cast<const uint8_t*>(stored.data()), stored.size());
    }
    EditFontOf(d, state.Ui, o);
    return true;
}

bool EditBarCodeObject(TProgramState& state, TLabelObject& o, IntPoint cursor)
{
    state.Dialogs.BarCodeForm = ReadBarCodeParams(o.Data);
    uint8_t symbology = o.Rec.Symbology;
    state.Dialogs.BarCodeSymbology = symbology;
    if (state.Ui.EditBarCode(state.Dialogs.BarCodeForm, symbology, {cursor.x, cursor.y + 5})) {
        state.Dialogs.BarCodeSymbology = symbology;
        if (symbology < kSymbologyCount) SelectSymbology(state.Dialogs.BarCodeForm, TSymbology(symbology));
        // A UPC-A number needs its 11 digits whether the bar code is new or edited.
        if (symbology == kSymUpcA && !AdmitNewBarCode(state.Dialogs.BarCodeForm, state.Ui)) return false;
        const auto block = WriteBarCodeParams(state.Dialogs.BarCodeForm);
        GiveBlock(o, block.data(), block.size());
        o.Rec.Symbology = symbology;
    }
    return true;
}

} // namespace

bool ApplyFontToSelection(TLabelDocument& d, UiServices& ui)
{
    for (auto& o : d.Objects) {
        if (IsSelected(d, *o) && TakesFont(o->Kind())) TakeStyleOf(d, *o);
    }
    TColorRef color = d.CurrentStyle.TextColor;
    if (!ui.ChooseFont(d.CurrentStyle.Font, color)) return false;
    d.CurrentStyle.TextColor = color;

    bool changed = false;
    for (auto& o : d.Objects) {
        if (IsSelected(d, *o) && TakesFont(o->Kind())) changed |= GiveCurrentStyle(d, *o);
    }
    return changed;
}

bool EditSelectedObjects(TProgramState& state, IntPoint cursor)
{
    TLabelDocument& d = state.Document;
    bool changed = false;
    for (auto& item : d.Objects) {
        TLabelObject& o = *item;
        if (!IsSelected(d, o)) continue;
        switch (o.Kind()) {
        case okClipArt: break;
        case okText:
        case okFieldLayoutName:
        case okRecordFileName:
            TakeStyleOf(d, o);
            changed |= EditTextObject(state, o, cursor);
            break;
        case okBarCode:
            TakeStyleOf(d, o);
            changed |= EditBarCodeObject(state, o, cursor);
            break;
        case okSerialText:
            TakeStyleOf(d, o);
            changed |= EditSerialTextObject(state, o, cursor);
            break;
        case okDBField:
            TakeStyleOf(d, o);
            changed |= EditDbFieldObject(state, o, cursor);
            break;
        default:
            // The palette opens on the object's own style, so Cancel changes nothing; it also
            // ends the series.
            TakeStyleOf(d, o);
            if (!state.Ui.EditPalette(d.CurrentStyle)) return changed;
            changed |= GiveCurrentStyle(d, o);
            break;
        }
    }
    return changed;
}

} // namespace tabulon
