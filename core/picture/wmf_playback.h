#pragma once
// The player's working state while one metafile plays: the object table, the part of the
// device context the records need to know again (the surface keeps the rest), and a handler
// per kind of record. Each handler checks its record's size before it reads.
#include <cstdint>
#include <vector>

#include "core/surface/surface.h"
#include "core/surface/window_mapping.h"
#include "core/picture/wmf_objects.h"
#include "core/picture/wmf_records.h"

namespace tabulon {

class WmfPlayback {
public:
    WmfPlayback(Surface& surface, const WindowMapping& start, size_t objectSlots);
    // Undoes every SaveDC the metafile left open.
    ~WmfPlayback();
    WmfPlayback(const WmfPlayback&) = delete;
    WmfPlayback& operator=(const WmfPlayback&) = delete;

    void Play(uint16_t function, const WmfParams& p);

    // Nested SaveDC records beyond this are not kept.
    static constexpr size_t kMaxSavedStates = 1024;

private:
    struct DcState {
        WindowMapping mapping;
        Brush brush = kWhiteBrush;
        TColorRef bkColor = RGB(255, 255, 255);
        TColorRef textColor = RGB(0, 0, 0);
        uint16_t textAlign = 0;
        IntPoint position;
    };

    // wmf_player.cpp: state, mapping and objects
    void PlayState(uint16_t function, const WmfParams& p);
    void PlayMapping(uint16_t function, const WmfParams& p);
    void PlayObject(uint16_t function, const WmfParams& p);
    void ApplyMapping();
    void SaveDc();
    void RestoreDc(int16_t level);
    void Select(const WmfObject& object);
    // wmf_drawing_records.cpp
    void PlayDrawing(uint16_t function, const WmfParams& p);
    void PlayPolygons(uint16_t function, const WmfParams& p);
    void PlayTextOut(const WmfParams& p);
    void PlayExtTextOut(const WmfParams& p);
    void DrawTextRun(int16_t x, int16_t y, std::span<const uint8_t> text, std::span<const int32_t> advances);
    // wmf_bitmap_records.cpp
    void PlayBitmap(uint16_t function, const WmfParams& p);
    void DrawDib(uint32_t rop, std::span<const uint8_t> dib, uint16_t colours, uint32_t rowLimit, IntRect source,
                 int32_t sourceFirstRow, IntRect dest);
    void FillWithoutSource(uint32_t rop, IntRect dest);
    Brush PatternBrush(std::span<const uint8_t> dib, uint16_t colours) const;

    Surface& surface_;
    WmfObjectTable objects_;
    DcState dc_;
    std::vector<DcState> saved_;
};

// A COLORREF of a record; palette indices (there is no palette to look in) are black.
TColorRef WmfColour(uint32_t value);

} // namespace tabulon
