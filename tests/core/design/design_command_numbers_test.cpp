// The design window's command numbers are the program's: the frame routes the menus' and
// keys' numbers to the window, so a number that differs here would reach no handler.
#include <gtest/gtest.h>

#include "core/design/design_commands.h"
#include "core/shell/command_table.h"
#include "core/shell/commands.h"

namespace tabulon {
namespace {

using namespace design;

// The two sets of constants are declared separately, so nothing but this table ties them together.
// A command missing from the rows is not checked: a new one needs a row here.
TEST(DesignCommandNumbers, AreTheCommandEnumsAndRoutedToTheDesignWindow)
{
    // The design window's number beside the frame's command for the same action. The pairs are
    // written out because the names do not always match: kCmdPalette goes with cmColorPalette and
    // kCmdClipArt with cmPlaceClipart.
    struct Row {
        int design;
        TCommand shell;
    };
    const Row rows[] = {
        {kCmdActualSize, cmActualSize},     {kCmdZoomRect, cmZoomRect},
        {kCmdZoomIn, cmZoomIn},             {kCmdZoomOut, cmZoomOut},
        {kCmdFitInWindow, cmFitInWindow},   {kCmdFonts, cmFonts},
        {kCmdRedraw, cmRedraw},             {kCmdGrid, cmGrid},
        {kCmdScreenColor, cmScreenColor},   {kCmdCut, cmCut},
        {kCmdCopy, cmCopy},                 {kCmdPaste, cmPaste},
        {kCmdClear, cmClear},               {kCmdBringToFront, cmBringToFront},
        {kCmdSendToBack, cmSendToBack},     {kCmdFlipVertical, cmFlipVertical},
        {kCmdFlipHorizontal, cmFlipHorizontal}, {kCmdScale, cmScale},
        {kCmdSelectAll, cmSelectAll},       {kCmdAlignLeft, cmAlignLeft},
        {kCmdAlignCenter, cmAlignCenter},   {kCmdAlignRight, cmAlignRight},
        {kCmdAlignTop, cmAlignTop},         {kCmdAlignMiddle, cmAlignMiddle},
        {kCmdAlignBottom, cmAlignBottom},   {kCmdUndo, cmUndo},
        {kCmdPalette, cmColorPalette},      {kCmdRedo, cmRedo},
        {kCmdSave, cmSave},                 {kCmdSaveAs, cmSaveAs},
        {kCmdClose, cmClose},               {kCmdPrintPreview, cmPrintPreview},
        {kCmdLabelTypes, cmLabelTypes},     {kCmdMeasure, cmMeasure},
        {kCmdSelect, cmSelectTool},         {kCmdText, cmTextTool},
        {kCmdFreehand, cmFreehandTool},     {kCmdParabola, cmParabolaTool},
        {kCmdLine, cmLineTool},             {kCmdRectangle, cmRectangleTool},
        {kCmdEllipse, cmEllipseTool},       {kCmdPolygon, cmPolygonTool},
        {kCmdCircle, cmCircleTool},         {kCmdRoundRect, cmRoundRectTool},
        {kCmdSquare, cmSquareTool},         {kCmdArc, cmArcTool},
        {kCmdHVLine, cmHVLineTool},         {kCmdClipArt, cmPlaceClipart},
        {kCmdDbField, cmDbFieldTool},       {kCmdBarCode, cmBarCodeTool},
        {kCmdSerialText, cmSerialTextTool}, {kCmdFastAddress, cmFastAddress},
    };
    for (const Row& r : rows) {
        // Puts the design number into a failure's message, as the loop would otherwise not show
        // which row failed.
        SCOPED_TRACE(r.design);
        EXPECT_EQ(r.design, int(r.shell));
        const TCommandInfo* info = FindCommand(r.shell);
        // Must end the test, since the next line reads through the pointer; the rows after a
        // command missing from the table are then not checked.
        ASSERT_NE(info, nullptr);
        // HandledBy is a set of bits, so the test asks only for the design window's bit and still
        // passes when others are set for the same command.
        EXPECT_TRUE(info->HandledBy & hmDesign);
    }
}

} // namespace
} // namespace tabulon
