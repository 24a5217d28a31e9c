/*
 * Carries the clipboard buffer through the layout file format and back. Writing fills a temporary
 * document with copies of the objects and just the styles they use; reading parses into separate
 * content first and then merges it into the document. A style index is valid only for its own
 * list, so both directions translate it through a table.
 */
#include "core/design/clipboard_bytes.h"

#include <algorithm>

#include "core/commands/layout_file.h"
#include "core/model/geometry.h"
#include "core/model/view_mapping.h"

namespace tabulon {

std::vector<uint8_t> SerializeClipboard(const TLabelDocument& d)
{
    if (d.ClipboardList.Empty()) return {};
    TLabelDocument holder;
    // The new index of each document style, -1 until it is first used: objects with styles 7, 2
    // and 7 get 0, 1 and 0, and the holder keeps two styles.
    std::vector<int32_t> mapped(d.StyleList.size(), -1);
    for (const auto& o : d.ClipboardList) {
        auto copy = std::make_unique<TLabelObject>(*o);
        const int32_t s = o->Rec.StyleIndex;
        if (s < 0 || size_t(s) >= d.StyleList.size()) continue;
        if (mapped[size_t(s)] < 0) {
            mapped[size_t(s)] = int32_t(holder.StyleList.size());
            holder.StyleList.push_back(d.StyleList[size_t(s)]);
        }
        copy->Rec.StyleIndex = mapped[size_t(s)];
        holder.Objects.Append(std::move(copy));
    }
    if (holder.Objects.Empty()) return {};
    const RealRect& f = d.ClipboardFrame;
    // Canvas coordinates depend on the view, so the frame travels in world units. OrderedRect
    // sorts the corners again in case the mapping reverses an axis.
    const RealRect w = OrderedRect({CanvasToWorldX(d, f.x1), CanvasToWorldY(d, f.y1)},
                                   {CanvasToWorldX(d, f.x2), CanvasToWorldY(d, f.y2)});
    holder.ViewWindow = {w.x1, w.y1, w.x2, w.y2, 0, 0, {0, 0, 0}};
    LayoutSettings settings = StartupLayoutSettings();
    return SerializeLayout(settings, holder);
}

bool DeserializeClipboard(TLabelDocument& d, std::span<const uint8_t> bytes)
{
    TLayoutContent content;
    // Decided before the document is touched, so a refusal leaves it as it was.
    if (ParseLayout(bytes, content) != LayoutReadStatus::Ok || content.Objects.Empty()) return false;
    std::vector<int32_t> mapped;
    for (const TObjectStyle& s : content.Styles) {
        // An equal style is reused, so receiving the same objects again does not lengthen the
        // style list.
        const auto it = std::find(d.StyleList.begin(), d.StyleList.end(), s);
        if (it != d.StyleList.end()) {
            mapped.push_back(int32_t(it - d.StyleList.begin()));
        } else {
            mapped.push_back(int32_t(d.StyleList.size()));
            d.StyleList.push_back(s);
        }
    }
    d.ClipboardList.Clear();
    for (auto& o : content.Objects) {
        o->Rec.StyleIndex = mapped[size_t(o->Rec.StyleIndex)];
        d.ClipboardList.Append(std::move(o));
    }
    const auto& w = content.Settings.ViewWindow;
    d.ClipboardFrame = OrderedRect({double(WorldToCanvasX(d, w[0])), double(WorldToCanvasY(d, w[1]))},
                                   {double(WorldToCanvasX(d, w[2])), double(WorldToCanvasY(d, w[3]))});
    return true;
}

} // namespace tabulon
