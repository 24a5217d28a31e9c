/*
 * Checks the Excel reader at three levels. Two real workbooks, one BIFF8 and one BIFF5, must give
 * the same texts and formats. Workbook streams built with BiffBuilder then single out record types
 * that are hard to get from a real file, such as a shared string split across records. The rest
 * covers the order in which the reader's calls must be made and what happens with damaged
 * container files.
 */
#include "core/database/datafile/xls_reader.h"

#include <gtest/gtest.h>

#include "core/base/byte_reader.h"
#include "sheet_texts.h"

namespace tabulon {
namespace {

using testing::ReadFixture;
using testing::ReadSheetTexts;
using testing::ReadSheetTextsFromBytes;
using testing::FixturePath;

// The cells of sheet "Data" of cells.fods as its number styles show them, in CellToText's
// forms (dates m/d/y without leading zeros, times h:m:s, two spaces between date and time).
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

// Types and flags of row 1, by column.
const int16_t kRowTypes[] = {4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4};
// The same flag bits as in the number format tests. COUNT has a fixed format with 0 decimals and
// so flag 1, while PLAIN is general and has none.
const uint32_t kRowFlags[] = {0, 4 | 1, 8 | 1, 2, 1, 0x40, 0x80, 0x100, 0x400, 0x200, 1, 0, 0};

// Run on both workbooks, so a difference between the two file versions shows up as a failure in
// one test only.
void ExpectDataSheet(const testing::SheetTexts& s)
{
    ASSERT_TRUE(s.opened);
    EXPECT_EQ(s.rows, 4u) << "the used range comes from the cells of the first sheet";
    EXPECT_EQ(s.columns, 13u);
    // The loop below indexes s.texts by the expected rows, so the sizes must agree first.
    ASSERT_EQ(s.texts.size(), kDataTexts.size());
    for (size_t r = 0; r < kDataTexts.size(); ++r) {
        for (size_t c = 0; c < kDataTexts[r].size(); ++c) {
            EXPECT_EQ(s.texts[r][c], kDataTexts[r][c]) << "row " << r << " column " << c;
        }
    }
    for (size_t c = 0; c < 13; ++c) {
        EXPECT_EQ(s.attributes[1][c].type, kRowTypes[c]) << "column " << c;
        EXPECT_EQ(s.attributes[1][c].flags, kRowFlags[c]) << "column " << c;
    }
    EXPECT_EQ(s.attributes[2][12].type, kCellEmpty) << "an empty cell inside the range";
    // Column A is 2.5 inches wide, the others 1 inch.
    EXPECT_GE(s.attributes[0][1].width, 8);
    // The widths are whole characters, so the check asks for a factor of 2 and leaves room for
    // rounding below the real 2.5.
    EXPECT_GE(s.attributes[0][0].width, 2 * s.attributes[0][1].width);
    EXPECT_EQ(s.replaced, 1u) << "the omega of Zoë € Ω";
}

TEST(XlsReader, Biff8FromLibreOffice)
{
    ExpectDataSheet(ReadSheetTexts(FixturePath("cells.xls")));
}

TEST(XlsReader, Biff5FromGnumeric)
{
    ExpectDataSheet(ReadSheetTexts(FixturePath("cells5.xls")));
}

TEST(XlsReader, ExtensionInAnyCase)
{
    // The same bytes go in under each spelling, so only the format lookup can make a difference.
    const std::vector<uint8_t> bytes = ReadFixture("cells.xls");
    for (const char* ext : {".xls", ".Xls", ".XLS"}) {
        EXPECT_EQ(ReadSheetTextsFromBytes(ext, bytes).rows, 4u) << ext;
    }
}

// Walks through the order of calls a reader insists on: DsysInit before opening, an open file
// before asking its size, and a cursor inside that size before reading a cell. A call made too
// early returns false.
TEST(XlsReader, CellsOutsideTheUsedSizeAreRefused)
{
    auto reader = MakeDataFileReader("a.xls", CoreDataFileFormats());
    ASSERT_TRUE(reader);
    uint32_t rows, columns;
    EXPECT_FALSE(reader->DFileOpenRead(FixturePath("cells.xls"))) << "before DsysInit";
    ASSERT_TRUE(reader->DsysInit());
    EXPECT_FALSE(reader->DFileGetActiveSize(rows, columns)) << "no file open";
    ASSERT_TRUE(reader->DFileOpenRead(FixturePath("cells.xls")));
    // The sheet has 4 rows and 13 columns counted from 0, so row 4 and column 13 are the first
    // ones outside.
    EXPECT_FALSE(reader->DFileSetCursor(4, 0));
    EXPECT_FALSE(reader->DFileSetCursor(0, 13));
    DataCellAttributes a;
    EXPECT_FALSE(reader->DFileCellGetAttributes(a)) << "a refused cursor leaves no current cell";
    ASSERT_TRUE(reader->DFileSetCursor(0, 0));
    double value;
    EXPECT_FALSE(reader->DfileCellGetDouble(value)) << "a text cell has no number";
    ASSERT_TRUE(reader->DFileSetCursor(1, 1));
    std::string text;
    EXPECT_FALSE(reader->DFileCellGetAlpha(text)) << "a number cell has no text";
    ASSERT_TRUE(reader->DfileCellGetDouble(value));
    EXPECT_EQ(value, 1234.5);
    EXPECT_TRUE(reader->DFileClose());
    // The first close has already ended the file, so a second one has nothing to close and reports
    // false.
    EXPECT_FALSE(reader->DFileClose());
    EXPECT_FALSE(reader->DFileOpenRead(FixturePath("missing.xls")));
}

// A bare workbook stream with a worksheet, built record by record.
class BiffBuilder {
public:
    // Appends id and body length as 16-bit numbers, low byte first, then the body, and returns the
    // builder for chaining.
    BiffBuilder& Record(uint16_t id, std::vector<uint8_t> body)
    {
        Put16(id);
        Put16(uint16_t(body.size()));
        bytes.insert(bytes.end(), body.begin(), body.end());
        return *this;
    }
    // Builds the head that cell records share: row, column and XF index, 16 bits each. Here the
    // row comes before the column, the reverse of a 1-2-3 cell.
    static std::vector<uint8_t> Cell(uint16_t row, uint16_t col, uint16_t xf, std::vector<uint8_t> rest)
    {
        std::vector<uint8_t> b = {uint8_t(row), uint8_t(row >> 8), uint8_t(col), uint8_t(col >> 8),
                                  uint8_t(xf), uint8_t(xf >> 8)};
        b.insert(b.end(), rest.begin(), rest.end());
        return b;
    }
    std::vector<uint8_t> bytes;

private:
    void Put16(uint16_t v) { bytes.push_back(uint8_t(v)); bytes.push_back(uint8_t(v >> 8)); }
};

// Version 0x0600 marks BIFF8. Type 0x0005 opens the workbook globals and 0x0010 a worksheet; each
// part is closed by a 0x000A record.
std::vector<uint8_t> Bof(uint16_t type) { return {0x00, 0x06, uint8_t(type), uint8_t(type >> 8)}; }

TEST(XlsReader, SharedStringsAcrossContinueAndRkValues)
{
    // SST of two strings; the second is split by a CONTINUE whose option byte switches to
    // 16-bit characters; RK holds 1.25 × 100 / 100 and an integer; MULRK two cells.
    BiffBuilder b;
    // The second string announces 5 characters: "ab" comes from the SST record with one byte each,
    // and the other three from the CONTINUE with two bytes each. The option byte at the start of
    // the CONTINUE is not part of the text.
    b.Record(0x0809, Bof(0x0005))
        .Record(0x00FC, {2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 'h', 'i', 5, 0, 0, 'a', 'b'})
        .Record(0x003C, {1, 'c', 0, 0x3A, 0x04, 'e', 0})  // "c", Ϻ (not in 1252), "e"
        .Record(0x000A, {})
        .Record(0x0809, Bof(0x0010))
        .Record(0x00FD, BiffBuilder::Cell(0, 0, 0, {1, 0, 0, 0}))
        .Record(0x00FD, BiffBuilder::Cell(0, 1, 0, {0, 0, 0, 0}))
        .Record(0x027E, BiffBuilder::Cell(1, 0, 0, {0xF7, 0x01, 0, 0}))  // 125 / 100
        .Record(0x00BD, {2, 0, 1, 0, 0, 0, 0x0E, 0, 0, 0, 0, 0, 0x00, 0, 0xF0, 0x3F, 2, 0})
        .Record(0x000A, {});
    // In an RK value bit 0 means divide by 100 and bit 1 means integer, with the number above
    // them. 0x01F7 is 503: both bits are set and 503 >> 2 = 125, giving 1.25. 0x0E has only the
    // integer bit and gives 3. 0x3FF00000 has neither, so it is the upper half of the double 1.0.
    const auto s = ReadSheetTextsFromBytes(".xls", b.bytes);
    ASSERT_TRUE(s.opened);
    ASSERT_EQ(s.rows, 3u);
    ASSERT_EQ(s.columns, 3u);
    // The cells refer to the strings in reverse order, so A1 must show string 1 and B1 string 0.
    EXPECT_EQ(s.texts[0][0], "abc?e");
    EXPECT_EQ(s.texts[0][1], "hi");
    EXPECT_EQ(s.texts[1][0], "1.25");
    EXPECT_EQ(s.texts[2][1], "3");  // RK integer 3
    EXPECT_EQ(s.texts[2][2], "1");  // RK double 1.0
    EXPECT_EQ(s.replaced, 1u);
}

TEST(XlsReader, FormulaResultsAndBooleans)
{
    BiffBuilder b;
    // A formula result is 8 bytes. If the last two are 0xFFFF it is not a number, and the first
    // byte gives the kind: 0 text in a following record, 1 boolean, 2 error. The boolean or error
    // code is in the third byte; error 7 is #DIV/0!.
    std::vector<uint8_t> stringResult = {0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0};
    std::vector<uint8_t> boolResult = {1, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0};
    std::vector<uint8_t> errorResult = {2, 0, 7, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0};
    std::vector<uint8_t> number = {0, 0, 0, 0, 0, 0, 0x04, 0x40, 0, 0, 0, 0, 0, 0};  // 2.5
    // The first 0x0207 record supplies the text for the formula right before it. The last one
    // follows a plain boolean cell, so it must neither change that cell nor add another.
    b.Record(0x0809, Bof(0x0005))
        .Record(0x000A, {})
        .Record(0x0809, Bof(0x0010))
        .Record(0x0006, BiffBuilder::Cell(0, 0, 0, stringResult))
        .Record(0x0207, {3, 0, 0, 'x', 'y', 'z'})
        .Record(0x0006, BiffBuilder::Cell(0, 1, 0, boolResult))
        .Record(0x0006, BiffBuilder::Cell(0, 2, 0, errorResult))
        .Record(0x0006, BiffBuilder::Cell(0, 3, 0, number))
        .Record(0x0205, BiffBuilder::Cell(0, 4, 0, {0, 0}))
        .Record(0x0207, {3, 0, 0, 'n', 'o', '!'})  // no formula waits for it
        .Record(0x000A, {});
    const auto s = ReadSheetTextsFromBytes(".xls", b.bytes);
    ASSERT_TRUE(s.opened);
    ASSERT_EQ(s.columns, 5u);
    EXPECT_EQ(s.texts[0], (std::vector<std::string>{"xyz", "TRUE", "#DIV/0!", "2.5", "FALSE"}));
}

TEST(XlsReader, DateBaseFormatsAndWidths)
{
    // DATEMODE 1904; FORMAT 164 "m/d"; one XF using it; DEFCOLWIDTH 11; COLINFO of B..C at
    // 20.5 characters (in 1/256 of a character).
    std::vector<uint8_t> format = {164, 0, 3, 0, 0, 'm', '/', 'd'};
    std::vector<uint8_t> xf(20, 0);
    // The format id is at byte 2 of an XF record and refers to the FORMAT record with id 164. This
    // is the only XF, so index 0 is valid and index 1 is not.
    xf[2] = 164;
    BiffBuilder b;
    b.Record(0x0809, Bof(0x0005))
        .Record(0x0022, {1, 0})
        .Record(0x041E, format)
        .Record(0x00E0, xf)
        .Record(0x000A, {})
        .Record(0x0809, Bof(0x0010))
        .Record(0x0055, {11, 0})
        .Record(0x007D, {1, 0, 2, 0, 0x80, 0x14, 0, 0, 0, 0, 0, 0})
        .Record(0x0203, BiffBuilder::Cell(0, 0, 0, {0, 0, 0, 0, 0, 0x40, 0xDF, 0x40}))  // 32000
        .Record(0x0203, BiffBuilder::Cell(0, 2, 1, {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}))     // 1.5, XF 1
        .Record(0x000A, {});
    // On the 1900 base serial 32000 would be 11 August 1987 and show "8/11", so the expected
    // "8/12" also proves that the DATEMODE record is applied.
    const auto s = ReadSheetTextsFromBytes(".xls", b.bytes);
    ASSERT_TRUE(s.opened);
    // 32000 days after 1 January 1904 (Python: date(1904,1,1) + timedelta(32000)).
    EXPECT_EQ(s.texts[0][0], "8/12");
    EXPECT_EQ(s.attributes[0][0].flags, 0x80u);
    EXPECT_EQ(s.texts[0][2], "1.5") << "an XF the file does not have shows as General";
    // No COLINFO covers column A, so the DEFCOLWIDTH value holds.
    EXPECT_EQ(s.attributes[0][0].width, 11);
    // 0x1480 is 5248, and 5248 / 256 = 20.5, which is cut to 20 whole characters.
    EXPECT_EQ(s.attributes[0][1].width, 20);
    EXPECT_EQ(s.attributes[0][2].width, 20);
}

TEST(XlsReader, DamagedFilesFailCleanly)
{
    const std::vector<uint8_t> good = ReadFixture("cells.xls");
    ASSERT_GT(good.size(), 2048u);
    struct Case { const char* what; std::vector<uint8_t> bytes; bool opens; };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, false});
    cases.push_back({"not a workbook", std::vector<uint8_t>(4096, 0x41), false});
    cases.push_back({"header only", std::vector<uint8_t>(good.begin(), good.begin() + 512), false});
    // Returns a changed copy, so each case carries only its own damage.
    auto patched = [&](size_t at, uint32_t value) {
        std::vector<uint8_t> b = good;
        PokeU32(b.data() + at, value);
        return b;
    };
    // The offsets are fields of the compound file header: 0x30 the first directory sector, 0x4C
    // the first FAT sector, 0x2C the number of FAT sectors and 0x48 the number of DIFAT sectors.
    cases.push_back({"directory past the end", patched(0x30, 0x00FFFFFF), false});
    cases.push_back({"FAT sector past the end", patched(0x4C, 0x00FFFFFF), false});
    cases.push_back({"FAT count of billions", patched(0x2C, 0xFFFFFFFF), true});
    cases.push_back({"DIFAT chain of billions", patched(0x48, 0xFFFFFFFF), true});
    {
        // The first FAT entries point at themselves: every chain through them loops.
        std::vector<uint8_t> b = good;
        const uint32_t fatSector = PeekU32(b.data() + 0x4C);
        // Sector n starts at (n + 1) * 512 because the header takes the first 512 bytes. The 128
        // entries of 4 bytes fill one sector, and entry i is set to i.
        for (uint32_t i = 0; i < 128; ++i) PokeU32(b.data() + (fatSector + 1) * 512 + 4 * i, i);
        cases.push_back({"FAT loops", b, false});
    }
    // Unlike a cut 1-2-3 worksheet, which gives the records before the cut, a cut workbook must be
    // refused.
    for (size_t cut : {600u, 1500u, 3000u, 5000u}) {
        cases.push_back({"cut short", std::vector<uint8_t>(good.begin(), good.begin() + cut), false});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto reader = MakeDataFileReader("a.xls", CoreDataFileFormats());
        reader->DsysInit();
        const bool opened = reader->DFileOpenBytes(c.bytes) != 0;
        // Cases marked as opening only need to return from the open call, whatever it answers; a
        // count in the billions must not keep it busy without end.
        if (!c.opens) {
            EXPECT_FALSE(opened);
        }
    }
}

} // namespace
} // namespace tabulon
