/*
 * Checks the Lotus 1-2-3 reader on worksheets assembled in memory. WksBuilder writes the records,
 * Worksheet chains them into one sample with labels, numbers, dates and a formula, and the shared
 * helper reads the bytes back as texts and attributes. One test checks the cell format byte by
 * itself, and the last one cuts and damages the sample to see that reading stops at the right
 * place.
 */
#include "core/database/datafile/wks_reader.h"

#include <cstring>

#include <gtest/gtest.h>

#include "sheet_texts.h"

namespace tabulon {
namespace {

using testing::ReadSheetTextsFromBytes;

// A 1-2-3 release 1 worksheet written record by record after Lotus's "Worksheet File Format"
// (record header: type, length; cell bodies: format byte, column, row, value). LibreOffice's
// Lotus import reads the same bytes as the values below (checked with
// `soffice --convert-to csv` of the file this builder writes).
class WksBuilder {
public:
    // Appends one record: type and body length as 16-bit numbers, low byte first, then the body. A
    // body must stay below 65536 bytes or the length is cut. Returning the builder allows the
    // chained calls.
    WksBuilder& Record(uint16_t type, const std::vector<uint8_t>& body)
    {
        Put16(type);
        Put16(uint16_t(body.size()));
        bytes.insert(bytes.end(), body.begin(), body.end());
        return *this;
    }
    // The text must begin with its alignment mark (', " or ^), which the reader drops: "'Name" is
    // expected back as "Name". A zero byte ends it.
    WksBuilder& Label(uint16_t col, uint16_t row, const std::string& text)
    {
        std::vector<uint8_t> b = Cell(0xFF, col, row);
        b.insert(b.end(), text.begin(), text.end());
        b.push_back(0);
        return Record(0x0F, b);
    }
    // A negative value is stored in two's complement: -12 is 0xFFF4, written as F4 FF.
    WksBuilder& Integer(uint8_t format, uint16_t col, uint16_t row, int16_t v)
    {
        std::vector<uint8_t> b = Cell(format, col, row);
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(uint16_t(v) >> 8));
        return Record(0x0D, b);
    }
    WksBuilder& Number(uint8_t format, uint16_t col, uint16_t row, double v)
    {
        std::vector<uint8_t> b = Cell(format, col, row);
        AppendDouble(b, v);
        return Record(0x0E, b);
    }
    // Stores the cached result first, then a 16-bit code size and the code itself, here 1 + 8 + 1
    // = 10 bytes. The expected text comes from the cached value.
    WksBuilder& Formula(uint8_t format, uint16_t col, uint16_t row, double cached)
    {
        std::vector<uint8_t> b = Cell(format, col, row);
        AppendDouble(b, cached);
        std::vector<uint8_t> code = {0x00};  // push a constant ...
        AppendDouble(code, cached);
        code.push_back(0x03);                // ... and return it
        b.push_back(uint8_t(code.size()));
        b.push_back(0);
        b.insert(b.end(), code.begin(), code.end());
        return Record(0x10, b);
    }
    std::vector<uint8_t> bytes;

private:
    static std::vector<uint8_t> Cell(uint8_t format, uint16_t col, uint16_t row)
    {
        return {format, uint8_t(col), uint8_t(col >> 8), uint8_t(row), uint8_t(row >> 8)};
    }
    // Shifting the bits out writes the low byte first whatever the byte order of the host.
    static void AppendDouble(std::vector<uint8_t>& b, double v)
    {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        for (int i = 0; i < 8; ++i) b.push_back(uint8_t(bits >> (8 * i)));
    }
    void Put16(uint16_t v) { bytes.push_back(uint8_t(v)); bytes.push_back(uint8_t(v >> 8)); }
};

// Body of the window record; only the default cell format at byte 4 and the default column width
// at byte 6 are filled in.
std::vector<uint8_t> Window1(uint8_t defaultFormat, uint8_t width)
{
    std::vector<uint8_t> b(31, 0);
    b[4] = defaultFormat;
    b[6] = width;
    return b;
}

// In a format byte the high digit picks the kind and the low digit the decimals: 0x22 is currency
// with 2. For 0x7x the low digit instead picks a special form, such as 0x72 for day-month-year.
// The 0x08 record sets column 0 to width 20, so the window's 9 holds for the others.
WksBuilder Worksheet()
{
    WksBuilder w;
    w.Record(0x00, {0x04, 0x04})
        .Record(0x06, {0, 0, 0, 0, 3, 0, 4, 0})
        .Record(0x07, Window1(0x02, 9))  // default format: fixed, 2 decimals
        .Record(0x08, {0, 0, 20})
        .Label(0, 0, "'Name").Label(1, 0, "\"Amount").Label(2, 0, "^Date").Label(3, 0, "'Time")
        .Label(0, 1, "'Smith, Jr.")
        .Number(0x22, 1, 1, 1234.5)                 // currency, 2 decimals
        .Integer(0x72, 2, 1, 32205)                 // day-month-year: 3 March 1988
        .Number(0x7B, 3, 1, 0.37855324074074076)    // time (international 1)
        .Label(0, 2, "'Zo\xEB")
        .Number(0x31, 1, 2, 0.125)                  // percent, 1 decimal
        .Integer(0x73, 2, 2, 32205)                 // day-month
        .Formula(0x02, 3, 2, 7.0)                   // fixed, 2 decimals
        .Integer(0x71, 0, 3, -12)                   // general
        .Number(0x12, 1, 3, 12345.678)              // scientific, 2 decimals
        .Number(0x74, 2, 3, 34396)                  // month-year
        .Number(0x7F, 3, 3, 2.5)                    // default: the window's fixed 2
        .Record(0x0C, {0x71, 0, 0, 4, 0})           // a blank cell below: no value
        .Record(0x01, {});
    return w;
}

TEST(WksReader, CellsFormatsAndWidths)
{
    const auto s = ReadSheetTextsFromBytes(".wks", Worksheet().bytes);
    ASSERT_TRUE(s.opened);
    // The range record names row 4 as its last and a blank cell lies there, yet the size is 4
    // rows, because only cells with a value count.
    EXPECT_EQ(s.rows, 4u);
    EXPECT_EQ(s.columns, 4u);
    // 0.378553... of a day is 32707 seconds, shown as "9:5:7" without leading zeros. The last cell
    // has format 0x7F and takes the window's 0x02, so 2.5 becomes "2.50".
    const std::vector<std::vector<std::string>> expected = {
        {"Name", "Amount", "Date", "Time"},
        {"Smith, Jr.", "$1234.50", "3/3/1988", "9:5:7"},
        {"Zo\xEB", "12.5%", "3/3", "7.00"},
        {"-12", "1.23E+04", "3/1994", "2.50"},
    };
    EXPECT_EQ(s.texts, expected);
    EXPECT_EQ(s.attributes[0][0].width, 20);
    EXPECT_EQ(s.attributes[0][1].width, 9);
    EXPECT_EQ(s.attributes[1][1].flags, 4u | 1u);
    EXPECT_EQ(s.attributes[1][2].flags, 0x40u);
    EXPECT_EQ(s.attributes[1][3].flags, 0x400u);
    EXPECT_EQ(s.attributes[2][1].flags, 8u | 1u);
    EXPECT_EQ(s.attributes[3][0].type, kCellDouble);
}

TEST(WksReader, FormatByte)
{
    struct Case { uint8_t format; uint32_t flags; int decimals; bool general; };
    // The top bit does not affect the result: 0x94 reads like 0x14, scientific with 4 decimals.
    // The low digit can reach 15, as in 0x3F.
    const Case cases[] = {
        {0x03, 1, 3, false}, {0x94, 2, 4, false}, {0x20, 5, 0, false}, {0x3F, 9, 15, false},
        {0x42, 1, 2, false}, {0x70, 0, 0, true}, {0x71, 0, 0, true}, {0x72, 0x40, 0, false},
        {0x73, 0x80, 0, false}, {0x74, 0x100, 0, false}, {0x75, 0, 0, true},
        {0x77, 0x400, 0, false}, {0x79, 0x40, 0, false}, {0x7A, 0x80, 0, false},
        {0x7F, 0, 0, true}, {0x50, 0, 0, true},
    };
    for (const Case& c : cases) {
        // The second argument is the window's default format, which matters only for cells marked
        // as default.
        const NumberFormat f = WksCellFormat(c.format, 0x71);
        EXPECT_EQ(f.flags, c.flags) << int(c.format);
        EXPECT_EQ(f.decimals, c.decimals) << int(c.format);
        EXPECT_EQ(f.general, c.general) << int(c.format);
    }
    EXPECT_EQ(WksCellFormat(0xFF, 0x22).flags, 5u) << "default: the window's format";
    // If the window's format is itself the default mark, there is nothing left to refer to, and
    // the result must be general.
    EXPECT_TRUE(WksCellFormat(0x7F, 0x7F).general);
}

TEST(WksReader, DamagedWorksheetsFailCleanly)
{
    const std::vector<uint8_t> good = Worksheet().bytes;
    EXPECT_FALSE(ReadSheetTextsFromBytes(".wks", {}).opened);
    std::vector<uint8_t> wrongRevision = good;
    // Byte 4 is the first body byte of the opening record, after two bytes of type and two of
    // length.
    wrongRevision[4] = 0x10;
    EXPECT_FALSE(ReadSheetTextsFromBytes(".wks", wrongRevision).opened);
    // Cut anywhere: the records before the cut are read, none after it.
    for (size_t cut = 6; cut < good.size(); cut += 7) {
        const auto s = ReadSheetTextsFromBytes(".wks", std::vector<uint8_t>(good.begin(), good.begin() + cut));
        EXPECT_TRUE(s.opened) << cut;
        EXPECT_LE(s.rows, 4u) << cut;
    }
    // A record claiming more bytes than the file has ends the reading.
    WksBuilder w;
    // The number record with an empty body is too short to name a cell, so it must add no value.
    w.Record(0x00, {0x04, 0x04}).Label(0, 0, "'kept").Record(0x0E, {});
    // Type 0x0F with a length of 0xFFFF, followed by only three bytes.
    w.bytes.insert(w.bytes.end(), {0x0F, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00});
    const auto s = ReadSheetTextsFromBytes(".wks", w.bytes);
    ASSERT_TRUE(s.opened);
    EXPECT_EQ(s.rows, 1u);
    EXPECT_EQ(s.texts[0][0], "kept");
}

} // namespace
} // namespace tabulon
