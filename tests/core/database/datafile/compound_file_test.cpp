/*
 * Builds small compound files in memory and reads a stream back by name through its chain of
 * sectors. The damage test overwrites one field of a good file at a time and states whether
 * opening or reading has to fail. Its offsets follow from the builder's layout, so the two have to
 * change together.
 */
#include "core/database/datafile/compound_file.h"

#include <gtest/gtest.h>

#include "core/base/byte_reader.h"

namespace tabulon {
namespace {

constexpr uint32_t kEnd = 0xFFFFFFFE;
constexpr uint32_t kFree = 0xFFFFFFFF;
constexpr uint32_t kFatSector = 0xFFFFFFFD;

// A version 3 compound file after the published layout: 512-byte header; sector 0 the FAT,
// sector 1 the directory (root and one stream), then the stream's sectors stored in reverse
// order so that only the FAT tells the way through them.
std::vector<uint8_t> CompoundOf(const std::string& name, const std::vector<uint8_t>& stream)
{
    // Rounds up to whole sectors: 5000 bytes give 5511 / 512 = 10.
    const uint32_t n = uint32_t((stream.size() + 511) / 512);
    // The header fills the first 512 bytes, so sector s begins at 512 * (s + 1).
    std::vector<uint8_t> file(512 * (3 + n), 0);
    const uint8_t signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::copy(signature, signature + 8, file.begin());
    PokeU16(&file[0x18], 0x3E);
    PokeU16(&file[0x1A], 3);
    PokeU16(&file[0x1C], 0xFFFE);
    // Sector sizes are stored as powers of two: 9 means 512 bytes.
    PokeU16(&file[0x1E], 9);
    PokeU16(&file[0x20], 6);
    PokeU32(&file[0x2C], 1);     // one FAT sector
    PokeU32(&file[0x30], 1);     // directory
    // Shorter streams belong in the mini stream, which this file doesn't have, so a test stream
    // needs at least 4096 bytes.
    PokeU32(&file[0x38], 4096);  // mini stream cutoff
    PokeU32(&file[0x3C], kEnd);  // no mini FAT
    PokeU32(&file[0x44], kEnd);  // no DIFAT sectors
    PokeU32(&file[0x4C], 0);
    for (int i = 1; i < 109; ++i) PokeU32(&file[0x4C + 4 * i], kFree);

    uint8_t* fat = &file[512];
    // One FAT sector has 512 / 4 = 128 entries. Two go to the FAT and the directory, which limits
    // a stream to 126 sectors.
    for (int i = 0; i < 128; ++i) PokeU32(fat + 4 * i, kFree);
    PokeU32(fat, kFatSector);
    PokeU32(fat + 4, kEnd);
    // Stream part k lives in sector 2 + (n - 1 - k).
    for (uint32_t k = 0; k < n; ++k) {
        const uint32_t sector = 2 + (n - 1 - k);
        // With n = 10, part 0 is in sector 11 and points to 10, and so on down to part 9 in sector
        // 2, which ends the chain.
        PokeU32(fat + 4 * sector, k + 1 < n ? 2 + (n - 2 - k) : kEnd);
        const size_t from = size_t(k) * 512;
        // The last part may be short: at k = 9 it runs from 4608 to 5000, and the rest of the
        // sector stays zero.
        std::copy(stream.begin() + from, stream.begin() + std::min(stream.size(), from + 512),
                  file.begin() + 512 * (sector + 1));
    }
    auto entry = [&](int index, const std::u16string& entryName, uint8_t type, uint32_t start,
                     uint32_t size) {
        uint8_t* e = &file[1024 + 128 * index];
        for (size_t i = 0; i < entryName.size(); ++i) PokeU16(e + 2 * i, entryName[i]);
        // The length counts bytes and includes the terminator, so "Workbook" gives 2 * 9 = 18.
        PokeU16(e + 0x40, uint16_t(2 * (entryName.size() + 1)));
        e[0x42] = type;
        PokeU32(e + 0x44, kFree);
        PokeU32(e + 0x48, kFree);
        // The root names entry 1 as its child, the link by which the stream is found.
        PokeU32(e + 0x4C, index == 0 ? 1 : kFree);
        PokeU32(e + 0x74, start);
        PokeU32(e + 0x78, size);
    };
    entry(0, u"Root Entry", 5, kEnd, 0);
    entry(1, std::u16string(name.begin(), name.end()), 2, 2 + (n - 1), uint32_t(stream.size()));
    return file;
}

std::vector<uint8_t> Pattern(size_t size)
{
    std::vector<uint8_t> b(size);
    // i * 7 repeats every 256 bytes, so without i / 512 the sectors would be identical and a wrong
    // order would go unnoticed.
    for (size_t i = 0; i < size; ++i) b[i] = uint8_t(i * 7 + i / 512);
    return b;
}

TEST(CompoundFile, LongStreamThroughTheFat)
{
    const std::vector<uint8_t> stream = Pattern(5000);
    const std::vector<uint8_t> file = CompoundOf("Workbook", stream);
    CompoundFile cf;
    ASSERT_TRUE(cf.Open(file));
    // The lookup ignores case: the stored name is "Workbook".
    const auto read = cf.ReadStream("WORKBOOK");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, stream);
    EXPECT_FALSE(cf.ReadStream("Book"));
}

TEST(CompoundFile, DamagedChains)
{
    const std::vector<uint8_t> good = CompoundOf("Workbook", Pattern(5000));
    const size_t fat = 512;
    // The start sector, 11 here. The chain runs downwards, so the cases that patch entry first - 1
    // damage its second link.
    const uint32_t first = PeekU32(&good[1024 + 128 + 0x74]);
    struct Case { const char* what; size_t at; uint32_t value; bool opens; bool stream; size_t size; };
    // A chain that ends too early shortens the stream instead of failing: two sectors give 1024
    // bytes. A size that is too large is likewise limited to the ten sectors of the chain, 5120
    // bytes.
    const Case cases[] = {
        {"a loop back to the first sector", fat + 4 * (first - 1), first, true, false, 0},
        {"a sector past the end", fat + 4 * (first - 1), 4000, true, false, 0},
        {"a free sector inside the chain", fat + 4 * (first - 1), kFree, true, false, 0},
        {"a chain ending early", fat + 4 * (first - 1), kEnd, true, true, 1024},
        {"a size beyond the chain", 1024 + 128 + 0x78, 0x7FFFFFFF, true, true, 512 * 10},
        {"a directory that loops", fat + 4, 1, false, false, 0},
        {"no FAT sector", 0x4C, kFree, false, false, 0},
        {"a sector size of 1 KB", 0x1E, 10, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> b = good;
        // This field has 16 bits; a 32-bit write would also change the one after it.
        if (c.at == 0x1E) {
            PokeU16(&b[c.at], uint16_t(c.value));
        } else {
            PokeU32(&b[c.at], c.value);
        }
        CompoundFile cf;
        ASSERT_EQ(cf.Open(b), c.opens);
        if (!c.opens) continue;
        const auto read = cf.ReadStream("Workbook");
        ASSERT_EQ(read.has_value(), c.stream);
        if (read) {
            EXPECT_EQ(read->size(), c.size);
        }
    }
}

} // namespace
} // namespace tabulon
