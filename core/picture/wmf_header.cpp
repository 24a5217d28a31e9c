/*
 * Checks and reads the fixed headers in front of a metafile's records. SplitMetafileFile strips a
 * placeable header if ReadPlaceableHeader accepts one, and the standard part it returns is what
 * ReadWmfHeader expects. The returned spans point into the caller's data.
 */
#include "core/picture/wmf_header.h"

#include <cstdlib>

#include "core/base/byte_reader.h"
#include "core/base/rounding.h"

namespace tabulon {

namespace {

// Widening first matters, as the distance from -32768 to 32767 is 65535, too large for 16 bits; it
// gives 2184.5, rounded to 2184.
int32_t NaturalLength(int16_t from, int16_t to)
{
    return RoundToInt32(std::abs(int32_t(to) - int32_t(from)) / 30.0);
}

} // namespace

std::optional<PlaceableHeader> ReadPlaceableHeader(std::span<const uint8_t> data)
{
    if (data.size() < kPlaceableHeaderSize) return std::nullopt;
    uint16_t sum = 0;
    for (size_t i = 0; i < 10; ++i) sum ^= PeekU16(&data[2 * i]);
    if (sum != PeekU16(&data[20])) return std::nullopt;
    PlaceableHeader h;
    h.left = PeekI16(&data[6]);
    h.top = PeekI16(&data[8]);
    h.right = PeekI16(&data[10]);
    h.bottom = PeekI16(&data[12]);
    h.unitsPerInch = PeekU16(&data[14]);
    return h;
}

MetafileFile SplitMetafileFile(std::span<const uint8_t> data)
{
    MetafileFile file;
    file.standard = data;
    const std::optional<PlaceableHeader> header = ReadPlaceableHeader(data);
    if (!header) return file;
    file.placeable = true;
    file.standard = data.subspan(kPlaceableHeaderSize);
    const int32_t width = NaturalLength(header->left, header->right);
    const int32_t height = NaturalLength(header->top, header->bottom);
    // Both lengths must be nonzero, or the defaults stay for both, so the two sizes never come
    // from different sources.
    if (width != 0 && height != 0) {
        file.naturalWidth = width;
        file.naturalHeight = height;
    }
    return file;
}

bool LooksLikeMetafile(std::span<const uint8_t> head)
{
    // This test goes by the key, so it can disagree with ReadPlaceableHeader, which goes by the
    // checksum.
    if (head.size() >= 4 && PeekU32(head.data()) == 0x9AC6CDD7) return true;
    if (head.size() < 6) return false;
    const uint16_t type = PeekU16(&head[0]);
    return (type == 1 || type == 2) && PeekU16(&head[2]) == 9 && PeekU16(&head[4]) == 0x0300;
}

std::optional<WmfHeader> ReadWmfHeader(std::span<const uint8_t> data)
{
    if (data.size() < kWmfHeaderSize) return std::nullopt;
    ByteReader in(data);
    WmfHeader h;
    h.type = in.U16();
    h.headerWords = in.U16();
    h.version = in.U16();
    h.sizeWords = in.U32();
    h.objectCount = in.U16();
    h.maxRecordWords = in.U32();
    if ((h.type != 1 && h.type != 2) || h.headerWords != 9) return std::nullopt;
    return h;
}

} // namespace tabulon
