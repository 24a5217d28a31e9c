#pragma once
// The two headers of a metafile file: the optional 22-byte placeable header (key, handle,
// bounding box left, top, right, bottom, units per inch, reserved, checksum) and the 18-byte
// header of the standard metafile that follows it.
#include <cstdint>
#include <optional>
#include <span>

namespace tabulon {

constexpr size_t kPlaceableHeaderSize = 22;

struct PlaceableHeader {
    int16_t left = 0, top = 0, right = 0, bottom = 0;
    uint16_t unitsPerInch = 0;
};

// The placeable header at the start of data. It is recognised by its checksum alone, as the
// program always did: the exclusive-or of the first ten 16-bit words equals the eleventh;
// the key is not looked at.
std::optional<PlaceableHeader> ReadPlaceableHeader(std::span<const uint8_t> data);

// A metafile file taken apart in memory: the standard metafile to play and the picture's
// natural size in pixels.
struct MetafileFile {
    std::span<const uint8_t> standard;
    bool placeable = false;
    int32_t naturalWidth = 30;
    int32_t naturalHeight = 30;
};

// The natural size of a placeable metafile is round(|right - left| / 30) by
// round(|bottom - top| / 30) (halves to even); when either is 0, and for a file without the
// header, it is 30 x 30.
MetafileFile SplitMetafileFile(std::span<const uint8_t> data);

// Whether a file's first bytes are a metafile's: the placeable header's key (0x9AC6CDD7), or
// a standard header of type 1 or 2, 9 words long, of version 0x0300. The 22 bytes of a
// placeable header are enough to tell.
bool LooksLikeMetafile(std::span<const uint8_t> head);

struct WmfHeader {
    uint16_t type = 0;           // 1 in memory, 2 on disk
    uint16_t headerWords = 0;    // 9
    uint16_t version = 0;        // 0x0100 or 0x0300
    uint32_t sizeWords = 0;      // not trusted: writers get it wrong
    uint16_t objectCount = 0;    // the size of the object table
    uint32_t maxRecordWords = 0;
};

constexpr size_t kWmfHeaderSize = 18;

// The header of a standard metafile; none when data does not start with one (too short, a
// type other than 1 or 2, a header size other than 9 words).
std::optional<WmfHeader> ReadWmfHeader(std::span<const uint8_t> data);

} // namespace tabulon
