#pragma once
// Points the view mapping at one label cell of a page: the view window (the whole layout
// page) is mapped onto a rectangle of device pixels whose top-left corner is the cell's.
namespace tabulon {

class TLabelDocument;

// Viewport := (a, b) .. (c, d) in device pixels with the scales of the view window onto it;
// the rectangle is at least one pixel wide and high.
void SetViewport(TLabelDocument& document, double a, double b, double c, double d);

} // namespace tabulon
