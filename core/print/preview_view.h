#pragma once
// What the print preview shows and does, without a window: the page picture keeping the
// paper's proportions in the client area, its zoom, the printable area, the page commands
// and the status texts. The preview window forwards its commands and paints through this;
// the page itself is drawn by ComposePage, as printing draws it.
//
// Coordinates are the preview's client pixels. At zoom 1 a Letter page (8.5 x 11 in) in a
// client area of 400 x 300 pixels is the largest picture of its proportions with 3 pixels to
// spare: 294 pixels high and 294 / (11 / 8.5) = 227.2 wide, from x 86.4 to 313.6, y 3 to 297.
#include <cstdint>
#include <optional>
#include <string>

#include "core/base/rect.h"
#include "core/program/touched_objects.h"
#include "core/surface/surface.h"
#include "core/ui/commands.h"

namespace tabulon {

class RecordSource;
struct TProgramState;

struct TPreviewPicture {
    RealRect Page;       // the page picture after the zoom, before panning
    IntRect Printable;   // the dotted printable area, whole pixels
    // How far the picture reaches beyond the client area, right and down: what panning can
    // bring into view (0 when it fits).
    int32_t OverflowX = 0;
    int32_t OverflowY = 0;
};

// The page picture for a client area (l, t, r, b) at the zoom. A page of no width keeps the
// square proportions.
TPreviewPicture PreviewPagePicture(const IntRect& client, double pageWidth, double pageHeight,
                                   double zoom, double printRatioX, double printRatioY);

// The zoom clamped to the layout's range; a range read from a damaged file (not finite, not
// positive, upside down) is replaced by 0.25 .. 4.
double ClampPreviewZoom(double zoom, double zoomMin, double zoomMax);

struct TPreviewCommandResult {
    bool Handled = false;
    // The page picture changed and needs a repaint.
    bool Repaint = false;
    // The zoom was changed: the window shows the design view's status text at the preview's
    // zoom. After a page command the page status is in the status buffer already.
    bool Zoomed = false;
};

// Runs a preview command on the document's PreviewPage / PreviewZoom.
TPreviewCommandResult RunPreviewCommand(TProgramState& state, RecordSource& records, int command);

// Whether a command is one of the preview's page commands (greyed in duplicate mode).
bool IsPreviewPageCommand(int command);

// "Page scale:" + the zoom in per cent (3 wide) + "%" + nine blanks + "Page number:" + the
// page (4 wide): the status line on mouse moves.
std::string PreviewMoveStatus(double zoom, int32_t page);
// "Page number:" + the page, 4 wide.
std::string PreviewPageStatus(int32_t page);

// The whole preview: the screen colour, the page's outline and shadow, the composed page
// with its cell outlines, the dotted printable area. pan moves the page picture left and up
// by that many pixels (0..overflow); the labels stay clipped to their cells. The document's
// view is put back as it was.
void PaintPreview(Surface& surface, TProgramState& state, RecordSource& records, const IntRect& client,
                  IntPoint pan = {0, 0});
// The preview painted again only within cellDamage of every label's cell (CellInk), over the
// picture the last paint left at the same size, pan and zoom: what an edit of objects that
// draw alike on every label changed. False when that cannot be done (a roll, cells off the
// white page): the preview is then to be painted whole.
bool PaintPreviewDamage(Surface& surface, TProgramState& state, RecordSource& records, const IntRect& client,
                        IntPoint pan, const IntRect& cellDamage);
// Where the objects an edit touched put ink in a label's cell of the preview's page (CellInk);
// measure is a surface on the preview's picture. None when the preview is to be painted whole.
std::optional<IntRect> PreviewCellInk(Surface& measure, TProgramState& state, const IntRect& client, IntPoint pan,
                                      const TTouchedObjects& touched);

} // namespace tabulon
