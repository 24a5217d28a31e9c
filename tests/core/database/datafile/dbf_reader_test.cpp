/*
 * Checks the dBASE reader on two LibreOffice exports and on small tables assembled in memory. Each
 * test gets a SheetTexts from the shared helpers, which open the table, walk its cells and turn
 * them into text, and then compares texts, attributes and the count of replaced characters.
 * SmallTable and Rec build a valid table, which the last test damages one byte at a time. The
 * expected texts are Windows-1252 bytes, whatever code page the table uses.
 */
#include "core/database/datafile/dbf_reader.h"

#include <gtest/gtest.h>

#include "sheet_texts.h"

namespace tabulon {
namespace {

using testing::FixturePath;
using testing::ReadSheetTexts;
using testing::ReadSheetTextsFromBytes;

// cells.fods through LibreOffice's dBASE export: the header row became the field names, each
// column a field typed by its first value (dates D, numbers N with the style's decimals,
// times and date-times C as LibreOffice shows them), so the texts are dBASE's forms.
const std::vector<std::string> kRow0 = {"Smith, Jr.", "1234.50", "0.1", "12345.68", "3.142",
                                        "3/3/1994", "3/3/1994", "3/3/1994", "9:05:07"};
// \xFC is ü in Windows-1252, so the UTF-8 export has to be converted to give the same byte.
const std::vector<std::string> kRow1 = {"M\xFCller", "-5.00", "1.0", "0.00", "-2.500",
                                        "2/29/2000", "12/25/2000", "12/25/2000", "23:59:59"};

// Holds what both exports have in common. The row count is only bounded from below, since one of
// them has a third row; each test checks its own exact count.
void ExpectRows(const testing::SheetTexts& s)
{
    ASSERT_TRUE(s.opened);
    EXPECT_EQ(s.columns, 13u);
    ASSERT_GE(s.rows, 2u);
    // Covers columns 0 to 8; columns 10 to 12 are checked one by one below.
    for (size_t c = 0; c < kRow0.size(); ++c) {
        EXPECT_EQ(s.texts[0][c], kRow0[c]) << "column " << c;
        EXPECT_EQ(s.texts[1][c], kRow1[c]) << "column " << c;
    }
    EXPECT_EQ(s.texts[0][10], "42");
    EXPECT_EQ(s.texts[0][11], "2.75");
    EXPECT_EQ(s.texts[0][12], "first");
    EXPECT_EQ(s.texts[1][12], "");
    EXPECT_EQ(s.attributes[1][12].type, kCellEmpty);
    EXPECT_EQ(s.attributes[0][1].type, kCellDouble);
    // Flag 1 is a number with fixed decimals; 0x40 below is a full date.
    EXPECT_EQ(s.attributes[0][1].flags, 1u);
    EXPECT_EQ(s.attributes[0][1].decimals, 2);
    EXPECT_EQ(s.attributes[0][1].width, 7) << "the field's length";
    EXPECT_EQ(s.attributes[0][5].flags, 0x40u);
}

TEST(DbfReader, Windows1252FromLibreOffice)
{
    const auto s = ReadSheetTexts(FixturePath("cells.dbf"));
    ExpectRows(s);
    EXPECT_EQ(s.rows, 2u) << "LibreOffice left out the row with the omega";
    EXPECT_EQ(s.attributes[0][0].width, 10);
}

TEST(DbfReader, Utf8FromLibreOffice)
{
    const auto s = ReadSheetTexts(FixturePath("cells_utf8.dbf"));
    ExpectRows(s);
    // An ASSERT inside ExpectRows leaves only that function, so the row count is asserted here
    // before row 2 is indexed.
    ASSERT_EQ(s.rows, 3u);
    // \x80 is the euro sign in Windows-1252. The omega has no place there, so it becomes "?" and
    // is counted in replaced.
    EXPECT_EQ(s.texts[2][0], "Zo\xEB \x80 ?");
    EXPECT_EQ(s.replaced, 1u);
    EXPECT_EQ(s.texts[2][3], "10000000000.00");
    EXPECT_EQ(s.texts[2][5], "3/1/1900");
    EXPECT_EQ(s.texts[2][10], "100000");
}

// A dBASE III table built byte by byte: fields C(6), N(5,1), D, L.
std::vector<uint8_t> SmallTable(uint8_t languageByte, const std::vector<std::string>& records)
{
    struct Field { const char* name; char type; uint8_t length, decimals; };
    const Field fields[] = {{"NAME", 'C', 6, 0}, {"QTY", 'N', 5, 1}, {"DUE", 'D', 8, 0},
                            {"OK", 'L', 1, 0}};
    // 32 header bytes, four 32-byte field descriptors and the 0x0D terminator give 161. The record
    // length below is the deletion byte plus the four fields, 21.
    const uint16_t headerLength = 32 + 32 * 4 + 1;
    const uint16_t recordLength = 1 + 6 + 5 + 8 + 1;
    std::vector<uint8_t> b(32, 0);
    b[0] = 0x03;
    // Only the low byte of the record count is written, so a table can hold at most 255 records.
    b[4] = uint8_t(records.size());
    b[8] = uint8_t(headerLength);
    b[9] = uint8_t(headerLength >> 8);
    b[10] = uint8_t(recordLength);
    b[29] = languageByte;
    for (const Field& f : fields) {
        std::vector<uint8_t> d(32, 0);
        std::copy(f.name, f.name + strlen(f.name), d.begin());
        d[11] = uint8_t(f.type);
        // Descriptor i starts at 32 + 32 * i, so the length of the first field lies at byte 32 +
        // 16 = 48, which the damage test overwrites.
        d[16] = f.length;
        d[17] = f.decimals;
        b.insert(b.end(), d.begin(), d.end());
    }
    b.push_back(0x0D);
    for (const std::string& r : records) {
        // A record of another size would shift all records after it, so a wrong one is reported
        // here and not as a puzzling cell text.
        EXPECT_EQ(r.size(), recordLength);
        b.insert(b.end(), r.begin(), r.end());
    }
    b.push_back(0x1A);
    return b;
}

// One record: the deletion byte, then each field padded to its length.
std::string Rec(char flag, std::string name, std::string qty, std::string due, char ok)
{
    name.resize(6, ' ');
    // Numbers are padded on the left, the other fields on the right. The subtraction is unsigned,
    // so qty must have at most 5 characters.
    qty.insert(0, 5 - qty.size(), ' ');
    due.resize(8, ' ');
    return std::string(1, flag) + name + qty + due + ok;
}

TEST(DbfReader, DeletedRecordsFieldTypesAndCodePages)
{
    const std::vector<std::string> records = {
        Rec(' ', "Anna", "12.5", "20240229", 'T'),
        Rec('*', "Gone", "1.0", "20000101", 'F'),
        Rec(' ', "\x81" "ber", "-3.0", "", '?'),  // 437: 0x81 is ü
        Rec(' ', "Bob", "***", "1994033X", 'n'),  // overflow stars, a damaged date
    };
    const auto s = ReadSheetTextsFromBytes(".dbf", SmallTable(0x01, records));
    ASSERT_TRUE(s.opened);
    ASSERT_EQ(s.rows, 3u) << "the deleted record is skipped";
    ASSERT_EQ(s.columns, 4u);
    EXPECT_EQ(s.texts[0], (std::vector<std::string>{"Anna", "12.5", "2/29/2024", "T"}));
    // A blank date and a logical "?" both come out as empty text.
    EXPECT_EQ(s.texts[1], (std::vector<std::string>{"\xFC" "ber", "-3.0", "", ""}));
    // Contents that do not parse as their field's type are shown as they stand, so the user still
    // sees them; the logical "n" becomes "F".
    EXPECT_EQ(s.texts[2], (std::vector<std::string>{"Bob", "***", "1994033X", "F"}));
    EXPECT_EQ(s.attributes[0][2].width, 10) << "a date shows as m/d/yyyy";
    EXPECT_EQ(s.attributes[0][1].decimals, 1);

    // The same byte in code page 866 (0x65) is the Cyrillic Б, which 1252 cannot hold.
    const auto cyrillic = ReadSheetTextsFromBytes(".DBF", SmallTable(0x65, records));
    EXPECT_EQ(cyrillic.texts[1][0], "?ber");
    EXPECT_EQ(cyrillic.replaced, 1u);
    EXPECT_EQ(DbfCodePage(0x02), 850);
    EXPECT_EQ(DbfCodePage(0xC8), 1250);
    // A language byte of 0 names no code page, and the answer is 0.
    EXPECT_EQ(DbfCodePage(0x00), 0);
}

TEST(DbfReader, DamagedTablesFailCleanly)
{
    const std::vector<std::string> one = {Rec(' ', "Anna", "12.5", "20240229", 'T')};
    const std::vector<uint8_t> good = SmallTable(0x03, one);
    ASSERT_TRUE(ReadSheetTextsFromBytes(".dbf", good).opened);
    struct Case { const char* what; size_t at; uint8_t value; bool opens; };
    // Each case overwrites one byte of the good table. Byte 9 is the high byte of the header
    // length, turning 161 into 0xFFA1 = 65441. Byte 48 makes the first field 255 long in a record
    // of 21. Byte 7 is the top byte of the record count, turning 1 into 0x7F000001.
    const Case cases[] = {
        {"not a dBASE version", 0, 0x02, false},
        {"header length past the end", 9, 0xFF, false},
        {"record length 0", 10, 0, false},
        {"fields longer than the record", 48, 0xFF, false},
        {"record count past the data", 7, 0x7F, true},  // takes the records that are there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so one case's damage does not carry over into the next.
        std::vector<uint8_t> b = good;
        b[c.at] = c.value;
        const auto s = ReadSheetTextsFromBytes(".dbf", b);
        EXPECT_EQ(s.opened, c.opens) << c.what;
        if (s.opened) {
            EXPECT_EQ(s.rows, 1u) << c.what;
        }
    }
    // 40 bytes end inside the first field descriptor, which spans bytes 32 to 63.
    EXPECT_FALSE(ReadSheetTextsFromBytes(".dbf", std::vector<uint8_t>(good.begin(), good.begin() + 40)).opened);
}

} // namespace
} // namespace tabulon
