#include "qt/surface/text_layout_cache.h"

#include <algorithm>
#include <functional>

#include <QFontMetricsF>

#include "qt/surface/shaped_text.h"
#include "qt/text/qt_text.h"

namespace tabulon {

namespace {

// Word breaking keeps a line as it is when it has no blanks at its end, or nothing else.
bool KeptByWordBreaking(const QString& line)
{
    if (line.isEmpty() || line.back() != u' ') return true;
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c == u' '; });
}

} // namespace

TextLayoutCache::Entry* TextLayoutCache::Find(uint32_t fontId, size_t hash, std::string_view text,
                                              const Breaking& breaking)
{
    const auto matches = [&](size_t i) {
        const Tag& tag = tags_[i];
        return tag.hash == hash && tag.fontId == fontId && entries_[i].breaking == breaking &&
               entries_[i].text == text;
    };
    // A text is drawn right after it was measured: the entry used last first.
    size_t found = last_ < tags_.size() && matches(last_) ? last_ : tags_.size();
    for (size_t i = 0; found == tags_.size() && i < tags_.size(); ++i) {
        if (matches(i)) found = i;
    }
    if (found == tags_.size()) return nullptr;
    tags_[found].lastUse = clock_;
    last_ = found;
    return &entries_[found];
}

size_t TextLayoutCache::Slot()
{
    if (entries_.size() < kCapacity) {
        entries_.emplace_back();
        tags_.emplace_back();
        return entries_.size() - 1;
    }
    const auto oldest = std::min_element(tags_.begin(), tags_.end(),
                                         [](const Tag& a, const Tag& b) { return a.lastUse < b.lastUse; });
    return size_t(oldest - tags_.begin());
}

const std::vector<TextLine>& TextLayoutCache::Lines(uint32_t fontId, const QFont& font,
                                                    const QPaintDevice* device, CharAdvances* plain,
                                                    std::string_view text, const LineBreaking& breaking)
{
    ++clock_;
    Breaking key;
    key.singleLine = breaking.singleLine;
    key.utf8 = breaking.utf8;
    if (!breaking.singleLine && breaking.wordBreak && breaking.maxWidth > 0) key.wordBreakWidth = breaking.maxWidth;
    const size_t hash = std::hash<std::string_view>{}(text);

    // A text drawn into the box it was measured in: when its unbroken lines fit the width and
    // word breaking would drop no blanks, they are the broken lines too, and the text keeps
    // one entry. Looked for first, as it is the entry made last.
    if (key.wordBreakWidth > 0) {
        Breaking unbrokenKey;
        unbrokenKey.utf8 = key.utf8;
        if (Entry* unbroken = Find(fontId, hash, text, unbrokenKey)) {
            const bool same = std::all_of(unbroken->lines.begin(), unbroken->lines.end(), [&](const TextLine& line) {
                return line.width <= key.wordBreakWidth && KeptByWordBreaking(line.text);
            });
            if (same) return unbroken->lines;
        }
    }
    if (Entry* hit = Find(fontId, hash, text, key)) return hit->lines;
    std::vector<TextLine> lines;
    {
        // Every piece measured is shaped for good; the lines are pieces measured already.
        std::vector<std::pair<QString, ShapedText>> shaped;
        const auto find = [&shaped](const QString& piece) -> const ShapedText* {
            for (auto it = shaped.rbegin(); it != shaped.rend(); ++it) {
                if (it->first == piece) return &it->second;
            }
            return nullptr;
        };
        const auto advance = [&](const QString& piece) {
            if (const ShapedText* known = find(piece)) return known->Width();
            shaped.emplace_back(piece, ShapedText(piece, font, device, plain));
            return shaped.back().second.Width();
        };
        const QString decoded = breaking.utf8 ? QString::fromUtf8(text.data(), qsizetype(text.size()))
                                              : QStringFromCp1252(text);
        lines = BreakTextLines(decoded, advance, breaking);
        for (TextLine& line : lines) {
            const ShapedText* known = find(line.text);
            line.shaped = known ? *known : ShapedText(line.text, font, device, plain);
        }
    }

    const size_t i = Slot();
    tags_[i] = {hash, fontId, clock_};
    last_ = i;
    Entry& slot = entries_[i];
    slot.text.assign(text);
    slot.breaking = key;
    slot.lines = std::move(lines);
    return slot.lines;
}

} // namespace tabulon
