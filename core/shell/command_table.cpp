#include "core/shell/command_table.h"

#include "core/ui/commands.h"

namespace tabulon {

namespace {

constexpr uint8_t kDesign = hmDesign;
constexpr uint8_t kFrame = hmFrame;
constexpr uint8_t kPreview = hmPreview;
constexpr uint8_t kDatabase = hmDatabase;

// F9 is in the accelerator table, but no window carries its command out.
constexpr TCommandInfo kCommands[] = {
    {cmKeyF9, "", hmNone},
    {cmActualSize, "", kDesign},
    {cmZoomRect, "Define the rectangular area to zoom in", kDesign},
    {cmZoomIn, "Magnify the image by 200 percent", kDesign | kPreview},
    {cmZoomOut, "Shrink the image by 50 percent", kDesign | kPreview},
    {cmFitInWindow, "", kDesign},
    {cmFonts, "Set text font, size and color", kDesign},
    {cmRedraw, "Redraw objects and Label data base", kDesign},
    {cmGrid, "Set grid X and Y sizes and visibility", kDesign},
    {cmScreenColor, "Set the ocean(screen background) color", kDesign},
    {cmCut, "Remove selected screen objects and store in buffer", kDesign},
    {cmCopy, "Copy selected objects from label design window into buffer", kDesign},
    {cmPaste, "Paste objects from buffer to label design window", kDesign},
    {cmClear, "Delete selected objects from label design window", kDesign},
    {cmBringToFront, "Move selected objects to the front of other objects", kDesign},
    {cmSendToBack, "Move selected objects to the back of other objects", kDesign},
    {cmFlipVertical, "Flip selected objects vertically", kDesign},
    {cmFlipHorizontal, "Flip selected objects horizontally", kDesign},
    {cmScale, "Scale selected objects", kDesign},
    {cmSelectAll, "Select all objects in the label design window", kDesign},
    {cmAlignLeft, "Align the left edges of selected objects", kDesign},
    {cmAlignCenter, "Center selected objects horizontally", kDesign},
    {cmAlignRight, "Align the right edges of selected objects", kDesign},
    {cmAlignTop, "Align the top edges of selected objects", kDesign},
    {cmAlignMiddle, "Center selected objects vertically", kDesign},
    {cmAlignBottom, "Align the bottom edges of selected objects", kDesign},
    {cmHelpIndex, "Display help contents", kFrame},
    {cmHelpOnHelp, "Display help on help", kFrame},
    {cmAbout, "Information about Tabulon program", kFrame},
    {cmOpen, "Open a new file", kFrame},
    {cmSave, "Save to default filename and update database window", kDesign | kDatabase},
    {cmNew, "Open new Label and Data entry windows", kFrame},
    {cmPrint, "Print database and screen layout to printer", kFrame},
    {cmPrintSetup, "Setup the printer options", kFrame},
    {cmSaveAs, "Save as a new filename and update database window", kDesign},
    {cmClose, "Close current file", kDesign | kPreview | kDatabase},
    {cmPrintAlignmentPage, "Print the label outlines with millimetre scales to read the printer's offset", kPreview},
    {cmPrinterOffset, "Set how far the printer moves every page, in millimetres", kPreview},
    // Their hint is the layout's whole path (RecentLayoutHint).
    {cmRecentLayout1, "", kFrame},
    {cmRecentLayout2, "", kFrame},
    {cmRecentLayout3, "", kFrame},
    {cmRecentLayout4, "", kFrame},
    {cmExportDatabase, "Export database to text file format", kDatabase},
    {cmImportDataFile, "Import database or spreadsheet file", kDatabase},
    {cmPrintPreview, "Activate the print preview window", kDesign},
    {cmMergeDataFile, "Print the labels from the records of a data file, without importing it", kFrame},
    {cmUseBuiltInDatabase, "Print the labels from the built-in database again", kFrame},
    {cmLabelTypes, "Select and design label type and sizes", kDesign},
    {cmMeasure, "Measure the distance between two points", kDesign},
    {cmSelectTool, "Select object by point or area", kDesign},
    {cmTextTool, "Enter text data", kDesign},
    {cmFreehandTool, "Freehand drawing", kDesign},
    {cmParabolaTool, "Bend the middle point of a curve", kDesign},
    {cmLineTool, "Draw a straight line", kDesign},
    {cmRectangleTool, "Draw a rectangle", kDesign},
    {cmEllipseTool, "Draw an ellipse", kDesign},
    {cmPolygonTool, "Draw a polygon. Double click to end.", kDesign},
    {cmUndo, "Undo the last command", kDesign},
    {cmColorPalette, "Show colors, patterns and linewidth window", kDesign},
    {cmRedo, "Redo the last Undo command", kDesign},
    {cmCircleTool, "Draw a circle", kDesign},
    {cmRoundRectTool, "Draw a rounded rectangle", kDesign},
    {cmSquareTool, "Draw a square", kDesign},
    {cmArcTool, "Draw an arc. Bend the end point of a curve.", kDesign},
    {cmHVLineTool, "Draw horizontal or vertical lines", kDesign},
    {cmPlaceClipart, "Add a clipart(bitmap format) to label", kDesign},
    {cmDbFieldTool, "Add new database field", kDesign},
    {cmTopOfRecord, "Select the first record", kDatabase},
    {cmPrevRecord, "Select the previous record", kDatabase},
    {cmNextRecord, "Select the next record", kDatabase},
    {cmEndOfRecord, "Select the last record", kDatabase},
    {cmClearRecord, "Clear the current database record content", kDatabase},
    {cmAddRecord, "Append a new record at the end of database", kDatabase},
    {cmUpdateRecord, "Update the record content", kDatabase},
    {cmDeleteRecord, "Delete a record", kDatabase},
    {cmFindRecords, "Find a record", kDatabase},
    {cmSortDatabase, "Sort the database", kDatabase},
    {cmGotoRecord, "", kDatabase},
    {cmFirstPage, "View first page", kPreview},
    {cmPreviousPage, "View previous page", kPreview},
    {cmNextPage, "View next page", kPreview},
    {cmLastPage, "View last page", kPreview},
    {cmBarCodeTool, "Place bar codes", kDesign},
    {cmSerialTextTool, "Enter serialized text", kDesign},
    {cmFastAddress, "Add fast address database fields", kDesign},
    {cmDuplicateLabel, "Fill the whole page with current record", kDatabase},
    {cmArrangeIcons, "Auto arrange all iconized windows", kFrame},
    {cmTile, "Tile windows without overlapping", kFrame},
    {cmCascade, "Cascade windows with overlapping area", kFrame},
    {cmCloseAll, "Close all open windows", kFrame},
    {cmExit, "Quit Tabulon", kFrame},
};

} // namespace

std::span<const TCommandInfo> CommandTable() { return kCommands; }

const TCommandInfo* FindCommand(uint16_t id)
{
    for (const TCommandInfo& c : kCommands) {
        if (c.Id == id) return &c;
    }
    return nullptr;
}

std::optional<std::string_view> HintString(uint16_t id)
{
    const TCommandInfo* c = FindCommand(id);
    if (!c || c->Hint.empty()) return std::nullopt;
    return c->Hint;
}

} // namespace tabulon
