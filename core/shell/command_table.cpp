/*
 * Holds one constant table that ties a command number to its status-bar hint and to the kinds of
 * window that carry it out. FindCommand searches it, and HintString builds on that search to give
 * just the hint. Hints are kept untranslated, marked for the translators under the context
 * "Hints"; whoever shows one passes it through Tr with that same context, as ButtonToolTip does.
 * The table is fixed at compile time and nothing here changes it, so entries and hints can be held
 * on to without copying.
 */
#include "core/shell/command_table.h"

#include "core/base/translation.h"
#include "core/ui/commands.h"

namespace tabulon {

namespace {

// Short names for the mask column of the table. Each is one bit, so kDesign | kPreview names both
// windows, and a window of some kind is among the handlers when HandledBy & MaskOf(kind) is not
// zero. The combined value is an int, which the braces accept for the uint8_t field only because
// it is a constant that fits.
constexpr uint8_t kDesign = hmDesign;
constexpr uint8_t kFrame = hmFrame;
constexpr uint8_t kPreview = hmPreview;
constexpr uint8_t kDatabase = hmDatabase;

// F9 is in the accelerator table, but no window carries its command out.
constexpr TCommandInfo kCommands[] = {
    {cmKeyF9, "", hmNone},
    {cmActualSize, "", kDesign},
    {cmZoomRect, TR_NOOP("Hints", "Define the rectangular area to zoom in"), kDesign},
    {cmZoomIn, TR_NOOP("Hints", "Magnify the image by 200 percent"), kDesign | kPreview},
    {cmZoomOut, TR_NOOP("Hints", "Shrink the image by 50 percent"), kDesign | kPreview},
    {cmFitInWindow, "", kDesign},
    {cmFonts, TR_NOOP("Hints", "Set text font, size and color"), kDesign},
    {cmRedraw, TR_NOOP("Hints", "Redraw objects and Label data base"), kDesign},
    {cmGrid, TR_NOOP("Hints", "Set grid X and Y sizes and visibility"), kDesign},
    {cmScreenColor, TR_NOOP("Hints", "Set the ocean(screen background) color"), kDesign},
    {cmCut, TR_NOOP("Hints", "Remove selected screen objects and store in buffer"), kDesign},
    {cmCopy, TR_NOOP("Hints", "Copy selected objects from label design window into buffer"), kDesign},
    {cmPaste, TR_NOOP("Hints", "Paste objects from buffer to label design window"), kDesign},
    {cmClear, TR_NOOP("Hints", "Delete selected objects from label design window"), kDesign},
    {cmBringToFront, TR_NOOP("Hints", "Move selected objects to the front of other objects"), kDesign},
    {cmSendToBack, TR_NOOP("Hints", "Move selected objects to the back of other objects"), kDesign},
    {cmFlipVertical, TR_NOOP("Hints", "Flip selected objects vertically"), kDesign},
    {cmFlipHorizontal, TR_NOOP("Hints", "Flip selected objects horizontally"), kDesign},
    {cmScale, TR_NOOP("Hints", "Scale selected objects"), kDesign},
    {cmSelectAll, TR_NOOP("Hints", "Select all objects in the label design window"), kDesign},
    {cmAlignLeft, TR_NOOP("Hints", "Align the left edges of selected objects"), kDesign},
    {cmAlignCenter, TR_NOOP("Hints", "Center selected objects horizontally"), kDesign},
    {cmAlignRight, TR_NOOP("Hints", "Align the right edges of selected objects"), kDesign},
    {cmAlignTop, TR_NOOP("Hints", "Align the top edges of selected objects"), kDesign},
    {cmAlignMiddle, TR_NOOP("Hints", "Center selected objects vertically"), kDesign},
    {cmAlignBottom, TR_NOOP("Hints", "Align the bottom edges of selected objects"), kDesign},
    {cmHelpIndex, TR_NOOP("Hints", "Display help contents"), kFrame},
    {cmHelpOnHelp, TR_NOOP("Hints", "Display help on help"), kFrame},
    {cmAbout, TR_NOOP("Hints", "Information about Tabulon program"), kFrame},
    {cmOpen, TR_NOOP("Hints", "Open a new file"), kFrame},
    {cmSave, TR_NOOP("Hints", "Save to default filename and update database window"), kDesign | kDatabase},
    {cmNew, TR_NOOP("Hints", "Open new Label and Data entry windows"), kFrame},
    {cmPrint, TR_NOOP("Hints", "Print database and screen layout to printer"), kFrame},
    {cmPrintSetup, TR_NOOP("Hints", "Setup the printer options"), kFrame},
    {cmSaveAs, TR_NOOP("Hints", "Save as a new filename and update database window"), kDesign},
    {cmClose, TR_NOOP("Hints", "Close current file"), kDesign | kPreview | kDatabase},
    {cmPrintAlignmentPage, TR_NOOP("Hints", "Print the label outlines with millimetre scales to read the printer's offset"), kPreview},
    {cmPrinterOffset, TR_NOOP("Hints", "Set how far the printer moves every page, in millimetres"), kPreview},
    // Their hint is the layout's whole path (RecentLayoutHint).
    {cmRecentLayout1, "", kFrame},
    {cmRecentLayout2, "", kFrame},
    {cmRecentLayout3, "", kFrame},
    {cmRecentLayout4, "", kFrame},
    {cmExportDatabase, TR_NOOP("Hints", "Export database to text file format"), kDatabase},
    {cmImportDataFile, TR_NOOP("Hints", "Import database or spreadsheet file"), kDatabase},
    {cmPrintPreview, TR_NOOP("Hints", "Activate the print preview window"), kDesign},
    {cmMergeDataFile, TR_NOOP("Hints", "Print the labels from the records of a data file, without importing it"), kFrame},
    {cmUseBuiltInDatabase, TR_NOOP("Hints", "Print the labels from the built-in database again"), kFrame},
    {cmLabelTypes, TR_NOOP("Hints", "Select and design label type and sizes"), kDesign},
    {cmMeasure, TR_NOOP("Hints", "Measure the distance between two points"), kDesign},
    {cmSelectTool, TR_NOOP("Hints", "Select object by point or area"), kDesign},
    {cmTextTool, TR_NOOP("Hints", "Enter text data"), kDesign},
    {cmFreehandTool, TR_NOOP("Hints", "Freehand drawing"), kDesign},
    {cmParabolaTool, TR_NOOP("Hints", "Bend the middle point of a curve"), kDesign},
    {cmLineTool, TR_NOOP("Hints", "Draw a straight line"), kDesign},
    {cmRectangleTool, TR_NOOP("Hints", "Draw a rectangle"), kDesign},
    {cmEllipseTool, TR_NOOP("Hints", "Draw an ellipse"), kDesign},
    {cmPolygonTool, TR_NOOP("Hints", "Draw a polygon. Double click to end."), kDesign},
    {cmUndo, TR_NOOP("Hints", "Undo the last command"), kDesign},
    {cmColorPalette, TR_NOOP("Hints", "Show colors, patterns and linewidth window"), kDesign},
    {cmRedo, TR_NOOP("Hints", "Redo the last Undo command"), kDesign},
    {cmCircleTool, TR_NOOP("Hints", "Draw a circle"), kDesign},
    {cmRoundRectTool, TR_NOOP("Hints", "Draw a rounded rectangle"), kDesign},
    {cmSquareTool, TR_NOOP("Hints", "Draw a square"), kDesign},
    {cmArcTool, TR_NOOP("Hints", "Draw an arc. Bend the end point of a curve."), kDesign},
    {cmHVLineTool, TR_NOOP("Hints", "Draw horizontal or vertical lines"), kDesign},
    {cmPlaceClipart, TR_NOOP("Hints", "Add a clipart(bitmap format) to label"), kDesign},
    {cmDbFieldTool, TR_NOOP("Hints", "Add new database field"), kDesign},
    {cmTopOfRecord, TR_NOOP("Hints", "Select the first record"), kDatabase},
    {cmPrevRecord, TR_NOOP("Hints", "Select the previous record"), kDatabase},
    {cmNextRecord, TR_NOOP("Hints", "Select the next record"), kDatabase},
    {cmEndOfRecord, TR_NOOP("Hints", "Select the last record"), kDatabase},
    {cmClearRecord, TR_NOOP("Hints", "Clear the current database record content"), kDatabase},
    {cmAddRecord, TR_NOOP("Hints", "Append a new record at the end of database"), kDatabase},
    {cmUpdateRecord, TR_NOOP("Hints", "Update the record content"), kDatabase},
    {cmDeleteRecord, TR_NOOP("Hints", "Delete a record"), kDatabase},
    {cmFindRecords, TR_NOOP("Hints", "Find a record"), kDatabase},
    {cmSortDatabase, TR_NOOP("Hints", "Sort the database"), kDatabase},
    {cmGotoRecord, "", kDatabase},
    {cmFirstPage, TR_NOOP("Hints", "View first page"), kPreview},
    {cmPreviousPage, TR_NOOP("Hints", "View previous page"), kPreview},
    {cmNextPage, TR_NOOP("Hints", "View next page"), kPreview},
    {cmLastPage, TR_NOOP("Hints", "View last page"), kPreview},
    {cmBarCodeTool, TR_NOOP("Hints", "Place bar codes"), kDesign},
    {cmSerialTextTool, TR_NOOP("Hints", "Enter serialized text"), kDesign},
    {cmFastAddress, TR_NOOP("Hints", "Add fast address database fields"), kDesign},
    {cmDuplicateLabel, TR_NOOP("Hints", "Fill the whole page with current record"), kDatabase},
    {cmArrangeIcons, TR_NOOP("Hints", "Auto arrange all iconized windows"), kFrame},
    {cmTile, TR_NOOP("Hints", "Tile windows without overlapping"), kFrame},
    {cmCascade, TR_NOOP("Hints", "Cascade windows with overlapping area"), kFrame},
    {cmCloseAll, TR_NOOP("Hints", "Close all open windows"), kFrame},
    {cmExit, TR_NOOP("Hints", "Quit Tabulon"), kFrame},
};

} // namespace

// The span refers to the table itself, which lives as long as the program, so callers may keep it
// or pointers into it.
std::span<const TCommandInfo> CommandTable() { return kCommands; }

// Goes through the table from the top and returns the first entry with the number, so the order of
// the rows does not matter as long as each number stands once; a second row for a number would
// never be found. The pointer leads into the constant table and is not the caller's to free.
const TCommandInfo* FindCommand(uint16_t id)
{
    for (const TCommandInfo& c : kCommands) {
        if (c.Id == id) return &c;
    }
    return nullptr;
}

// The result is a view of the table's own untranslated text, not a copy. ButtonToolTip uses it as
// its last resort, for a command that stands in no menu.
std::optional<std::string_view> HintString(uint16_t id)
{
    const TCommandInfo* c = FindCommand(id);
    // Two cases end alike here: a number that is no command, and a command whose hint is empty,
    // such as cmGotoRecord or cmRecentLayout1. A caller that gets a value can therefore rely on
    // its not being empty, and one that must tell the two cases apart has to use FindCommand.
    if (!c || c->Hint.empty()) return std::nullopt;
    return c->Hint;
}

} // namespace tabulon
