// The data file read record by record as UTF-8: encodings, quotes and line ends, and going
// back to where a record starts. Expected texts worked out by hand from the bytes.
#include "core/database/delimited_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/database_test_files.h"

namespace tabulon {
namespace {

using namespace testing_db;
using namespace std::string_literals;
using Rows = std::vector<std::vector<std::string>>;

// Reads the whole file into rows. The encoding is handed out through the pointer only when the
// caller asks for it.
Rows ReadAll(const std::string& path, char delimiter, DataTextEncoding* encoding = nullptr)
{
    TDelimitedRecords records;
    EXPECT_TRUE(records.Open(DiskFileSystem().OpenForReading(path)));
    // Set after opening and before the first record, since the delimiter decides where fields are
    // split.
    records.SetDelimiter(uint8_t(delimiter));
    // Already known here, before any record has been read.
    if (encoding) *encoding = records.Encoding();
    Rows rows;
    // The same vector serves every call to Next, so each record is copied into rows before the
    // next one is read.
    for (std::vector<std::string> fields; records.Next(fields);) rows.push_back(fields);
    return rows;
}

TEST(DelimitedRecords, EncodingsQuotesAndLineEnds)
{
    const struct {
        const char* name;
        // A std::string with its own length, because the UTF-16 and zero byte cases contain zeros;
        // their literals carry the s suffix so that they do not end at the first one.
        std::string bytes;
        char delimiter;
        DataTextEncoding encoding;
        Rows rows;
    } cases[] = {
        {"plain", "a,b\r\nc,d", ',', DataTextEncoding::Utf8, {{"a", "b"}, {"c", "d"}}},
        {"blank lines are no records, CR alone ends one", "a\n\n\r\nb\rc\n", ',', DataTextEncoding::Utf8, {{"a"}, {"b"}, {"c"}}},
        {"empty fields", ",x,\n", ',', DataTextEncoding::Utf8, {{"", "x", ""}}},
        {"quotes", "\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\"\n", ',', DataTextEncoding::Utf8,
         {{"a,b", "say \"hi\"", "two\r\nlines"}}},
        {"a quote inside a field is a character", "5\" disk;x\n", ';', DataTextEncoding::Utf8, {{"5\" disk", "x"}}},
        {"UTF-8 with its mark", "\xEF\xBB\xBF\xC5\x81\xC3\xB3\xE6\x9D\x8E\t\xF0\x9F\x98\x80\n", '\t', DataTextEncoding::Utf8,
         {{"\xC5\x81\xC3\xB3\xE6\x9D\x8E", "\xF0\x9F\x98\x80"}}},
        {"Windows-1252 when no UTF-8", "Zo\xEB\t\x80\x9F\n", '\t', DataTextEncoding::Windows1252,
         {{"Zo\xC3\xAB", "\xE2\x82\xAC\xC5\xB8"}}},
        // U+03B1 and U+1F600 (a surrogate pair) in both byte orders
        {"UTF-16LE", "\xFF\xFE\xB1\x03,\0=\xD8\0\xDE\n\0"s, ',', DataTextEncoding::Utf16LE,
         {{"\xCE\xB1", "\xF0\x9F\x98\x80"}}},
        {"UTF-16BE", "\xFE\xFF\x03\xB1\0,\xD8=\xDE\0\0\n"s, ',', DataTextEncoding::Utf16BE,
         {{"\xCE\xB1", "\xF0\x9F\x98\x80"}}},
        // after the mark, each byte of a malformed sequence is a replacement character
        {"malformed after the mark", "\xEF\xBB\xBF\xC3(\xED\xA0\x80\n", ',', DataTextEncoding::Utf8,
         {{"\xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}}},
        // a zero byte would end the text where a record keeps it
        {"zero byte", "a\0b\n"s, ',', DataTextEncoding::Utf8, {{"a\xEF\xBF\xBD" "b"}}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = dir / "data.txt";
        WriteBytes(path, Bytes(c.bytes.begin(), c.bytes.end()));
        DataTextEncoding encoding{};
        // ReadAll also fills in encoding, so this line has to come before the check of the
        // encoding.
        EXPECT_EQ(ReadAll(path, c.delimiter, &encoding), c.rows) << c.name;
        EXPECT_EQ(encoding, c.encoding) << c.name;
    }
}

// Notes the position of each record on a first pass and then jumps among those positions, checking
// that every jump yields the same record again.
TEST(DelimitedRecords, GoesBackToWhereARecordStartsAcrossBlocks)
{
    TempDir dir;
    const std::string path = dir / "data.txt";
    std::string text;
    // The second field has a line break inside its quotes, so each record spans two lines: 20000
    // records are 40000 lines. A reader that took every line feed for the end of a record would
    // get the count wrong.
    for (int i = 0; i < 20000; ++i) text += "name " + std::to_string(i) + "\t\"city\n" + std::to_string(i) + "\"\n";
    WriteBytes(path, Bytes(text.begin(), text.end()));
    TDelimitedRecords records;
    ASSERT_TRUE(records.Open(DiskFileSystem().OpenForReading(path)));
    std::vector<uint64_t> starts;
    std::vector<std::string> fields;
    for (;;) {
        // Taken before Next, as this is where the record about to be read starts. The position
        // taken before the failing call at the end of the file is never stored.
        const uint64_t at = records.Position();
        if (!records.Next(fields)) break;
        starts.push_back(at);
    }
    ASSERT_EQ(starts.size(), 20000u);
    // Starts with the last record while the reader stands at the end of the file, then goes back
    // to the first, forward into the middle, on to the direct neighbour, and back again.
    for (int i : {19999, 0, 12345, 12346, 7}) {
        ASSERT_TRUE(records.SeekTo(starts[size_t(i)]));
        ASSERT_TRUE(records.Next(fields));
        EXPECT_EQ(fields, (std::vector<std::string>{"name " + std::to_string(i), "city\n" + std::to_string(i)}));
    }
}

// What exceeds the limit is dropped, but the field is still read to its closing quote, so the rest
// of the 100000 characters does not spill into the next field and y remains the second one.
TEST(DelimitedRecords, AFieldKeepsAtMostItsLimit)
{
    TempDir dir;
    const std::string path = dir / "data.txt";
    const std::string text = "\"" + std::string(100000, 'x') + "\",y\n";
    WriteBytes(path, Bytes(text.begin(), text.end()));
    const Rows rows = ReadAll(path, ',');
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].size(), TDelimitedRecords::kMaxFieldBytes);
    EXPECT_EQ(rows[0][1], "y");
}

TEST(DelimitedRecords, TheStartOfAUtf16FileForTheDelimiterGuess)
{
    TempDir dir;
    const std::string path = dir / "data.txt";
    // A UTF-16LE file with its mark, holding a quoted a;b, a semicolon and c. The expected start
    // is the same text as UTF-8, without the mark.
    const std::string bytes = "\xFF\xFE\"\0a\0;\0b\0\"\0;\0c\0\n\0"s;
    WriteBytes(path, Bytes(bytes.begin(), bytes.end()));
    EXPECT_EQ(DataTextStart(path), "\"a;b\";c\n") << "quotes kept, so the guess looks past them";
}

} // namespace
} // namespace tabulon
