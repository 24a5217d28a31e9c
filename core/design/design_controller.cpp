/*
 * Turns the design window's mouse, key, wheel, scroll and command events into calls on the active
 * tool, the view and the editing commands, which share one TDesignContext. Gestures and commands
 * end in NoteLayoutChange, which compares fingerprints and passes on only real changes; changes
 * made elsewhere arrive through LayoutChangedElsewhere. Repaint requests gather in the context.
 * The window collects them with TakeRepaintRequest and then calls Paint, in that order, because
 * the first call decides which area the second covers.
 */
#include "core/design/design_controller.h"

#include "core/commands/layout_flows.h"
#include "core/design/canvas_paint.h"
#include "core/design/clipboard_bytes.h"
#include "core/design/design_commands.h"
#include "core/design/dialog_forms.h"
#include "core/design/edit_commands.h"
#include "core/design/move_commands.h"
#include "core/design/rulers.h"
#include "core/design/selection_marks.h"
#include "core/model/layout_fingerprint.h"
#include "core/model/view_mapping.h"

namespace tabulon {

using namespace design;

TDesignController::TDesignController(TProgramState& state) : state_(state), context_(state)
{
    ResetPageView(state.Document, state.PageWidth, state.PageHeight);
    state.Document.Modified = 0;
    // The select tool's button shows pressed from the start, and clicks on the canvas select.
    tools_.SelectTool(context_, kToolSelect);
    // A new canvas starts with the editing commands grayed; its first paint lets them
    // follow the selection and Paste the buffer.
    EnableEditing(context_, false);
    // The starting point for NoteLayoutChange, taken last so that the set-up above is not reported
    // as a change.
    printedLayout_ = LayoutFingerprint(state.Document);
}

// Tells the program state when the layout differs from the one last noted. printedLayout_ is that
// last fingerprint. An equal fingerprint sends nothing, so this can be called after any event,
// whether or not it changed something.
void TDesignController::NoteLayoutChange()
{
    const std::optional<TTouchedObjects> touched = std::move(context_.Touched);
    // A moved-from optional still holds a value, so it is reset explicitly. This happens before
    // the comparison, so that the objects of a gesture without effect are not passed on with a
    // later change.
    context_.Touched.reset();
    const uint64_t now = LayoutFingerprint(state_.Document);
    if (now == printedLayout_) return;
    printedLayout_ = now;
    // The note comes back to LayoutChangedElsewhere while it is being sent; the flag makes that
    // call return without asking for a full repaint.
    noting_ = true;
    if (touched) {
        state_.NoteObjectsTouched(*touched);
    } else {
        // Without a list of touched objects, listeners are told only that objects changed, not
        // which.
        state_.NoteChange(kChangedObjects);
    }
    noting_ = false;
}

void TDesignController::LayoutChangedElsewhere()
{
    // The window's own change, heard back: the gesture paints what it needs.
    if (noting_) return;
    // Taking over the new fingerprint keeps the next NoteLayoutChange from announcing the same
    // change again.
    printedLayout_ = LayoutFingerprint(state_.Document);
    context_.RequestRepaint();
}

void TDesignController::Resize(int32_t w, int32_t h, int32_t v, int32_t hs)
{
    clientWidth_ = w;
    clientHeight_ = h;
    layout_ = LayOutDesignChildren(w, h, v, hs);
}

// Keeps the pointer without owning it: the surface must stay alive until another one, or null, is
// attached. Null means there is no canvas, and then no paint is requested.
void TDesignController::AttachCanvas(Surface* canvas, int32_t width, int32_t height)
{
    context_.Canvas = canvas;
    context_.CanvasWidth = width;
    context_.CanvasHeight = height;
    // A new picture holds nothing of the old one.
    context_.HandlesShown = false;
    if (canvas) context_.RequestRepaint();
}

void TDesignController::SetScreenMapping(std::function<IntPoint(IntPoint)> toScreen)
{
    // Calling an empty std::function throws, so an empty mapping is replaced by the identity.
    context_.ToScreen = toScreen ? std::move(toScreen) : [](IntPoint p) { return p; };
}

// --- mouse

void TDesignController::MousePress(IntPoint p, uint32_t modifiers)
{
    context_.Modifiers = modifiers;
    if (buttonDown_) {
        // The release of the last gesture never came: finish it instead.
        buttonDown_ = false;
        // The press that ends the old gesture starts no new one. Its own release then finds
        // buttonDown_ false and is ignored.
        tools_.Active().Release(context_);
        NoteLayoutChange();
        return;
    }
    buttonDown_ = true;
    state_.Document.Modified = 1;
    // The tool gets the snapped point, while the double click below passes the point as it came.
    SnapToGridPoint(state_.Document, p.x, p.y);
    tools_.Active().Press(context_, p);
    NoteLayoutChange();
}

void TDesignController::MouseMove(IntPoint p, uint32_t modifiers)
{
    context_.Modifiers = modifiers;
    // Done before the point is snapped, so the status shows where the mouse really is and the tool
    // gets the grid point.
    StatusFor(p);
    // Records may appear while a field tool is active; the next mouse move then drops that tool.
    if (FieldToolsBarred()) SelectTool(kToolNone);
    if (!buttonDown_) return;
    SnapToGridPoint(state_.Document, p.x, p.y);
    tools_.Active().Move(context_, p);
    NoteLayoutChange();
}

// The release point is not used: the tool finishes with what its press and moves gave it.
void TDesignController::MouseRelease(IntPoint, uint32_t modifiers)
{
    context_.Modifiers = modifiers;
    if (!buttonDown_) return;
    buttonDown_ = false;
    tools_.Active().Release(context_);
    NoteLayoutChange();
}

void TDesignController::MouseDoubleClick(IntPoint p, uint32_t modifiers)
{
    context_.Modifiers = modifiers;
    tools_.Active().DoubleClick(context_, p);
    NoteLayoutChange();
}

TCursorName TDesignController::CursorAt(IntPoint p) const
{
    const TLabelDocument& d = state_.Document;
    const int tool = tools_.ActiveIndex() == kToolNone ? kToolNone : tools_.ActiveIndex();
    const bool inside = p.x >= 0 && p.y >= 0 && p.x < context_.CanvasWidth && p.y < context_.CanvasHeight;
    if (!inside) return ToolCursor(tool);
    // The hit test takes positions that include the view's device offset: with an offset of 200,
    // canvas x 10 is tested as 210. Outside the canvas the selection is not tested and the tool's
    // own cursor is used.
    return CursorForHit(SelectionHitCode(d, p.x + d.DeviceOffsetX, p.y + d.DeviceOffsetY), tool);
}

// Moves the selection by arrow key; y grows downwards, so Up gives -1. The result is true only
// when something moved, and other keys are left to the caller.
bool TDesignController::KeyPress(int key, uint32_t modifiers)
{
    // A gesture under way owns the selection until its release.
    if (buttonDown_) return false;
    int dx = 0, dy = 0;
    switch (key) {
    case kKeyLeft: dx = -1; break;
    case kKeyRight: dx = 1; break;
    case kKeyUp: dy = -1; break;
    case kKeyDown: dy = 1; break;
    default: return false;
    }
    const bool moved = NudgeSelection(context_, dx, dy, (modifiers & kModShift) != 0);
    NoteLayoutChange();
    return moved;
}

void TDesignController::WindowMouseMove(IntPoint p)
{
    StatusFor(p);
    if (FieldToolsBarred()) SelectTool(kToolNone);
}

void TDesignController::WheelZoom(IntPoint p, int angleDelta)
{
    // With a button down the wheel is ignored, because the running gesture relies on the view it
    // started in.
    if (buttonDown_ || angleDelta == 0) return;
    AbandonGesture();
    if (ZoomAboutPoint(state_, WheelZoomFactor(angleDelta), p)) context_.RequestRepaint();
    // The mouse has not moved, but after a zoom the same pixel can stand for another place on the
    // page.
    StatusFor(p);
}

void TDesignController::StatusFor(IntPoint p) { state_.SetStatusText(StatusText(state_, p.x, p.y)); }

// The field and address tools may not be used once the database has records. RunCommand and
// IsCommandEnabled apply the same condition, so all three must change together.
bool TDesignController::FieldToolsBarred() const
{
    const int t = tools_.ActiveIndex();
    return state_.Document.DbHasRecords && (t == kToolDbField || t == kToolFastAddress);
}

void TDesignController::SelectTool(int index)
{
    tools_.SelectTool(context_, index);
}

// Called before the view is zoomed or scrolled, so that the active tool does not carry on with
// positions from the old view.
void TDesignController::AbandonGesture() { tools_.Active().Abandon(context_); }

// --- scrolling

void TDesignController::Scroll(bool horizontal, int position)
{
    AbandonGesture();
    ScrollTo(state_, horizontal, position);
    context_.RequestRepaint();
}

// --- commands

bool TDesignController::Command(int id)
{
    // Every command passes through here, so the cases of RunCommand need not report layout changes
    // themselves.
    const bool handled = RunCommand(id);
    NoteLayoutChange();
    return handled;
}

// The result tells whether the id is known, not whether anything was done: a barred tool or a
// cancelled dialog also gives true.
bool TDesignController::RunCommand(int id)
{
    TLabelDocument& d = state_.Document;
    const int tool = ToolOfCommand(id);
    // Commands that select a tool are settled first; ToolOfCommand gives -1 for the others, which
    // go on to the switch.
    if (tool >= 0) {
        if ((tool == kToolDbField || tool == kToolFastAddress) && d.DbHasRecords) return true;
        if (tool == kToolPaste && d.ClipboardList.Empty()) return true;
        SelectTool(tool);
        return true;
    }
    switch (id) {
    case cmActualSize:
        AbandonGesture();
        ActualSize(state_);
        context_.RequestRepaint();
        return true;
    case cmZoomIn:
    case cmZoomOut:
        AbandonGesture();
        ZoomByCommand(state_, id == cmZoomIn ? 2.0 : 0.5);
        context_.RequestRepaint();
        // A command brings no mouse position, so the status is worked out for the canvas origin.
        StatusFor({0, 0});
        return true;
    case cmFitInWindow:
        AbandonGesture();
        // Fits to the client size last given to Resize, not to the canvas size, and repaints only
        // when FitInWindow reports true.
        if (FitInWindow(state_, clientWidth_, clientHeight_)) context_.RequestRepaint();
        return true;
    case cmRedraw: context_.RequestRepaint(); return true;
    case cmScreenColor: {
        // The dialog edits a copy, so cancelling leaves the setting as it was.
        TColorRef colour = state_.Settings.ScreenColor;
        if (state_.Ui.ChooseColor(colour)) {
            state_.Settings.ScreenColor = colour;
            d.Modified = 1;
            context_.RequestRepaint();
        }
        return true;
    }
    case cmGrid: {
        TGridBoxData data = state_.Dialogs.GridForm;
        PrepareGridBox(data, d, state_.Settings);
        // The form is a copy as well. It is stored and applied only when the dialog is accepted
        // and CheckGridBox returns nothing to object to; otherwise the entries are dropped.
        if (state_.Ui.EditGrid(data) && !CheckGridBox(data)) {
            state_.Dialogs.GridForm = data;
            ApplyGridBox(data, d, state_.Settings);
            d.Modified = 1;
            context_.RequestRepaint();
        }
        return true;
    }
    case cmCut: CutCommand(context_); return true;
    case cmCopy: CopyCommand(context_); return true;
    case cmClear: ClearCommand(context_); return true;
    case cmSelectAll: SelectAllCommand(context_); return true;
    case cmBringToFront: BringToFrontCommand(context_); return true;
    case cmSendToBack: SendToBackCommand(context_); return true;
    case cmFlipVertical: FlipCommand(context_, false); return true;
    case cmFlipHorizontal: FlipCommand(context_, true); return true;
    case cmScale: ScaleCommand(context_); return true;
    case cmAlignLeft: AlignSelection(context_, TAlignEdge::Left); return true;
    case cmAlignCenter: AlignSelection(context_, TAlignEdge::Center); return true;
    case cmAlignRight: AlignSelection(context_, TAlignEdge::Right); return true;
    case cmAlignTop: AlignSelection(context_, TAlignEdge::Top); return true;
    case cmAlignMiddle: AlignSelection(context_, TAlignEdge::Middle); return true;
    case cmAlignBottom: AlignSelection(context_, TAlignEdge::Bottom); return true;
    case cmColorPalette: PaletteCommand(context_); return true;
    case cmFonts: FontsCommand(context_); return true;
    case cmUndo: UndoCommand(context_); StatusFor({0, 0}); return true;
    case cmRedo: RedoCommand(context_); StatusFor({0, 0}); return true;
    case cmSave: SaveLayoutCommand(state_); return true;
    case cmSaveAs: SaveLayoutAsCommand(state_); return true;
    case cmClose:
        // Assigned either way, so a refused close also withdraws an earlier request.
        closeRequested_ = CloseDesignWindowCommand(state_);
        return true;
    default: return false;
    }
}

// Commands not listed here count as enabled, so a new one that depends on state needs its own
// case.
bool TDesignController::IsCommandEnabled(int id) const
{
    switch (id) {
    case cmCut: case cmCopy: case cmClear: case cmBringToFront: case cmSendToBack:
    case cmFlipVertical: case cmFlipHorizontal: case cmScale:
        return context_.EditingEnabled;
    case cmPaste: return context_.PasteEnabled;
    case cmAlignLeft: case cmAlignCenter: case cmAlignRight:
    case cmAlignTop: case cmAlignMiddle: case cmAlignBottom:
        // Aligning needs a second object to line up with.
        return SelectedCount(state_.Document) >= 2;
    case cmDbFieldTool: case cmFastAddress: return !state_.Document.DbHasRecords;
    case cmUseBuiltInDatabase: return state_.Merging();
    default: return true;
    }
}

bool TDesignController::CanClose() { return DesignWindowCanClose(state_); }

// --- painting

void TDesignController::Paint(Surface& surface, int32_t width, int32_t height)
{
    const std::optional<IntRect> area = paintArea_;
    // The area serves one paint only; the next one covers everything unless TakeRepaintRequest
    // sets an area again.
    paintArea_.reset();
    // Painting a part relies on the rest of the picture being there already, which holds only for
    // the surface the context knows. Any other surface is painted whole.
    if (area && context_.Canvas == &surface) {
        PaintCanvasArea(surface, context_, width, height, *area);
    } else {
        PaintCanvas(surface, context_, width, height);
    }
}

// Reads and clears the requests, so call it once before each Paint. A second call with nothing new
// would drop the area, and Paint would then cover the whole canvas.
bool TDesignController::TakeRepaintRequest()
{
    const bool full = context_.RepaintRequested;
    const std::optional<IntRect> area = context_.DamagedArea;
    context_.RepaintRequested = false;
    context_.DamagedArea.reset();
    // A full request outweighs any area, and having no area is what tells Paint to cover
    // everything.
    paintArea_ = full ? std::nullopt : area;
    return full || area;
}

void TDesignController::PaintRuler(Surface& surface, bool horizontal, int32_t width, int32_t height)
{
    DrawRuler(surface, state_, horizontal, width, height);
    // Records the view this ruler was drawn for; RulerIsCurrent compares it with the present one
    // to tell whether the ruler must be drawn again. Index 1 is the horizontal ruler and 0 the
    // vertical.
    rulerShown_[horizontal] = RulerViewOf(state_, horizontal, width, height);
    // Follows the drawing, because the fresh ruler has just covered the marker.
    markers_[horizontal].Painted();
}

bool TDesignController::RulerIsCurrent(bool horizontal, int32_t width, int32_t height) const
{
    return rulerShown_[horizontal] == RulerViewOf(state_, horizontal, width, height);
}

void TDesignController::MoveRulerMarker(Surface& surface, bool horizontal, IntPoint p, int32_t thickness)
{
    // A point far off either axis moves neither marker.
    if (p.x > 3000 || p.x < -3000 || p.y > 3000 || p.y < -3000) return;
    markers_[horizontal].MoveTo(surface, horizontal, horizontal ? p.x : p.y, thickness);
}

void TDesignController::PaintCorner(Surface& surface, int32_t width, int32_t height) const
{
    DrawCornerBox(surface, state_, width, height);
}

// --- clipboard

bool TDesignController::TakeClipboardChange()
{
    // Reading clears the flag, so each change is offered to the system clipboard once.
    const bool r = context_.ClipboardChanged;
    context_.ClipboardChanged = false;
    return r;
}

std::vector<uint8_t> TDesignController::ClipboardBytes() const { return SerializeClipboard(state_.Document); }

bool TDesignController::ReceiveClipboard(std::span<const uint8_t> bytes)
{
    // Bytes that hold no such objects leave the buffer and Paste as they were.
    if (!DeserializeClipboard(state_.Document, bytes)) return false;
    UpdatePaste(context_);
    // The styles of the received objects enter the document's style list, so the layout itself may
    // have changed.
    NoteLayoutChange();
    return true;
}

} // namespace tabulon
