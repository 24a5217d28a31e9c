#include "qt/datafile/xlsx_reader.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "core/database/datafile/cell_to_text.h"

namespace tabulon {
namespace {

std::vector<uint8_t> ReadFixture(const std::string& name)
{
    std::ifstream in(std::string(TABULON_FIXTURES_DIR) + "/datafile/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Texts {
    bool opened = false;
    uint32_t rows = 0, columns = 0;
    size_t replaced = 0;
    std::vector<std::vector<std::string>> texts;
    std::vector<std::vector<DataCellAttributes>> attributes;
};

Texts ReadThroughTheImportsCalls(const std::string& name, const std::vector<uint8_t>& bytes)
{
    Texts out;
    auto reader = MakeDataFileReader(name, AllDataFileFormats());
    if (!reader || !reader->DsysInit()) return out;
    out.opened = reader->DFileOpenBytes(bytes) != 0;
    if (!out.opened) return out;
    EXPECT_TRUE(reader->DFileGetActiveSize(out.rows, out.columns));
    out.replaced = reader->DFileReplacedCharacters();
    for (uint32_t r = 0; r < out.rows && r < 100; ++r) {
        out.texts.emplace_back();
        out.attributes.emplace_back();
        for (uint32_t c = 0; c < out.columns && c < 100; ++c) {
            DataCellAttributes a;
            EXPECT_TRUE(reader->DFileSetCursor(r, c));
            EXPECT_TRUE(reader->DFileCellGetAttributes(a));
            std::string text;
            EXPECT_TRUE(CellToText(*reader, a.type, a.width, a.decimals, a.flags, text));
            out.texts.back().push_back(text);
            out.attributes.back().push_back(a);
        }
    }
    EXPECT_TRUE(reader->DFileClose());
    reader->DSysExit();
    return out;
}

// The cells of sheet "Data" of cells.fods as its number styles show them (see the .XLS tests).
const std::vector<std::vector<std::string>> kDataTexts = {
    {"NAME", "AMOUNT", "RATE", "SCI", "FIXED", "BORN", "DAY", "MONTH", "CLOCK", "STAMP",
     "COUNT", "PLAIN", "NOTE"},
    {"Smith, Jr.", "$1234.50", "12.5%", "1.23E+04", "3.142", "3/3/1994", "3/3", "3/1994",
     "9:5:7", "3/3/1994  9:5:7", "42", "2.75", "first"},
    {"M\xFCller", "$-5.00", "100.0%", "1.23E-04", "-2.500", "2/29/2000", "12/25", "12/2000",
     "23:59:59", "2/29/2000  12:0:0", "7", "-1000", ""},
    {"Zo\xEB \x80 ?", "$0.00", "50.0%", "1.00E+10", "0.000", "3/1/1900", "3/1", "3/1900",
     "0:0:0", "12/31/1999  23:30:0", "100000", "0.1", "last"},
};

TEST(XlsxReader, FirstSheetFromLibreOffice)
{
    const Texts s = ReadThroughTheImportsCalls("cells.XLSX", ReadFixture("cells.xlsx"));
    ASSERT_TRUE(s.opened);
    EXPECT_EQ(s.rows, 4u);
    EXPECT_EQ(s.columns, 13u);
    ASSERT_EQ(s.texts.size(), 4u);
    for (size_t r = 0; r < kDataTexts.size(); ++r) {
        for (size_t c = 0; c < kDataTexts[r].size(); ++c) {
            EXPECT_EQ(s.texts[r][c], kDataTexts[r][c]) << "row " << r << " column " << c;
        }
    }
    const uint32_t flags[] = {0, 4 | 1, 8 | 1, 2, 1, 0x40, 0x80, 0x100, 0x400, 0x200, 1, 0, 0};
    for (size_t c = 0; c < 13; ++c) EXPECT_EQ(s.attributes[1][c].flags, flags[c]) << c;
    EXPECT_EQ(s.attributes[2][12].type, kCellEmpty);
    EXPECT_GE(s.attributes[0][1].width, 8);
    EXPECT_GE(s.attributes[0][0].width, 2 * s.attributes[0][1].width);
    EXPECT_EQ(s.replaced, 1u);
}

TEST(XlsxReader, DamagedArchivesFailCleanly)
{
    const std::vector<uint8_t> good = ReadFixture("cells.xlsx");
    ASSERT_GT(good.size(), 1000u);
    EXPECT_FALSE(ReadThroughTheImportsCalls("a.xlsx", {}).opened);
    EXPECT_FALSE(ReadThroughTheImportsCalls("a.xlsx", std::vector<uint8_t>(2000, 'P')).opened);
    for (size_t cut = 100; cut < good.size(); cut += 911) {
        // A cut archive loses its central directory: nothing can be found in it.
        EXPECT_FALSE(ReadThroughTheImportsCalls("a.xlsx", std::vector<uint8_t>(good.begin(), good.begin() + cut)).opened)
            << cut;
    }
    for (size_t at = 0; at < good.size(); at += 97) {
        std::vector<uint8_t> b = good;
        b[at] ^= 0x5A;
        ReadThroughTheImportsCalls("a.xlsx", b);  // must not crash; the result may vary
    }
}

} // namespace
} // namespace tabulon
