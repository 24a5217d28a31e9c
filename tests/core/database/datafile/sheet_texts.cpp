/*
 * Turns a whole data file into a SheetTexts that tests can compare. Both entry points get a reader
 * from the format list, initialize it, open a path or a byte buffer, and hand over to Collect,
 * which reads the cells and shuts the reader down.
 */
#include "sheet_texts.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "core/database/datafile/cell_to_text.h"

namespace tabulon::testing {

namespace {

// Expects an initialized reader and calls DSysExit on both ways out; DFileClose is called only if
// the file was opened.
SheetTexts Collect(DataFileReader& reader, bool opened)
{
    SheetTexts out;
    out.opened = opened;
    if (!opened) {
        reader.DSysExit();
        return out;
    }
    EXPECT_TRUE(reader.DFileGetActiveSize(out.rows, out.columns));
    out.replaced = reader.DFileReplacedCharacters();
    // Stops at 1000 rows and 100 columns, so for a larger sheet out.rows and out.columns exceed
    // the sizes of texts and attributes.
    for (uint32_t r = 0; r < out.rows && r < 1000; ++r) {
        out.texts.emplace_back();
        out.attributes.emplace_back();
        for (uint32_t c = 0; c < out.columns && c < 100; ++c) {
            DataCellAttributes a;
            // The cursor picks the cell that the attribute and text calls below work on, so it
            // must be set first.
            EXPECT_TRUE(reader.DFileSetCursor(r, c));
            EXPECT_TRUE(reader.DFileCellGetAttributes(a));
            std::string text;
            EXPECT_TRUE(CellToText(reader, a.type, a.width, a.decimals, a.flags, text))
                << "row " << r << " column " << c;
            out.texts.back().push_back(text);
            out.attributes.back().push_back(a);
        }
    }
    EXPECT_TRUE(reader.DFileClose());
    reader.DSysExit();
    return out;
}

} // namespace

std::string FixturePath(const std::string& name)
{
    return std::string(TABULON_FIXTURES_DIR) + "/datafile/" + name;
}

std::vector<uint8_t> ReadFixture(const std::string& name)
{
    std::ifstream in(FixturePath(name), std::ios::binary);
    // Stream buffer iterators copy raw bytes without skipping white space. A file that cannot be
    // opened yields an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

SheetTexts ReadSheetTexts(const std::string& path, const std::vector<DataFileFormat>& formats)
{
    auto reader = MakeDataFileReader(path, formats);
    // An extension without a format looks like a failed open: opened stays false.
    if (!reader) return {};
    reader->DsysInit();
    const bool opened = reader->DFileOpenRead(path) != 0;
    return Collect(*reader, opened);
}

SheetTexts ReadSheetTextsFromBytes(const std::string& extension, const std::vector<uint8_t>& bytes,
                                   const std::vector<DataFileFormat>& formats)
{
    // The made-up name only serves to pick the format; no file of that name is opened.
    auto reader = MakeDataFileReader("file" + extension, formats);
    if (!reader) return {};
    reader->DsysInit();
    const bool opened = reader->DFileOpenBytes(bytes) != 0;
    return Collect(*reader, opened);
}

} // namespace tabulon::testing
