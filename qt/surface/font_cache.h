#pragma once
// The Qt fonts of the logical font records drawn lately. A label's texts and bar codes take
// turns with the fonts of a few styles, and making a font asks the font matcher several
// times; the whole record is the key, so any change to it makes a new font.
#include <cstdint>
#include <memory>
#include <vector>

#include <QFont>

#include "core/model/log_font.h"
#include "qt/surface/char_advances.h"
#include "qt/surface/qt_font.h"

class QPaintDevice;

namespace tabulon {

struct MadeFont {
    // Never given twice by one cache, and never 0, so what is laid out in a font can name it.
    uint32_t id = 0;
    QFont font;
    CellMetrics cell;
    std::shared_ptr<CharAdvances> advances;
};

class FontCache {
public:
    // Forgets the fonts made for another device (none: measured at the default resolution).
    void SetDevice(const QPaintDevice* device, int deviceDpi);

    // Valid until the next call.
    const MadeFont& Find(const LogFont& record);

private:
    static constexpr size_t kCapacity = 8;
    struct Entry {
        LogFont record;
        MadeFont made;
        uint64_t lastUse = 0;
    };

    const QPaintDevice* device_ = nullptr;
    int dpi_ = 96;
    uint32_t nextId_ = 1;
    uint64_t clock_ = 0;
    std::vector<Entry> entries_;
};

} // namespace tabulon
