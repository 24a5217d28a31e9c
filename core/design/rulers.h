#pragma once
// The rulers along the canvas: their ticks and labels as data, drawn through a surface, the
// corner box's unit, and the mouse markers.
#include <cstdint>
#include <string>
#include <vector>

#include "core/program/program_state.h"
#include "core/surface/surface.h"

namespace tabulon {

struct TRulerTick {
    int32_t Pos = 0;     // pixels along the ruler
    int32_t Length = 0;  // pixels across it, from the canvas side
    std::string Label;   // the unit's number at full ticks, else empty
    bool operator==(const TRulerTick&) const = default;
};

// The ticks of the horizontal (or vertical) ruler of length pixels and the given thickness
// (its height, or the vertical ruler's width). The origin is the view window's left (top)
// edge, so the rulers stay right after a zoom rectangle.
std::vector<TRulerTick> RulerTicks(const TProgramState& state, bool horizontal, int32_t length, int32_t thickness);

// What a ruler's picture shows. The picture is painted anew only when this changes, so that
// the mouse marker drawn into it in between stays until it is moved.
struct TRulerView {
    double Zoom = 0, Edge = 0, Ppi = 0;
    int MetricUnits = 0;
    int32_t Width = 0, Height = 0;
    bool operator==(const TRulerView&) const = default;
};
TRulerView RulerViewOf(const TProgramState& state, bool horizontal, int32_t width, int32_t height);

// The whole ruler: background, ticks and labels.
void DrawRuler(Surface& surface, const TProgramState& state, bool horizontal, int32_t width, int32_t height);

// "inch" or "cm" and where it is written.
void DrawCornerBox(Surface& surface, const TProgramState& state, int32_t width, int32_t height);

// The mouse marker of one ruler, drawn XOR so drawing it again removes it; -1 is none (after
// each paint of the ruler).
class TRulerMarker {
public:
    // Removes the old marker and draws one at pos; positions beyond +-3000 are ignored.
    void MoveTo(Surface& surface, bool horizontal, int32_t pos, int32_t thickness);
    // The ruler was painted: no marker is on it.
    void Painted() { last_ = -1; }
    int32_t Last() const { return last_; }

private:
    int32_t last_ = -1;
};

} // namespace tabulon
