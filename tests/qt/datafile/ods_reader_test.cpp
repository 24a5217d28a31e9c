// OpenDocument spreadsheets through the import's reader calls: archives written here with
// libzip around content.xml, and LibreOffice's own cells.fods (whose body is what
// content.xml holds) put into an archive.
#include "qt/datafile/ods_reader.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <zip.h>

#include "core/database/datafile/cell_to_text.h"
#include "qt/datafile/xlsx_reader.h"
#include "support/zip_of.h"

namespace tabulon {
namespace {


// What one reading gave. A file that does not open leaves the sizes at zero and texts empty, so a
// test asserts opened before it indexes texts.
struct Sheet {
    bool opened = false;
    uint32_t rows = 0, columns = 0;
    std::vector<std::vector<std::string>> texts;
};

// Reads a sheet the way the import does: pick a reader by file name, initialise, open, ask the
// size, then visit the cells row by row. The upper-case extension also checks that the choice of
// reader ignores case.
Sheet Read(const std::vector<uint8_t>& bytes)
{
    Sheet out;
    auto reader = MakeDataFileReader("people.ODS", AllDataFileFormats());
    if (!reader || !reader->DsysInit()) return out;
    out.opened = reader->DFileOpenBytes(bytes) != 0;
    if (!out.opened) return out;
    reader->DFileGetActiveSize(out.rows, out.columns);
    // The caps keep the loop short whatever size a damaged file claims; rows and columns still
    // hold the full figures.
    for (uint32_t r = 0; r < out.rows && r < 50; ++r) {
        out.texts.emplace_back();
        for (uint32_t c = 0; c < out.columns && c < 50; ++c) {
            DataCellAttributes a;
            // The cursor selects the cell that the attribute call and CellToText then work on, so
            // it has to move first.
            reader->DFileSetCursor(r, c);
            reader->DFileCellGetAttributes(a);
            std::string text;
            CellToText(*reader, a.type, a.width, a.decimals, a.flags, text);
            out.texts.back().push_back(text);
        }
    }
    reader->DSysExit();
    return out;
}

// Wraps table elements in the smallest document the tests need, declaring the three namespace
// prefixes they use. The argument goes in as it is, so it must already be well-formed, escaped
// XML.
std::string Content(const std::string& tables)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">"
           "<office:body><office:spreadsheet>" + tables + "</office:spreadsheet></office:body></office:document-content>";
}

TEST(OdsReader, TheFirstTablesCellsWithRepeatsAndKinds)
{
    // The rows add up as 1 + 1 + 2 = 4, the last two from one repeated row. The 1048571 empty rows
    // and their 1024 empty columns must not enlarge the sheet, which stays 4 by 3.
    const std::string first =
        "<table:table table:name=\"People\">"
        "<table:table-column table:number-columns-repeated=\"3\"/>"
        "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>Name</text:p></table:table-cell>"
        "<table:table-cell office:value-type=\"string\"><text:p>City</text:p></table:table-cell>"
        "<table:table-cell office:value-type=\"string\"><text:p>Count</text:p></table:table-cell></table:table-row>"
        // a cell repeated across two columns, a number, a date and a boolean
        "<table:table-row><table:table-cell table:number-columns-repeated=\"2\" office:value-type=\"string\">"
        "<text:p>Z\xC3\xBCrich<text:s text:c=\"2\"/>X</text:p></table:table-cell>"
        "<table:table-cell office:value-type=\"float\" office:value=\"42\"><text:p>42</text:p></table:table-cell></table:table-row>"
        // an empty first cell, then two paragraphs
        "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell/>"
        "<table:table-cell office:value-type=\"date\" office:date-value=\"2000-02-29\"><text:p>02/29/00</text:p></table:table-cell>"
        "<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"true\"><text:p>TRUE</text:p></table:table-cell>"
        "</table:table-row>"
        // the million empty rows a sheet ends with
        "<table:table-row table:number-rows-repeated=\"1048571\"><table:table-cell table:number-columns-repeated=\"1024\"/></table:table-row>"
        "</table:table>";
    // A second table with a text of its own: if it were read as well, the size or the texts below
    // would differ.
    const std::string second =
        "<table:table table:name=\"Other\"><table:table-row><table:table-cell office:value-type=\"string\">"
        "<text:p>not read</text:p></table:table-cell></table:table-row></table:table>";
    const Sheet s = Read(fixtures::ZipOf({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                                {"content.xml", Content(first + second)}}));
    ASSERT_TRUE(s.opened);
    EXPECT_EQ(s.rows, 4u);
    EXPECT_EQ(s.columns, 3u);
    // The repeated cell gives two equal texts, with its UTF-8 letter turned into the single byte
    // FC and text:s with a count of 2 into two spaces. The date comes from the office:date-value
    // attribute, since the paragraph says 02/29/00 and the expected text is 2/29/2000.
    const std::vector<std::vector<std::string>> expected = {
        {"Name", "City", "Count"},
        {"Z\xFCrich  X", "Z\xFCrich  X", "42"},
        {"", "2/29/2000", "TRUE"},
        {"", "2/29/2000", "TRUE"},
    };
    EXPECT_EQ(s.texts, expected);
}

TEST(OdsReader, LibreOfficesOwnSheet)
{
    std::ifstream in(std::string(TABULON_FIXTURES_DIR) + "/datafile/cells.fods", std::ios::binary);
    const std::string flat{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(flat.empty());
    // The archive holds content.xml alone, so opening must not depend on a mimetype entry.
    const Sheet s = Read(fixtures::ZipOf({{"content.xml", flat}}));
    ASSERT_TRUE(s.opened);
    EXPECT_EQ(s.rows, 4u);
    EXPECT_EQ(s.columns, 13u);
    ASSERT_EQ(s.texts.size(), 4u);
    // The texts and plain numbers as the .XLSX written from the same sheet gives them.
    const std::vector<std::string> names = {"NAME", "Smith, Jr.", "M\xFCller", "Zo\xEB \x80 ?"};
    const std::vector<std::string> counts = {"COUNT", "42", "7", "100000"};
    const std::vector<std::string> notes = {"NOTE", "first", "", "last"};
    // Columns 0, 10 and 12 are NAME, COUNT and NOTE. The formatted columns between them are left
    // out, apart from one date checked after the loop.
    for (size_t r = 0; r < 4; ++r) {
        EXPECT_EQ(s.texts[r][0], names[r]) << r;
        EXPECT_EQ(s.texts[r][10], counts[r]) << r;
        EXPECT_EQ(s.texts[r][12], notes[r]) << r;
    }
    EXPECT_EQ(s.texts[1][5], "3/3/1994");
}

// A merge straight from the file asks for the texts as UTF-8: characters Windows-1252 does
// not have are kept, for the .XLSX reader too.
TEST(OdsReader, KeepsUnicodeTextsWhenAskedTo)
{
    const std::string cell = "<table:table><table:table-row><table:table-cell office:value-type=\"string\">"
                             "<text:p>\xE6\x9D\x8E \xCE\xB1</text:p></table:table-cell></table:table-row></table:table>";
    // The same archive is read both ways, so a difference in the result can only come from the
    // SetUtf8Texts setting.
    const std::vector<uint8_t> bytes = fixtures::ZipOf({{"content.xml", Content(cell)}});
    for (const bool utf8 : {false, true}) {
        auto reader = MakeDataFileReader("a.ods", AllDataFileFormats());
        ASSERT_TRUE(reader && reader->DsysInit());
        reader->SetUtf8Texts(utf8);
        ASSERT_TRUE(reader->DFileOpenBytes(bytes));
        EXPECT_EQ(reader->DFileTextsUtf8(), utf8);
        ASSERT_TRUE(reader->DFileSetCursor(0, 0));
        std::string text;
        ASSERT_TRUE(reader->DFileCellGetAlpha(text));
        // The text is two letters outside Windows-1252 with a space between them. Each letter
        // becomes one question mark although they take three and two bytes in UTF-8, so the count
        // is 2 and not 5.
        EXPECT_EQ(text, utf8 ? "\xE6\x9D\x8E \xCE\xB1" : "? ?");
        EXPECT_EQ(reader->DFileReplacedCharacters(), utf8 ? 0u : 2u);
        reader->DSysExit();
    }
}

// Goes from no bytes at all, through archives lacking the needed part or a table, to a good
// archive damaged one byte at a time.
TEST(OdsReader, DamagedFilesFailCleanly)
{
    EXPECT_FALSE(Read({}).opened);
    EXPECT_FALSE(Read(fixtures::ZipOf({{"mimetype", "x"}})).opened) << "no content.xml";
    EXPECT_FALSE(Read(fixtures::ZipOf({{"content.xml", "<a><b>"}})).opened) << "no table";
    const std::vector<uint8_t> good = fixtures::ZipOf({{"content.xml", Content("<table:table><table:table-row>"
        "<table:table-cell office:value-type=\"string\"><text:p>x</text:p></table:table-cell></table:table-row></table:table>")}});
    // Shows that the undamaged archive opens, so that the loop below starts from a file the reader
    // really parses.
    EXPECT_TRUE(Read(good).opened);
    for (size_t at = 0; at < good.size(); at += 7) {
        std::vector<uint8_t> b = good;
        // XOR with a value other than zero always changes the byte. The result is not checked,
        // because a changed byte may or may not keep the archive from opening.
        b[at] ^= 0x5A;
        Read(b);  // must not crash
    }
}

} // namespace
} // namespace tabulon
