#pragma once
// The design window's tools: their indices, the command that makes each active and the
// modifiers and keys the canvas passes on. The command numbers are the program's one enum
// (core/ui/commands.h).
#include <cstdint>

#include "core/model/object_kinds.h"
#include "core/ui/commands.h"

namespace tabulon::design {

// The tool indices: a tool that makes objects has the number of their kind.
enum TToolIndex : uint8_t {
    kToolNone = 0,
    kToolZoomRect = 1,
    kToolFreehand = okFreehand,
    kToolSelect = 6,
    kToolHVLine = okHVLine,
    kToolLine = okLine,
    kToolMeasure = 9,
    kToolSquare = okSquare,
    kToolRoundRect = okRoundRect,
    kToolRectangle = okRectangle,
    kToolClipArt = okClipArt,
    kToolCircle = okCircle,
    kToolEllipse = okEllipse,
    kToolText = okText,
    kToolFastAddress = 19,
    kToolBarCode = okBarCode,
    kToolSerialText = okSerialText,
    kToolArc = okArc,
    kToolParabola = okParabola,
    kToolPolygon = okPolygon,
    kToolPaste = 27,
    kToolDbField = okDBField,
};
// One more than the highest index, 30, and not the number of tools, as the indices have gaps such
// as 2 to 4. A tool with a higher index needs this raised.
constexpr int kToolCount = 31;

// The tool a command makes active, or -1 when the command selects no tool.
constexpr int ToolOfCommand(int command)
{
    switch (command) {
    case cmZoomRect: return kToolZoomRect;
    case cmFreehandTool: return kToolFreehand;
    case cmSelectTool: return kToolSelect;
    case cmHVLineTool: return kToolHVLine;
    case cmLineTool: return kToolLine;
    case cmMeasure: return kToolMeasure;
    case cmSquareTool: return kToolSquare;
    case cmRoundRectTool: return kToolRoundRect;
    case cmRectangleTool: return kToolRectangle;
    case cmPlaceClipart: return kToolClipArt;
    case cmCircleTool: return kToolCircle;
    case cmEllipseTool: return kToolEllipse;
    case cmTextTool: return kToolText;
    case cmFastAddress: return kToolFastAddress;
    case cmBarCodeTool: return kToolBarCode;
    case cmSerialTextTool: return kToolSerialText;
    case cmArcTool: return kToolArc;
    case cmParabolaTool: return kToolParabola;
    case cmPolygonTool: return kToolPolygon;
    case cmPaste: return kToolPaste;
    case cmDbFieldTool: return kToolDbField;
    default: return -1;
    }
}

// The command that makes the tool active, or 0 for a tool no command selects.
constexpr int CommandOfTool(int tool)
{
    constexpr int kToolCommands[] = {
        cmZoomRect, cmFreehandTool, cmSelectTool, cmHVLineTool, cmLineTool, cmMeasure, cmSquareTool,
        cmRoundRectTool, cmRectangleTool, cmPlaceClipart, cmCircleTool, cmEllipseTool, cmTextTool,
        cmFastAddress, cmBarCodeTool, cmSerialTextTool, cmArcTool, cmParabolaTool, cmPolygonTool,
        cmPaste, cmDbFieldTool};
    for (int command : kToolCommands) {
        if (ToolOfCommand(command) == tool) return command;
    }
    return 0;
}

// Mouse modifiers the widget passes with each event.
enum TModifiers : uint32_t { kModNone = 0, kModShift = 1, kModControl = 2 };

// The keys the canvas passes on; the widget maps its own key codes onto these.
enum TDesignKey : int { kKeyNone = 0, kKeyLeft, kKeyRight, kKeyUp, kKeyDown };

} // namespace tabulon::design
