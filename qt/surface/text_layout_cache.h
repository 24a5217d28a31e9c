#pragma once
// The lines of the texts broken lately. A text is measured, then drawn into the box measured,
// and the next label draws the same texts again: each is broken and shaped once, and its lines
// keep the glyphs of the shaping that measured them for drawing. Texts are kept as their
// Windows-1252 bytes, so a text seen before is not converted again either.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <QFont>

class QPaintDevice;

namespace tabulon {
class CharAdvances;
}

#include "qt/surface/text_lines.h"

namespace tabulon {

class TextLayoutCache {
public:
    // The lines of text in the font that fontId names, shaped as on device (plain: the
    // font's advances there, for lines that need no shaping). Valid until the next call.
    const std::vector<TextLine>& Lines(uint32_t fontId, const QFont& font, const QPaintDevice* device,
                                       CharAdvances* plain, std::string_view text, const LineBreaking& breaking);

private:
    static constexpr size_t kCapacity = 64;
    // The breaking that decides the lines: a width only where words are broken at it.
    struct Breaking {
        bool singleLine = false;
        double wordBreakWidth = 0;  // 0: no word breaking
        bool utf8 = false;          // the same bytes are other characters in UTF-8
        bool operator==(const Breaking&) const = default;
    };
    struct Entry {
        std::string text;
        Breaking breaking;
        std::vector<TextLine> lines;
    };
    // What a look-up compares first, apart from the entries so that a miss, which every new
    // label's texts are, reads a few cache lines rather than every entry.
    struct Tag {
        size_t hash = 0;
        uint32_t fontId = 0;
        uint64_t lastUse = 0;
    };

    Entry* Find(uint32_t fontId, size_t hash, std::string_view text, const Breaking& breaking);
    size_t Slot();

    uint64_t clock_ = 0;
    size_t last_ = 0;  // the entry found or made last
    std::vector<Tag> tags_;
    std::vector<Entry> entries_;
};

} // namespace tabulon
