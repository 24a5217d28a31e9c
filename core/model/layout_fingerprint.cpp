#include "core/model/layout_fingerprint.h"

#include <functional>
#include <string_view>
#include <vector>

#include "core/base/byte_writer.h"
#include "core/model/label_document.h"

namespace tabulon {

namespace {

// Bytes hashed as a whole (the library's hash of a string is fast on long blocks), mixed into
// the running value so that order counts.
uint64_t Mix(uint64_t h, std::string_view bytes)
{
    const uint64_t v = std::hash<std::string_view>{}(bytes);
    return (h ^ v) * 0x100000001b3ull + (h >> 29);
}

std::string_view View(const std::vector<uint8_t>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

uint64_t LayoutFingerprint(const TLabelDocument& document)
{
    uint64_t h = 0xcbf29ce484222325ull;
    std::vector<uint8_t> scratch;
    scratch.reserve(TObjectStyle::kSize);
    for (const TObjectStyle& style : document.StyleList) {
        scratch.clear();
        ByteWriter out(scratch);
        WriteObjectStyle(out, style);
        h = Mix(h, View(scratch));
    }
    for (const auto& object : document.Objects) {
        TObjectRecord rec = object->Rec;
        rec.Flags &= uint8_t(~kSelectedFlag);
        rec.UndoOp = 0;
        rec.UndoIndex = 0;
        if (object->Kind() == okText || object->Kind() == okSerialText) {
            // Their top and right edges are measured where they are drawn, a little
            // differently at each scale: the bottom-left anchor is what the layout holds.
            rec.Bounds.x2 = rec.Bounds.x1;
            rec.Bounds.y1 = rec.Bounds.y2;
        }
        scratch.clear();
        ByteWriter out(scratch);
        WriteObjectRecord(out, rec);
        out.U16(object->ZeroTail);
        h = Mix(h, View(scratch));
        h = Mix(h, View(object->Data));
    }
    return Mix(h, std::string_view(reinterpret_cast<const char*>(&document.ShowLabelOutline), 1));
}

} // namespace tabulon
