/*
 * Opens an OLE2 file held in memory and copies named streams out of it. Open checks the header,
 * builds the FAT, reads the directory through that FAT and last loads the mini stream with its
 * table, so each step relies on what the one before it stored. ReadStream then finds an entry by
 * name and follows its chain through the FAT or the mini FAT, depending on its size. The object
 * keeps a view of the caller's bytes, not a copy, so that buffer has to outlive it.
 */
#include "core/database/datafile/compound_file.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "core/base/byte_reader.h"

namespace tabulon {

namespace {

constexpr uint8_t kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kFreeSector = 0xFFFFFFFF;
constexpr uint32_t kMiniSectorSize = 64;
constexpr size_t kHeaderDifatEntries = 109;
constexpr size_t kEntrySize = 128;

// Lengths are compared first, so the loop can index both strings with one counter. A code unit of
// 0x80 or more fails before it reaches tolower, whose argument must fit an unsigned char.
bool NameEquals(const std::u16string& name, std::string_view ascii)
{
    if (name.size() != ascii.size()) return false;
    for (size_t i = 0; i < name.size(); ++i) {
        const char16_t c = name[i];
        if (c >= 0x80 || std::tolower(int(c)) != std::tolower(static_cast<unsigned char>(ascii[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace

bool CompoundFile::Open(std::span<const uint8_t> bytes)
{
    // State from an earlier Open is dropped before the first check, so a failed call does not
    // leave the old file's streams readable.
    bytes_ = bytes;
    fat_.clear();
    miniFat_.clear();
    miniStream_.clear();
    entries_.clear();
    if (bytes.size() < 512 || std::memcmp(bytes.data(), kSignature, 8) != 0) return false;

    ByteReader header(bytes.first(512));
    header.Seek(0x1E);
    const uint16_t sectorShift = header.U16();
    const uint16_t miniShift = header.U16();
    // The shifts are powers of two: 9 gives 512-byte sectors and 12 gives 4096. The mini shift
    // must be 6 because kMiniSectorSize is fixed at 64.
    if ((sectorShift != 9 && sectorShift != 12) || miniShift != 6) return false;
    sectorSize_ = 1u << sectorShift;
    if (bytes.size() <= sectorSize_) return false;
    // The header fills the first sector's place, and a partly filled last sector still counts.
    // With 512-byte sectors a file of 1300 bytes has 788 after the header, which makes 2 sectors.
    const uint64_t available = (bytes.size() - sectorSize_ + sectorSize_ - 1) / sectorSize_;
    sectorCount_ = uint32_t(std::min<uint64_t>(available, 0xFFFFFFF0u));

    header.Seek(0x2C);
    const uint32_t fatSectorCount = header.U32();
    const uint32_t directoryStart = header.U32();
    header.Skip(4);
    miniCutoff_ = header.U32();
    const uint32_t miniFatStart = header.U32();
    header.Skip(4);
    const uint32_t difatSector = header.U32();
    const uint32_t difatCount = header.U32();
    // The reader now stands at byte 76, and 109 entries of 4 bytes end exactly at 512, the end of
    // the header.
    if (!ReadFat(bytes.subspan(header.Position(), kHeaderDifatEntries * 4), fatSectorCount, difatSector,
                 difatCount)) {
        return false;
    }
    if (!ReadDirectory(directoryStart)) return false;

    // The mini stream and its table are read only when they are there; a file whose streams
    // are all long has neither.
    if (entries_[0].size > 0) {
        // A damaged mini stream chain does not fail Open: miniStream_ stays empty and the long
        // streams can still be read.
        if (auto miniChain = Chain(entries_[0].start, fat_, sectorCount_)) {
            miniStream_ = ReadSectors(*miniChain, entries_[0].size);
        }
        if (auto table = ReadTable(miniFatStart)) miniFat_ = std::move(*table);
    }
    return true;
}

bool CompoundFile::ReadFat(std::span<const uint8_t> headerDifat, uint32_t fatSectorCount,
                           uint32_t difatSector, uint32_t difatCount)
{
    // The FAT's own sectors: 109 in the header, the rest in the DIFAT chain. Only as many as
    // it takes to cover the sectors the file has are read, so a table that repeats a sector
    // cannot make the FAT grow beyond the file.
    const uint32_t perSector = sectorSize_ / 4;
    // One FAT sector describes perSector sectors. With 512-byte sectors that is 128, so a file of
    // 300 sectors needs at most 3 FAT sectors, whatever the header claims.
    const uint64_t needed = std::min<uint64_t>(fatSectorCount, (sectorCount_ + perSector - 1) / perSector);
    std::vector<uint32_t> fatSectors;
    // Returns false to stop collecting, either because enough sectors are listed or because a
    // number points outside the file. Unused slots are skipped and the search goes on; what was
    // gathered before a stop is kept.
    auto take = [&](uint32_t s) {
        if (fatSectors.size() >= needed) return false;
        if (s == kFreeSector || s == kEndOfChain) return true;
        if (s >= sectorCount_) return false;
        fatSectors.push_back(s);
        return true;
    };
    bool more = true;
    ByteReader header(headerDifat);
    for (size_t i = 0; i < kHeaderDifatEntries && more; ++i) more = take(header.U32());
    std::vector<bool> seen(sectorCount_, false);
    // A DIFAT sector holds FAT sector numbers in all but its last word, which names the next DIFAT
    // sector. If take stops early, the word read as the link is not the real one, but more is then
    // false and the loop ends before using it.
    for (uint32_t k = 0; k < difatCount && more && difatSector < sectorCount_; ++k) {
        if (seen[difatSector]) return false;
        seen[difatSector] = true;
        ByteReader sector(bytes_.subspan(size_t(difatSector + 1) * sectorSize_));
        for (uint32_t i = 0; i + 1 < perSector && more; ++i) more = take(sector.U32());
        difatSector = sector.U32();
    }
    if (fatSectors.empty()) return false;

    fat_.reserve(fatSectors.size() * perSector);
    for (uint32_t s : fatSectors) {
        // Sector 0 starts after the header, hence s + 1. As take let through only numbers below
        // sectorCount_, the start lies inside the file.
        ByteReader sector(bytes_.subspan(size_t(s + 1) * sectorSize_));
        for (uint32_t i = 0; i < perSector; ++i) fat_.push_back(sector.U32());
    }
    return true;
}

bool CompoundFile::ReadDirectory(uint32_t directoryStart)
{
    const auto directoryChain = Chain(directoryStart, fat_, sectorCount_);
    // A start value that is already the end mark gives an empty chain rather than a failure, so
    // emptiness is tested as well.
    if (!directoryChain || directoryChain->empty()) return false;
    const std::vector<uint8_t> directory =
        ReadSectors(*directoryChain, uint64_t(directoryChain->size()) * sectorSize_);
    const uint16_t majorVersion = PeekU16(bytes_.data() + 0x1A);
    for (size_t pos = 0; pos + kEntrySize <= directory.size(); pos += kEntrySize) {
        ByteReader in(std::span<const uint8_t>(directory).subspan(pos, kEntrySize));
        Entry entry;
        char16_t name[32];
        for (char16_t& c : name) c = in.U16();
        // The stored length is in bytes and includes the closing zero: 18 bytes make 8 characters.
        // Capping it at 64 keeps the assignment inside name, and a length below 2 gives an empty
        // name.
        const size_t nameBytes = std::min<size_t>(in.U16(), 64);
        entry.name.assign(name, nameBytes >= 2 ? nameBytes / 2 - 1 : 0);
        entry.type = in.U8();
        in.Seek(0x74);
        entry.start = in.U32();
        const uint32_t sizeLow = in.U32();
        const uint32_t sizeHigh = in.U32();
        // Version 3 files leave the high half undefined.
        entry.size = majorVersion >= 4 ? (uint64_t(sizeHigh) << 32 | sizeLow) : sizeLow;
        entries_.push_back(std::move(entry));
    }
    // Open takes the mini stream's start and size from entry 0, so that entry has to be the root.
    return !entries_.empty() && entries_[0].type == 5;
}

std::optional<std::vector<uint32_t>> CompoundFile::Chain(uint32_t start,
                                                         const std::vector<uint32_t>& table,
                                                         uint32_t limit) const
{
    std::vector<uint32_t> chain;
    // Sized to the smaller of limit and table, so the one test against seen.size() guards the
    // table lookup too. It also catches the free-sector mark, which is larger than any index here.
    std::vector<bool> seen(std::min<size_t>(limit, table.size()), false);
    for (uint32_t s = start; s != kEndOfChain;) {
        if (s >= seen.size() || seen[s]) return std::nullopt;
        seen[s] = true;
        chain.push_back(s);
        s = table[s];
    }
    return chain;
}

std::vector<uint8_t> CompoundFile::ReadSectors(const std::vector<uint32_t>& chain,
                                               uint64_t size) const
{
    // The size comes from the file and may be far too large. Cutting it to what the chain can hold
    // bounds the allocation, since a chain from Chain has no repeated sector.
    const uint64_t total = std::min<uint64_t>(size, uint64_t(chain.size()) * sectorSize_);
    std::vector<uint8_t> out(static_cast<size_t>(total), 0);
    size_t pos = 0;
    for (uint32_t s : chain) {
        if (pos >= out.size()) break;
        const size_t n = std::min<size_t>(sectorSize_, out.size() - pos);
        ByteReader(bytes_.subspan(std::min(bytes_.size(), size_t(s + 1) * sectorSize_)))
            .Bytes(out.data() + pos, n);
        pos += n;
    }
    return out;
}

std::optional<std::vector<uint32_t>> CompoundFile::ReadTable(uint32_t start) const
{
    const auto chain = Chain(start, fat_, sectorCount_);
    if (!chain) return std::nullopt;
    // The table itself lies in ordinary sectors, even when it describes mini sectors, so its chain
    // is followed through fat_.
    const std::vector<uint8_t> raw = ReadSectors(*chain, uint64_t(chain->size()) * sectorSize_);
    std::vector<uint32_t> table(raw.size() / 4);
    for (size_t i = 0; i < table.size(); ++i) table[i] = PeekU32(raw.data() + 4 * i);
    return table;
}

std::optional<std::vector<uint8_t>> CompoundFile::ReadStream(std::string_view name) const
{
    // Entry 0 is the root and is passed over. The first stream whose name matches decides the
    // result, even if its chain turns out to be damaged.
    for (size_t i = 1; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        if (entry.type != 2 || !NameEquals(entry.name, name)) continue;
        // Streams of at least the cutoff lie in ordinary sectors. With a cutoff of 4096, one of
        // 4095 bytes is taken from the mini stream, in 64 pieces of 64 bytes.
        if (entry.size >= miniCutoff_) {
            const auto chain = Chain(entry.start, fat_, sectorCount_);
            if (!chain) return std::nullopt;
            return ReadSectors(*chain, entry.size);
        }
        // Rounding down counts whole mini sectors only, so the copy below cannot read past the end
        // of miniStream_.
        const uint32_t miniSectors = uint32_t(miniStream_.size() / kMiniSectorSize);
        const auto chain = Chain(entry.start, miniFat_, miniSectors);
        if (!chain) return std::nullopt;
        const uint64_t total = std::min<uint64_t>(entry.size, uint64_t(chain->size()) * kMiniSectorSize);
        std::vector<uint8_t> out(static_cast<size_t>(total), 0);
        for (size_t k = 0, pos = 0; k < chain->size() && pos < out.size(); ++k) {
            const size_t n = std::min<size_t>(kMiniSectorSize, out.size() - pos);
            std::memcpy(out.data() + pos, miniStream_.data() + size_t((*chain)[k]) * kMiniSectorSize, n);
            pos += n;
        }
        return out;
    }
    return std::nullopt;
}

} // namespace tabulon
