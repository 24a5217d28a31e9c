#pragma once
// Everything the design window decides, for a widget that only forwards its events: the
// canvas's mouse gestures, the window's commands and their enabled state, the full paint, the
// scroll bars, the status line, the cursor, the clipboard bytes and the closing questions.
//
// The canvas keeps its picture in an image of its own size; AttachCanvas gives the controller
// the surface painting on it. Tools draw their feedback there during a gesture; after any call
// the widget asks TakeRepaintRequest() and, when it is set, runs Paint() into the same image
// before it shows the image again.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/design/design_context.h"
#include "core/design/design_view.h"
#include "core/design/rulers.h"
#include "core/design/tools/tool_set.h"
#include "core/program/program_state.h"
#include "core/surface/surface.h"

namespace tabulon {

class TDesignController {
public:
    explicit TDesignController(TProgramState& state);

    // --- the window
    // The design window's client size and the system's scroll bar sizes; the children's
    // boxes follow.
    void Resize(int32_t clientWidth, int32_t clientHeight, int32_t vScrollWidth, int32_t hScrollHeight);
    const TDesignChildLayout& ChildLayout() const { return layout_; }
    // The canvas's picture (nullptr once the canvas is gone) and its size. The surface stays
    // attached, and must live, until the next AttachCanvas; a new picture asks for a paint.
    // Attach each picture once: the controller remembers which handles it shows.
    void AttachCanvas(Surface* canvas, int32_t width, int32_t height);
    // Where a dialog opens for a canvas point (the window maps canvas to screen coordinates).
    void SetScreenMapping(std::function<IntPoint(IntPoint)> toScreen);

    // --- the canvas's mouse (points in canvas client pixels; modifiers TModifiers)
    void MousePress(IntPoint point, uint32_t modifiers);
    void MouseMove(IntPoint point, uint32_t modifiers);
    void MouseRelease(IntPoint point, uint32_t modifiers);
    // A double click: no press precedes it for the tool and the release after it reaches none.
    void MouseDoubleClick(IntPoint point, uint32_t modifiers);
    // The cursor for the point (hit code of the selection, else the active tool's own).
    TCursorName CursorAt(IntPoint point) const;
    // A key on the canvas (TDesignKey, modifiers TModifiers): the arrows move the selection
    // one grid step, with Shift one pixel. False when the key did nothing here.
    bool KeyPress(int key, uint32_t modifiers);
    // The mouse over the design window outside the canvas (its own client coordinates).
    void WindowMouseMove(IntPoint point);
    // The wheel turned by angleDelta (eighths of a degree) with Ctrl held over the canvas
    // point: the view zooms about it. Ignored while the button is down: the gesture runs on
    // the mapping it started with.
    void WheelZoom(IntPoint point, int angleDelta);

    // --- the scroll bars: a new position 0..100
    void Scroll(bool horizontal, int position);

    // --- commands
    // True when the design window carries the command out; false leaves it to the frame.
    bool Command(int id);
    // The one rule for the command's menu items and buttons: the editing commands follow the
    // selection, Paste the last copy or cut, the field tools the database's records; every
    // other command is enabled.
    bool IsCommandEnabled(int id) const;
    // The window may be destroyed: set by a Close command that was not cancelled.
    bool CloseRequested() const { return closeRequested_; }
    // The closing question of the system menu and of the program's exit.
    bool CanClose();

    // --- painting
    // The paint of the canvas into surface (the canvas's picture): the full one, or only the
    // area an edit changed when that is all TakeRepaintRequest found asked for.
    void Paint(Surface& surface, int32_t width, int32_t height);
    // Whether the canvas must be painted anew, in full or in part; reading it clears it.
    bool TakeRepaintRequest();
    // The rulers and the corner box. A ruler painted shows no mouse marker.
    void PaintRuler(Surface& surface, bool horizontal, int32_t width, int32_t height);
    void PaintCorner(Surface& surface, int32_t width, int32_t height) const;
    // Whether the ruler's last paint shows the view as it is now (at that size).
    bool RulerIsCurrent(bool horizontal, int32_t width, int32_t height) const;
    // The mouse moved to the canvas point: the ruler's marker follows its coordinate, drawn
    // into the ruler's picture (thickness: the ruler's height, or the vertical one's width).
    void MoveRulerMarker(Surface& surface, bool horizontal, IntPoint canvasPoint, int32_t thickness);
    int32_t RulerMarker(bool horizontal) const { return markers_[horizontal].Last(); }

    // --- the system clipboard
    // Set after Cut or Copy changed the buffer; reading it clears it. The bytes go on the
    // system clipboard under kClipboardMimeType.
    bool TakeClipboardChange();
    std::vector<uint8_t> ClipboardBytes() const;
    // Objects another program put on the system clipboard become the buffer; false when the
    // bytes are not such objects.
    bool ReceiveClipboard(std::span<const uint8_t> bytes);

    // --- state the widget shows
    int ActiveTool() const { return tools_.ActiveIndex(); }
    void SelectTool(int index);
    const TDesignContext& Context() const { return context_; }
    TDesignContext& Context() { return context_; }

    // The layout was changed outside the window (opened, imported): the canvas is painted
    // anew and the window's gestures compare with the layout as it is now.
    void LayoutChangedElsewhere();

private:
    // Tells the other views when the last gesture or command changed what the layout prints.
    void NoteLayoutChange();
    bool RunCommand(int id);
    // The view is about to change: a gesture spanning several presses is dropped.
    void AbandonGesture();
    void StatusFor(IntPoint point);
    bool FieldToolsBarred() const;

    TProgramState& state_;
    TDesignContext context_;
    TToolSet tools_;
    TDesignChildLayout layout_;
    int32_t clientWidth_ = 0, clientHeight_ = 0;
    bool buttonDown_ = false;
    bool closeRequested_ = false;
    uint64_t printedLayout_ = 0;
    // The area the next Paint paints, when only it is to be painted.
    std::optional<IntRect> paintArea_;
    bool noting_ = false;
    // Indexed by horizontal: [0] the vertical ruler, [1] the horizontal one.
    TRulerMarker markers_[2];
    std::optional<TRulerView> rulerShown_[2];
};

} // namespace tabulon
