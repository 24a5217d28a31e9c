/*
 * Converts the database field layout to and from its 604-byte form and checks that it fits the
 * record buffer. Reading and writing go field by field in the same order, so a change to one needs
 * the same change in the other. The check is separate: reading accepts any values, and
 * IsSoundDbLayout has to be called to judge them.
 */
#include "core/model/db_layout.h"

#include <vector>

#include "core/base/byte_reader.h"
#include "core/base/byte_writer.h"
#include "core/base/fixed_text.h"
#include "core/model/record_buffer.h"

namespace tabulon {

std::string TDbFieldDef::NameText() const { return ReadFixedText(Name.data(), Name.size()); }

void TDbFieldDef::SetName(const std::string& name)
{
    WriteFixedText(Name.data(), Name.size(), name.substr(0, 16));
}

TDbLayout ZeroDbLayout()
{
    TDbLayout l;
    // The member's default is 604, so it has to be cleared by hand.
    l.LayoutSize = 0;
    return l;
}

bool IsSoundDbLayout(const TDbLayout& l)
{
    if (l.FieldCount < 0 || l.FieldCount > TDbLayout::kMaxFields) return false;
    if (l.RecordLength > kRecordBufferSize) return false;
    // 64-bit sums: 21 lengths of up to 65535 each must not wrap into a plausible total.
    uint64_t offset = 0;
    // All 21 slots are summed, not just the first FieldCount, so a length left in a slot beyond
    // the count matters too. Lengths of 10 and 20 need a RecordLength of at least 4 + 30 = 34.
    for (const auto& f : l.Fields) {
        if (kRecordNumberSize + offset + f.Length > kRecordBufferSize) return false;
        offset += f.Length;
    }
    return offset == 0 || l.RecordLength >= kRecordNumberSize + offset;
}

TDbLayout ReadDbLayoutBytes(std::span<const uint8_t> bytes)
{
    ByteReader in(bytes);
    TDbLayout l;
    l.LayoutSize = in.U16();
    in.Bytes(l.Reserved2.data(), l.Reserved2.size());
    l.FileBytes = in.I32();
    l.RecordLength = in.U16();
    in.Bytes(l.Reserved25.data(), l.Reserved25.size());
    l.RecordCount = in.I32();
    l.FieldCount = in.I32();
    for (auto& f : l.Fields) {
        f.Length = in.U16();
        f.Decimals = in.I16();
        f.CellType = in.I16();
        f.Format = in.I32();
        in.Bytes(f.Name.data(), f.Name.size());
    }
    return l;
}

std::array<uint8_t, TDbLayout::kSize> WriteDbLayoutBytes(const TDbLayout& l)
{
    std::vector<uint8_t> v;
    v.reserve(TDbLayout::kSize);
    ByteWriter out(v);
    out.U16(l.LayoutSize);
    out.Bytes(l.Reserved2.data(), l.Reserved2.size());
    out.I32(l.FileBytes);
    out.U16(l.RecordLength);
    out.Bytes(l.Reserved25.data(), l.Reserved25.size());
    out.I32(l.RecordCount);
    out.I32(l.FieldCount);
    for (const auto& f : l.Fields) {
        out.U16(f.Length);
        out.I16(f.Decimals);
        out.I16(f.CellType);
        out.I32(f.Format);
        out.Bytes(f.Name.data(), f.Name.size());
    }
    std::array<uint8_t, TDbLayout::kSize> a{};
    // Relies on the writes above giving at least kSize bytes: 37 before the fields and 21 times 27
    // for them make 604.
    for (size_t i = 0; i < a.size(); ++i) a[i] = v[i];
    return a;
}

} // namespace tabulon
