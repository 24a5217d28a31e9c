/*
 * Writes a label document as one byte sequence, computing the exact size first so that the buffer
 * is allocated once.
 */
#include "core/drawing/layout_file.h"

#include "core/base/byte_writer.h"

namespace tabulon {

std::vector<uint8_t> SerializeLayout(LayoutSettings& settings, const TLabelDocument& d)
{
    // The header stores the index of the last entry, so 3 objects are written as 2 and an empty
    // list as -1.
    settings.ObjectCountMinus1 = static_cast<int32_t>(d.Objects.Count()) - 1;
    settings.StyleCountMinus1 = static_cast<int32_t>(d.StyleList.size()) - 1;
    for (size_t i = 0; i < 9; ++i) settings.ViewWindow[i] = d.ViewWindow[i];

    size_t total = LayoutSettings::kSize + d.StyleList.size() * TObjectStyle::kSize +
                   d.Objects.Count() * TObjectRecord::kSize;
    for (const auto& o : d.Objects) total += o->Rec.DataSize;

    std::vector<uint8_t> bytes;
    bytes.reserve(total);
    ByteWriter out(bytes);
    WriteLayoutSettings(out, settings);
    for (const auto& s : d.StyleList) WriteObjectStyle(out, s);
    for (const auto& o : d.Objects) WriteObjectRecord(out, o->Rec);
    for (const auto& o : d.Objects) {
        // An object always holds DataSize bytes; pad defensively should a block be short.
        const size_t have = o->Data.size() < o->Rec.DataSize ? o->Data.size() : o->Rec.DataSize;
        // With a DataSize of 10 and a block of 6 bytes, 6 are copied and 4 zeros follow, which
        // keeps the next block at its expected position.
        out.Bytes(o->Data.data(), have);
        out.Zeros(o->Rec.DataSize - have);
    }
    return bytes;
}

} // namespace tabulon
