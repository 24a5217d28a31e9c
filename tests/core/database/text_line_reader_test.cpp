// The text line reader over text built here: line ends, quoting, the length limits, the
// encodings, and the same reading from a file on disk as from bytes in memory.
#include "core/database/text_line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/scripted_ui.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

using Lines = std::vector<std::vector<std::string>>;

// Reads text through TTextLineReader and compares the lines, the fields and the console messages.
// BytesOf gives a view of a string without copying it, so the string must live as long as the view
// is in use. ReadText builds a reader over such a view and ReadAll drains it into one list of
// fields a line; tests that need the result of ReadLine or GetField drive the reader step by step.
// Later tests read from files on disk, and the last one feeds Utf8Checker directly.
std::span<const uint8_t> BytesOf(const std::string& s)
{
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Every line with its fields 1 .. FieldCount.
Lines ReadAll(TTextLineReader& reader)
{
    Lines lines;
    for (;;) {
        // ReadLine is false both at the end and for a line cut at the limit, so AtEnd has to tell
        // the two apart; without it the loop would stop at the first long line and lose the rest.
        if (!reader.ReadLine() && reader.AtEnd()) break;
        std::vector<std::string> fields;
        std::string text;
        for (size_t n = 1; n <= reader.FieldCount(); ++n) {
            reader.GetField(n, text);
            fields.push_back(text);
        }
        lines.push_back(fields);
    }
    return lines;
}

Lines ReadText(const std::string& text, char delimiter, ScriptedUi* console = nullptr)
{
    ScriptedUi ui;
    TTextLineReader reader(console ? *console : ui, BytesOf(text), static_cast<uint8_t>(delimiter));
    return ReadAll(reader);
}

struct LineCase {
    const char* what;
    std::string text;
    char delimiter;
    Lines expected;
};

// A quote opens a quoted field only as the field's first character, and not at all when it is
// itself the delimiter: a"b""c then gives a, b, an empty field and c. Delimiters separate fields
// and do not end them, so ,a,, has four.
TEST(TextLineReader, SplitsLinesAndFields)
{
    // The text "","""" is an empty field and then a field of one quote: the outer two of its four
    // quotes enclose the field and the inner two are one doubled quote.
    const LineCase cases[] = {
        {"CR LF ends a line", "a,b\r\nc,d\r\n", ',', {{"a", "b"}, {"c", "d"}}},
        {"LF alone ends a line", "a,b\nc,d\n", ',', {{"a", "b"}, {"c", "d"}}},
        {"CR alone ends a line", "a,b\rc,d\r", ',', {{"a", "b"}, {"c", "d"}}},
        {"line ends mixed", "a\r\nb\nc\rd", ',', {{"a"}, {"b"}, {"c"}, {"d"}}},
        {"a last line without line end is a line", "a,b\r\nc,d", ',', {{"a", "b"}, {"c", "d"}}},
        {"LF CR is two line ends", "a\n\rb", ',', {{"a"}, {""}, {"b"}}},
        {"an empty line has one empty field", "a\r\n\r\nb\r\n", ',', {{"a"}, {""}, {"b"}}},
        {"empty fields between delimiters", ",a,,\r\n", ',', {{"", "a", "", ""}}},
        {"nothing at all is no line", "", ',', {}},
        {"a comma does not separate with Tab", "a,b\tc\r\n", '\t', {{"a,b", "c"}}},
        {"a quoted field keeps its delimiter", "\"Smith, Jr.\",Boston\r\n", ',', {{"Smith, Jr.", "Boston"}}},
        {"a doubled quote is one quote", "\"say \"\"hi\"\"\",x\r\n", ',', {{"say \"hi\"", "x"}}},
        {"an empty quoted field", "\"\",\"\"\"\"\r\n", ',', {{"", "\""}}},
        {"line ends inside quotes belong to the field", "\"one\r\ntwo\nthree\",x\r\ny\r\n", ',',
         {{"one\r\ntwo\nthree", "x"}, {"y"}}},
        {"a quote inside an unquoted field is ordinary", "ab\"c,5\" tall\r\n", ',', {{"ab\"c", "5\" tall"}}},
        {"text after the closing quote is kept", "\"ab\"cd,e\r\n", ',', {{"abcd", "e"}}},
        {"a blank before the quote makes it ordinary", "a, \"b\"\r\n", ',', {{"a", " \"b\""}}},
        {"an unclosed quote runs to the end of the file", "\"a,b\r\nc", ',', {{"a,b\r\nc"}}},
        {"quotes with Tab", "\"a\tb\"\tc\r\n", '\t', {{"a\tb", "c"}}},
        {"quotes with Semicolon", "\"a;b\";c\r\n", ';', {{"a;b", "c"}}},
        {"quotes with Space", "\"New York\" NY\r\n", ' ', {{"New York", "NY"}}},
        {"quotes with Period", "\"3.5\".x\r\n", '.', {{"3.5", "x"}}},
        {"the quote as delimiter only separates", "a\"b\"\"c\r\n", '"', {{"a", "b", "", "c"}}},
        {"a custom delimiter", "a|b|c\r\n", '|', {{"a", "b", "c"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadText(c.text, c.delimiter), c.expected) << c.what;
}

TEST(TextLineReader, NumbersFieldsFromOneWithEmptyEnds)
{
    ScriptedUi ui;
    const std::string text = "a,b,c\r\n";
    TTextLineReader reader(ui, BytesOf(text), ',');
    ASSERT_TRUE(reader.ReadLine());
    ASSERT_EQ(reader.FieldCount(), 3u);
    struct FieldCase {
        size_t n;
        bool ok;
        std::string text;
    };
    // Field 0 and the one just past the last read as empty and succeed; from two past the last,
    // here 5, the call fails.
    const FieldCase cases[] = {{0, true, ""}, {1, true, "a"}, {3, true, "c"},
                               {4, true, ""}, {5, false, ""}, {99, false, ""}};
    for (const auto& c : cases) {
        // The old text shows that GetField clears its output even when it fails.
        std::string field = "stale";
        EXPECT_EQ(reader.GetField(c.n, field), c.ok) << c.n;
        EXPECT_EQ(field, c.text) << c.n;
    }
    EXPECT_FALSE(reader.ReadLine());
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_FALSE(reader.ReadLine()) << "stays at the end";
}

TEST(TextLineReader, AFieldOfMoreThan255ReadsAsEmpty)
{
    ScriptedUi ui;
    const std::string fits(255, 'x');
    const std::string tooLong(256, 'y');
    // Quotes are not counted: the quoted field holds 255 characters.
    const std::string text = fits + "," + tooLong + ",\"" + fits + "\",z\r\n";
    TTextLineReader reader(ui, BytesOf(text), ',');
    ASSERT_TRUE(reader.ReadLine());
    ASSERT_EQ(reader.FieldCount(), 4u);
    std::string field;
    EXPECT_TRUE(reader.GetField(1, field));
    EXPECT_EQ(field, fits);
    // The field that is too long reads as empty but keeps its place, so the next two are still
    // numbered 3 and 4.
    EXPECT_FALSE(reader.GetField(2, field));
    EXPECT_EQ(field, "");
    EXPECT_TRUE(reader.GetField(3, field));
    EXPECT_EQ(field, fits);
    EXPECT_TRUE(reader.GetField(4, field));
    EXPECT_EQ(field, "z");
    EXPECT_EQ(reader.LongFields(), 1u);
}

// Undoes the split at commas, so a line of many fields can be compared as one text; this holds as
// long as no field contains a comma.
std::string Joined(const std::vector<std::string>& fields)
{
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
    return line;
}

TEST(TextLineReader, ALineLongerThanTheLimitIsCutAndItsRestReadOn)
{
    // 4095 characters, the delimiters between fields counted: 40 fields of 99 and one of 95.
    std::string longest;
    // The line is made of short fields because a single field of 4095 characters would read as
    // empty and could not be compared. 40 times 100 and 95 more give 4095.
    for (int i = 0; i < 40; ++i) longest += std::string(99, 'a') + ",";
    longest += std::string(95, 'a');
    ASSERT_EQ(longest.size(), 4095u);

    ScriptedUi ui;
    const Lines whole = ReadText(longest + "\r\nb\r\n", ',', &ui);
    ASSERT_EQ(whole.size(), 2u);
    EXPECT_EQ(Joined(whole[0]), longest);
    EXPECT_EQ(whole[1], std::vector<std::string>{"b"});
    EXPECT_TRUE(ui.console.empty());

    // Two characters more: the first 4095 make a line, the rest the next one.
    ScriptedUi cut;
    const std::string text = longest + "XY\r\nb\r\n";
    TTextLineReader reader(cut, BytesOf(text), ',');
    EXPECT_FALSE(reader.ReadLine()) << "a cut line is reported";
    // The false result came from the cut and not from the end, and the part that was read can
    // still be fetched.
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.FieldCount(), 41u);
    std::string field;
    reader.GetField(41, field);
    EXPECT_EQ(field, std::string(95, 'a'));
    EXPECT_EQ(cut.console, std::vector<std::string>{"Line too long, 4095 max "});
    EXPECT_TRUE(reader.ReadLine());
    reader.GetField(1, field);
    EXPECT_EQ(field, "XY") << "nothing of the long line is lost";
    EXPECT_TRUE(reader.ReadLine());
    reader.GetField(1, field);
    EXPECT_EQ(field, "b");
    EXPECT_EQ(reader.LineCount(), 2u) << "the cut part is not a whole line";

    // Quotes do not count: the same text quoted field by field fits as well.
    std::string quoted;
    // The 40 quoted fields add two quotes each, so the line takes 4175 characters in the text
    // while 4095 count.
    for (int i = 0; i < 40; ++i) quoted += "\"" + std::string(99, 'a') + "\",";
    quoted += std::string(95, 'a');
    ScriptedUi quiet;
    EXPECT_EQ(Joined(ReadText(quoted + "\r\n", ',', &quiet).at(0)), longest);
    EXPECT_TRUE(quiet.console.empty());
}

TEST(TextLineReader, AQuoteNeverClosedEndsItsFieldAtTheEndOfTheFileAndIsNamed)
{
    struct Case {
        const char* what;
        std::string text;
        Lines lines;
        std::string console;  // "" = none
    };
    const Case cases[] = {
        {"on the third line", "a,b\r\nc,d\nx,\"open, \"\"still\r\nopen",
         {{"a", "b"}, {"c", "d"}, {"x", "open, \"still\r\nopen"}},
         "Line 3: the quote that opens a field is not closed; the field ends at the end of the file"},
        {"after quoted line ends", "\"1\r\n2\r3\n\"\r\n\"q", {{"1\r\n2\r3\n"}, {"q"}},
         "Line 5: the quote that opens a field is not closed; the field ends at the end of the file"},
        {"closed at the very end", "a\r\n\"b\"", {{"a"}, {"b"}}, ""},
        {"a quote inside a field is text", "a\"b\r\n", {{"a\"b"}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUi ui;
        EXPECT_EQ(ReadText(c.text, ',', &ui), c.lines);
        EXPECT_EQ(ui.console, c.console.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.console});
    }
}

TEST(TextLineReader, SkipsLinesAndCountsFromThere)
{
    ScriptedUi ui;
    const std::string text = "h1\r\nh2\r\na\r\nb\r\n";
    TTextLineReader reader(ui, BytesOf(text), ',');
    reader.SkipLines(2);
    // Skipped lines leave the count at 0, so the later count of 2 covers just a and b.
    EXPECT_EQ(reader.LineCount(), 0u);
    EXPECT_EQ(ReadAll(reader), (Lines{{"a"}, {"b"}}));
    EXPECT_EQ(reader.LineCount(), 2u);

    TTextLineReader past(ui, BytesOf(text), ',');
    past.SkipLines(10);
    EXPECT_TRUE(past.AtEnd());
    EXPECT_FALSE(past.ReadLine());
}

struct EncodingCase {
    const char* what;
    std::string text;
    TextEncoding encoding;
    std::string stored;  // Windows-1252
    uint64_t replaced;
};

TEST(TextLineReader, StoresTextAsWindows1252)
{
    // A byte-order mark decides the encoding: a malformed byte after it is replaced by ?, where
    // without the mark it would make the text Windows-1252. Replacements are counted by character
    // and not by byte, so three characters of 2, 3 and 4 bytes count as 3. The text with a zero
    // byte states its length of 5, since building it from the literal alone would stop at the
    // zero.
    const EncodingCase cases[] = {
        {"ASCII", "Zoe\r\n", TextEncoding::Utf8, "Zoe", 0},
        {"UTF-8 throughout", "Z\xC3\xA9" "e \xE2\x82\xAC" "5\r\n", TextEncoding::Utf8, "Z\xE9" "e \x80" "5", 0},
        {"UTF-8 with its byte-order mark", "\xEF\xBB\xBFZ\xC3\xA9" "e\r\n", TextEncoding::Utf8, "Z\xE9" "e", 0},
        {"a byte-order mark before malformed bytes", "\xEF\xBB\xBF" "a\xE9" "b\r\n", TextEncoding::Utf8, "a?b", 1},
        // One byte that is not UTF-8 makes the whole file Windows-1252: the two bytes of
        // the UTF-8 é then stay two characters.
        {"Windows-1252", "Z\xE9" "e \xC3\xA9\r\n", TextEncoding::Windows1252, "Z\xE9" "e \xC3\xA9", 0},
        {"Windows-1252 keeps its undefined positions", "\x81\x8D\x9D\r\n", TextEncoding::Windows1252, "\x81\x8D\x9D", 0},
        {"characters Windows-1252 lacks", "\xC4\x80 \xE6\x97\xA5 \xF0\x9F\x98\x80\r\n", TextEncoding::Utf8, "? ? ?", 3},
        {"a zero byte cannot be stored", std::string("a\0b\r\n", 5), TextEncoding::Utf8, "a?b", 1},
    };
    for (const auto& c : cases) {
        ScriptedUi ui;
        TTextLineReader reader(ui, BytesOf(c.text), ',');
        EXPECT_EQ(reader.Encoding(), c.encoding) << c.what;
        ASSERT_TRUE(reader.ReadLine()) << c.what;
        std::string field;
        reader.GetField(1, field);
        EXPECT_EQ(field, c.stored) << c.what;
        EXPECT_EQ(reader.ReplacedCharacters(), c.replaced) << c.what;
    }
}

TEST(TextLineReader, AReplacedCharacterIsNeverADelimiter)
{
    // With "?" as the delimiter, the "?" that stands for a character Windows-1252 lacks is
    // text, and a real "?" still separates.
    EXPECT_EQ(ReadText("a\xC4\x80" "b?c\r\n", '?'), (Lines{{"a?b", "c"}}));
}

TEST(TextLineReader, ReadsAFileAcrossItsBlocks)
{
    fixtures::TempDir dir;
    // The é straddles the reader's 64 KB blocks; the file is UTF-8 throughout.
    const std::string head(65535, 'a');
    std::string text = head + "\xC3\xA9,\"q\r\nq\"\r\nlast";
    const std::string path = dir.File("big.txt");
    fixtures::WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
    ScriptedUi ui;
    TTextLineReader reader(ui, path, 0, ',');
    ASSERT_TRUE(reader.IsOpen());
    EXPECT_EQ(reader.Encoding(), TextEncoding::Utf8);
    // The line is cut at the limit, so read on to the last line.
    Lines lines = ReadAll(reader);
    EXPECT_EQ(reader.BytesRead(), text.size()) << "the progress counts every block";
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), std::vector<std::string>{"last"});
    // 65535 is 16 times 4095 and 15 more, so 16 cut lines come first and the line before the last
    // starts with the remaining 15 letters and the é.
    EXPECT_EQ(lines[lines.size() - 2], (std::vector<std::string>{std::string(65535 % 4095, 'a') + "\xE9", "q\r\nq"}));

    // A byte far beyond the first block that is not UTF-8 makes the file Windows-1252.
    text += "\xE9";
    fixtures::WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
    TTextLineReader latin(ui, path, 0, ',');
    // No line has been read yet, so the encoding was already settled from the whole file when the
    // reader was built.
    EXPECT_EQ(latin.Encoding(), TextEncoding::Windows1252);
}

TEST(TextLineReader, AFileThatCannotBeOpenedServesNoLine)
{
    fixtures::TempDir dir;
    // A device that never ends and a directory are not text files either.
    for (const std::string& path : {std::string("/nonexistent/dir/file.txt"), std::string("/dev/zero"), dir.Path().string()}) {
        ScriptedUi ui;
        TTextLineReader reader(ui, path, 0, ',');
        EXPECT_FALSE(reader.IsOpen()) << path;
        EXPECT_TRUE(reader.AtEnd()) << path;
        EXPECT_FALSE(reader.ReadLine()) << path;
        std::string field;
        // With no fields, field 1 is the one just past the last, which reads as empty and
        // succeeds, as field 4 of a line of three does.
        EXPECT_TRUE(reader.GetField(1, field)) << "no line has no fields";
        EXPECT_EQ(field, "");
    }
}

TEST(TextLineReader, StartsAtTheOffsetGiven)
{
    fixtures::TempDir dir;
    const std::string path = dir.File("t.txt");
    const std::string text = "skip,me\r\nx,y\r\n";
    fixtures::WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
    ScriptedUi ui;
    // The first line takes 7 characters and 2 for its line end, so offset 9 is the x. BytesRead
    // counts from the start of the file and not from the offset, so it begins at 9 and ends at 14.
    TTextLineReader reader(ui, path, 9, ',');
    EXPECT_EQ(reader.BytesRead(), 9u);
    EXPECT_EQ(ReadAll(reader), (Lines{{"x", "y"}}));
    EXPECT_EQ(reader.BytesRead(), text.size());
}

TEST(Utf8Checker, JudgesTextCutIntoPiecesAsAWhole)
{
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"plain", true},
        {"Z\xC3\xA9" "e \xE2\x82\xAC \xF0\x9F\x98\x80", true},
        {"a\xE9" "b", false},                 // a Windows-1252 é
        {"\xC3", false},                      // unfinished at the end
        {"\xE2\x82", false},
        {"\xC0\xAF", false},                 // an overlong slash
        {"\xED\xA0\x80", false},            // a surrogate
        {"\xF4\x90\x80\x80", false},       // beyond U+10FFFF
    };
    for (const auto& c : cases) {
        const auto bytes = BytesOf(c.text);
        // The cut runs over each position with both ends included, so a piece may be empty or a
        // character may be divided; the checker has to carry an unfinished character from one Add
        // to the next.
        for (size_t cut = 0; cut <= bytes.size(); ++cut) {
            Utf8Checker checker;
            checker.Add(bytes.first(cut));
            checker.Add(bytes.subspan(cut));
            // The verdict is asked for after the second piece, since a character still unfinished
            // at that moment counts as malformed, as the two texts that stop early show.
            EXPECT_EQ(checker.Valid(), c.valid) << c.text << " cut at " << cut;
        }
    }
}

} // namespace
} // namespace tabulon
