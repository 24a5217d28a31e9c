// The names a header row gives the fields, and the delimiter guessed from a file's first
// lines: tables of cases, each expectation worked out by hand from the rules.
#include "core/database/header_field_names.h"
#include "core/database/delimiter_guess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabulon {
namespace {

TEST(HeaderFieldNames, FitsUniqueAndNeverEmpty)
{
    const struct {
        std::vector<std::string> texts;
        size_t fields;
        std::vector<std::string> names;
    } cases[] = {
        {{"Name", "City"}, 2, {"Name", "City"}},
        {{" Name ", "\tCity"}, 2, {"Name", "City"}},
        // 16 characters kept, then a trailing blank of the cut dropped
        {{"A very long column name"}, 1, {"A very long colu"}},
        {{"Customer number one"}, 1, {"Customer number"}},
        {{"", "  "}, 2, {"Field 1", "Field 2"}},
        {{"Name"}, 3, {"Name", "Field 2", "Field 3"}},
        {{"Name", "name", "NAME"}, 3, {"Name", "name 2", "NAME 3"}},
        // the suffix still fits 16 characters
        {{"Sixteen chars ab", "Sixteen chars ab"}, 2, {"Sixteen chars ab", "Sixteen chars 2"}},
        // a column named like the name another's empty cell gets
        {{"Field 2", ""}, 2, {"Field 2", "Field 2 2"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HeaderFieldNames(c.texts, c.fields), c.names) << c.texts.size() << " " << c.fields;
    }
}

std::span<const uint8_t> Bytes(const std::string& s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

TEST(GuessDelimiter, TakesWhatSplitsTheFirstLinesAlike)
{
    const struct {
        std::string text;
        bool csv;
        char delimiter;
    } cases[] = {
        {"a,b,c\r\n1,2,3\r\n", false, ','},
        {"a;b;c\n1;2;3\n", false, ';'},
        {"a\tb\n1\t2\n", false, '\t'},
        {"a|b\n1|2\n", false, '|'},
        {"a b\n1 2\n", false, ' '},
        // a comma inside quotes does not split
        {"\"Smith, Jr.\";Boston\n\"Doe, J.\";NY\n", false, ';'},
        // Tab splits evenly where the comma does not
        {"Smith, Jr.\tBoston\nDoe\tNY\n", false, '\t'},
        // .csv: commas whenever they split every line, even when Tabs do too
        {"a,b\tc\n1,2\t3\n", true, ','},
        {"a,b\tc\n1,2\t3\n", false, '\t'},
        // nothing splits: Tab, and a .csv's comma
        {"one\ntwo\n", false, '\t'},
        {"one\ntwo\n", true, ','},
        {"", false, '\t'},
        // blanks between words do not make fields
        {"John Smith\nJane Q Doe\n", false, '\t'},
        // a single line without its end is looked at
        {"a;b;c", false, ';'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(char(GuessDelimiter(Bytes(c.text), c.csv)), c.delimiter) << c.text << (c.csv ? " (.csv)" : "");
    }
}

TEST(GuessDelimiter, KnowsACsvName)
{
    EXPECT_TRUE(HasCsvExtension("/tmp/a.csv"));
    EXPECT_TRUE(HasCsvExtension("A.CSV"));
    EXPECT_FALSE(HasCsvExtension("a.txt"));
    EXPECT_FALSE(HasCsvExtension("csv"));
}

} // namespace
} // namespace tabulon
