#pragma once
// Object kinds. A kind is the index of the mouse tool that creates the object, except the
// two file-name kinds, which only the data-file import creates.
#include <cstdint>

namespace tabulon {

enum ObjectKind : uint8_t {
    okFreehand = 5,
    okHVLine = 7,
    okLine = 8,
    okSquare = 10,
    okRoundRect = 11,
    okRectangle = 12,
    okClipArt = 13,
    okCircle = 15,
    okEllipse = 16,
    okText = 18,
    okBarCode = 20,
    okSerialText = 21,
    okArc = 22,
    okFieldLayoutName = 23,
    okRecordFileName = 24,
    okParabola = 25,
    okPolygon = 26,
    okDBField = 30,
};

constexpr uint16_t kPointSize = 12;       // one point: x and y as 6-byte reals
constexpr uint16_t kMaxPolyPoints = 101;  // freehand strokes and polygons
constexpr uint16_t kTextBlockSize = 256;
constexpr uint16_t kBarCodeBlockSize = 54;
constexpr uint16_t kSerialTextBlockSize = 86;
constexpr uint16_t kDbFieldBlockSize = 56;

// True for the kinds whose data block is a list of points.
constexpr bool KindHasPointList(uint8_t kind)
{
    switch (kind) {
    case okClipArt: case okText: case okBarCode: case okSerialText:
    case okFieldLayoutName: case okRecordFileName: case okDBField:
        return false;
    default:
        return true;
    }
}

// Size of one element of a kind's data block: a point, or a byte.
constexpr uint16_t KindElementSize(uint8_t kind) { return KindHasPointList(kind) ? kPointSize : 1; }

// True for the kinds this program draws; other kinds read from a file are kept and drawn as
// rectangles.
constexpr bool IsKnownKind(uint8_t kind)
{
    switch (kind) {
    case okFreehand: case okHVLine: case okLine: case okSquare: case okRoundRect:
    case okRectangle: case okClipArt: case okCircle: case okEllipse: case okText:
    case okBarCode: case okSerialText: case okArc: case okFieldLayoutName:
    case okRecordFileName: case okParabola: case okPolygon: case okDBField:
        return true;
    default:
        return false;
    }
}

} // namespace tabulon
