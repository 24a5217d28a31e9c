#pragma once
// The container of the Excel 5 to 2003 files (the OLE2 "compound file binary" format): a
// small file system of sectors, chained through a file allocation table, with a directory of
// named streams and a mini stream for the short ones. Only reading, and only what the
// spreadsheet reader needs: the streams of the root storage by name.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <span>
#include <string_view>
#include <vector>

namespace tabulon {

class CompoundFile {
public:
    // False when the bytes are not a compound file or its tables are damaged.
    bool Open(std::span<const uint8_t> bytes);

    // The stream with this name (ASCII, compared without regard to case), or nothing when
    // there is none or its sector chain is damaged. A chain shorter than the stream's size
    // gives the bytes the chain holds.
    std::optional<std::vector<uint8_t>> ReadStream(std::string_view name) const;

private:
    struct Entry {
        std::u16string name;
        uint8_t type = 0;  // 1 storage, 2 stream, 5 root
        uint32_t start = 0;
        uint64_t size = 0;
    };

    // The sectors of a chain in order; nothing for a chain that loops, leaves the file or
    // runs into a free sector.
    std::optional<std::vector<uint32_t>> Chain(uint32_t start, const std::vector<uint32_t>& table,
                                               uint32_t limit) const;
    std::vector<uint8_t> ReadSectors(const std::vector<uint32_t>& chain, uint64_t size) const;
    std::optional<std::vector<uint32_t>> ReadTable(uint32_t start) const;
    // The FAT from its sectors: the 109 listed in the header (headerDifat) and the rest in
    // the DIFAT chain. False when none is found or the chain repeats a sector.
    bool ReadFat(std::span<const uint8_t> headerDifat, uint32_t fatSectorCount,
                 uint32_t difatSector, uint32_t difatCount);
    // The directory's entries; false when there is none or the first is not the root.
    bool ReadDirectory(uint32_t directoryStart);

    std::span<const uint8_t> bytes_;
    uint32_t sectorSize_ = 512;
    uint32_t sectorCount_ = 0;
    uint32_t miniCutoff_ = 4096;
    std::vector<uint32_t> fat_;
    std::vector<uint32_t> miniFat_;
    std::vector<uint8_t> miniStream_;
    std::vector<Entry> entries_;
};

} // namespace tabulon
