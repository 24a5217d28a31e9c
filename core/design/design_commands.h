#pragma once
// The command numbers the design window carries out, as menus, accelerators and buttons send
// them, and the tool each drawing command makes active.
#include <cstdint>

namespace tabulon::design {

// --- view
constexpr int kCmdActualSize = 110;
constexpr int kCmdZoomRect = 111;
constexpr int kCmdZoomIn = 112;
constexpr int kCmdZoomOut = 113;
constexpr int kCmdFitInWindow = 115;
constexpr int kCmdFonts = 120;
constexpr int kCmdRedraw = 124;
constexpr int kCmdGrid = 130;
constexpr int kCmdScreenColor = 132;
// --- editing
constexpr int kCmdCut = 161;
constexpr int kCmdCopy = 162;
constexpr int kCmdPaste = 163;
constexpr int kCmdClear = 164;
constexpr int kCmdBringToFront = 170;
constexpr int kCmdSendToBack = 171;
constexpr int kCmdFlipVertical = 175;
constexpr int kCmdFlipHorizontal = 176;
constexpr int kCmdScale = 178;
constexpr int kCmdSelectAll = 181;
constexpr int kCmdAlignLeft = 183;
constexpr int kCmdAlignCenter = 184;
constexpr int kCmdAlignRight = 185;
constexpr int kCmdAlignTop = 186;
constexpr int kCmdAlignMiddle = 187;
constexpr int kCmdAlignBottom = 188;
constexpr int kCmdUndo = 1821;
constexpr int kCmdPalette = 1822;
constexpr int kCmdRedo = 1823;
// --- files and windows
constexpr int kCmdSave = 1466;
constexpr int kCmdSaveAs = 1569;
constexpr int kCmdClose = 1570;
constexpr int kCmdPrintPreview = 1596;
constexpr int kCmdLabelTypes = 1614;
// --- tools
constexpr int kCmdMeasure = 1809;
constexpr int kCmdSelect = 1812;
constexpr int kCmdText = 1813;
constexpr int kCmdFreehand = 1814;
constexpr int kCmdParabola = 1815;
constexpr int kCmdLine = 1816;
constexpr int kCmdRectangle = 1817;
constexpr int kCmdEllipse = 1818;
constexpr int kCmdPolygon = 1819;
constexpr int kCmdCircle = 1824;
constexpr int kCmdRoundRect = 1825;
constexpr int kCmdSquare = 1826;
constexpr int kCmdArc = 1827;
constexpr int kCmdHVLine = 1828;
constexpr int kCmdClipArt = 1830;
constexpr int kCmdDbField = 1836;
constexpr int kCmdBarCode = 1876;
constexpr int kCmdSerialText = 1878;
constexpr int kCmdFastAddress = 1880;

// The tool indices (also the kinds of the objects they create).
enum TToolIndex : uint8_t {
    kToolNone = 0,
    kToolZoomRect = 1,
    kToolFreehand = 5,
    kToolSelect = 6,
    kToolHVLine = 7,
    kToolLine = 8,
    kToolMeasure = 9,
    kToolSquare = 10,
    kToolRoundRect = 11,
    kToolRectangle = 12,
    kToolClipArt = 13,
    kToolCircle = 15,
    kToolEllipse = 16,
    kToolText = 18,
    kToolFastAddress = 19,
    kToolBarCode = 20,
    kToolSerialText = 21,
    kToolArc = 22,
    kToolParabola = 25,
    kToolPolygon = 26,
    kToolPaste = 27,
    kToolDbField = 30,
};
constexpr int kToolCount = 31;

// The tool a command makes active, or -1 when the command selects no tool.
constexpr int ToolOfCommand(int command)
{
    switch (command) {
    case kCmdZoomRect: return kToolZoomRect;
    case kCmdFreehand: return kToolFreehand;
    case kCmdSelect: return kToolSelect;
    case kCmdHVLine: return kToolHVLine;
    case kCmdLine: return kToolLine;
    case kCmdMeasure: return kToolMeasure;
    case kCmdSquare: return kToolSquare;
    case kCmdRoundRect: return kToolRoundRect;
    case kCmdRectangle: return kToolRectangle;
    case kCmdClipArt: return kToolClipArt;
    case kCmdCircle: return kToolCircle;
    case kCmdEllipse: return kToolEllipse;
    case kCmdText: return kToolText;
    case kCmdFastAddress: return kToolFastAddress;
    case kCmdBarCode: return kToolBarCode;
    case kCmdSerialText: return kToolSerialText;
    case kCmdArc: return kToolArc;
    case kCmdParabola: return kToolParabola;
    case kCmdPolygon: return kToolPolygon;
    case kCmdPaste: return kToolPaste;
    case kCmdDbField: return kToolDbField;
    default: return -1;
    }
}

// The command that makes the tool active, or 0 for a tool no command selects.
constexpr int CommandOfTool(int tool)
{
    constexpr int kToolCommands[] = {
        kCmdZoomRect, kCmdFreehand, kCmdSelect, kCmdHVLine, kCmdLine, kCmdMeasure, kCmdSquare,
        kCmdRoundRect, kCmdRectangle, kCmdClipArt, kCmdCircle, kCmdEllipse, kCmdText,
        kCmdFastAddress, kCmdBarCode, kCmdSerialText, kCmdArc, kCmdParabola, kCmdPolygon,
        kCmdPaste, kCmdDbField};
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
