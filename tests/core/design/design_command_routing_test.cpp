// Every command the design window carries out is routed to it by the frame's table: a
// command the table sent elsewhere would reach no handler.
#include <gtest/gtest.h>

#include "core/shell/command_table.h"
#include "core/ui/commands.h"

namespace tabulon {
namespace {

TEST(DesignCommandRouting, EveryDesignCommandIsRoutedToTheDesignWindow)
{
    const TCommand commands[] = {
        cmActualSize, cmZoomRect, cmZoomIn, cmZoomOut,
        cmFitInWindow, cmFonts, cmRedraw, cmGrid,
        cmScreenColor, cmCut, cmCopy, cmPaste,
        cmClear, cmBringToFront, cmSendToBack, cmFlipVertical,
        cmFlipHorizontal, cmScale, cmSelectAll, cmAlignLeft,
        cmAlignCenter, cmAlignRight, cmAlignTop, cmAlignMiddle,
        cmAlignBottom, cmUndo, cmColorPalette, cmRedo,
        cmSave, cmSaveAs, cmClose, cmPrintPreview,
        cmLabelTypes, cmMeasure, cmSelectTool, cmTextTool,
        cmFreehandTool, cmParabolaTool, cmLineTool, cmRectangleTool,
        cmEllipseTool, cmPolygonTool, cmCircleTool, cmRoundRectTool,
        cmSquareTool, cmArcTool, cmHVLineTool, cmPlaceClipart,
        cmDbFieldTool, cmBarCodeTool, cmSerialTextTool, cmFastAddress,
    };
    for (const TCommand c : commands) {
        SCOPED_TRACE(int(c));
        const TCommandInfo* info = FindCommand(c);
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->HandledBy & hmDesign);
    }
}

} // namespace
} // namespace tabulon
