#pragma once
// What the tools and the editing commands work on: the program state, the canvas's picture
// (the backing image every gesture draws into, absent while the canvas does not exist), the
// canvas size, and what they ask the window to do afterwards.
#include <cstdint>
#include <functional>
#include <optional>

#include "core/base/rect.h"
#include "core/program/program_state.h"
#include "core/program/touched_objects.h"
#include "core/surface/surface.h"

namespace tabulon {

struct TDesignContext {
    explicit TDesignContext(TProgramState& state) : State(state), Doc(state.Document) {}

    TProgramState& State;
    TLabelDocument& Doc;
    Surface* Canvas = nullptr;
    int32_t CanvasWidth = 0;
    int32_t CanvasHeight = 0;
    // Modifiers of the mouse event being handled (TModifiers).
    uint32_t Modifiers = 0;
    // Canvas point -> the screen point a dialog opens at; the identity until the window sets it.
    std::function<IntPoint(IntPoint)> ToScreen = [](IntPoint p) { return p; };

    // The editing commands' enabled state (cut, copy, clear, arrange, flip, scale) and Paste's.
    bool EditingEnabled = false;
    bool PasteEnabled = false;
    // Set when the canvas must be painted anew (the window runs the full paint).
    bool RepaintRequested = false;
    // Canvas pixels that must be painted anew, when only they must: an edit of a few objects
    // changes only where their ink was and is.
    std::optional<IntRect> DamagedArea;
    // The objects the last gesture changed in place, as they were, when it changed few: the
    // controller passes them on with its note of the change.
    std::optional<TTouchedObjects> Touched;
    // Set when the clipboard buffer changed (the window offers its bytes to the system's).
    bool ClipboardChanged = false;

    // The handles as they are on the canvas: inverted squares around this frame.
    bool HandlesShown = false;
    RealRect HandleFrame;

    void RequestRepaint() { RepaintRequested = true; }
    // The area joins what is to be painted again; none (unknown) asks for the full paint.
    void RequestRepaintOf(const std::optional<IntRect>& area);
};

} // namespace tabulon
