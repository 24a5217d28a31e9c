// tabulon stocks, run as a program over a table of arguments.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/run_program.h"
#include "support/system_words.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

using fixtures::TempDir;

using fixtures::RunResult;

// Runs the program in directory dir.
RunResult Tabulon(const TempDir& dir, const std::vector<std::string>& args)
{
    // The temporary directory becomes the program's working directory, so bare names such as
    // given.dat, and the LBSPECS.DAT it looks for by itself, resolve there.
    return fixtures::RunProgram(TABULON_EXE, args, dir.Path().string());
}

const std::string kLocalFile =
    "C stocks of this directory\r\n"
    "E  1  2.625  1.000   3  10  0.125  0.000  0.125  0.000  0.500  0.188  0.000  0.000 Local 30\r\n"
    "D 12  8.500 11.000   1   1  0.000  0.500  0.000  0.250  0.000  0.000  1.500  2.000 Full\r\n";
// The é is the single byte E9 here, while the expected output holds the two bytes C3 A9. The space
// after it ends the hex escape, which would otherwise swallow the digits of 14.
const std::string kGivenFile =
    "D  3  4.000  1.333   2   7  0.125  0.000  0.188  0.000  0.833  0.156  0.000  0.000 Caf\xE9 14\r\n";

struct Case {
    const char* what;
    std::vector<std::string> args;
    // 0 when stocks were listed, even if a definition was skipped; 1 when the file gave none; 2
    // for arguments the command rejects.
    int status;
    std::string out;         // exact standard output
    std::string errContains; // empty: nothing on stderr but the toolkit's own notes
};

TEST(StocksCommand, ListsTheStocksOfTheRightFile)
{
    const Case cases[] = {
        {"LBSPECS.DAT of the current directory", {}, 0,
         "0  Local 30  2.625 x 1.000 in  3 x 10\n1  Full  8.500 x 11.000 in  1 x 1\n", ""},
        {"--stocks wins; names come out as UTF-8", {"--stocks", "given.dat"}, 0,
         "0  Caf\xC3\xA9 14  4.000 x 1.333 in  2 x 7\n", ""},
        {"a damaged definition is named and skipped", {"--stocks", "damaged.dat"}, 0,
         "0  Caf\xC3\xA9 14  4.000 x 1.333 in  2 x 7\n",
         "damaged.dat: the stock definition on line 1 was skipped: \"4.0.0\" is not a number."},
        {"a missing --stocks file", {"--stocks", "nowhere.dat"}, 1, "", "nowhere.dat missing (" + fixtures::SystemWords(ENOENT) + ")."},
        {"a file without a definition", {"--stocks", "notes.dat"}, 1, "",
         "notes.dat: no label stock definition."},
        {"--stocks without its file", {"--stocks"}, 2, "", "--stocks needs a file"},
        {"an unknown argument", {"--csv"}, 2, "", "unknown argument \"--csv\""},
    };
    // All cases share this directory, so LBSPECS.DAT is present in each. The nowhere.dat case
    // therefore also shows that a missing --stocks file does not fall back to the local one.
    TempDir dir;
    dir.Write("LBSPECS.DAT", kLocalFile);
    dir.Write("given.dat", kGivenFile);
    dir.Write("damaged.dat",
              "D  3  4.0.0  1.333   2   7  0.125  0.000  0.188  0.000  0.833  0.156  0.000  0.000 Bad\r\n" +
                  kGivenFile);
    dir.Write("notes.dat", "C nothing but notes\r\n\r\n");
    for (const auto& c : cases) {
        std::vector<std::string> args{"stocks"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const RunResult r = Tabulon(dir, args);
        EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.err;
        EXPECT_EQ(r.out, c.out) << c.what;
        if (!c.errContains.empty()) {
            EXPECT_THAT(r.err, ::testing::HasSubstr(c.errContains)) << c.what;
        } else {
            // Only the program's own messages, which start with "tabulon:", count as a failure
            // here.
            EXPECT_THAT(r.err, ::testing::Not(::testing::HasSubstr("tabulon:"))) << c.what;
        }
    }
}

TEST(StocksCommand, WithoutALocalFileTheShippedListIsUsed)
{
    TempDir dir;
    const RunResult r = Tabulon(dir, {"stocks"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, ::testing::StartsWith(
                           "0  Address 2-5/8 x 1 in, 30 per Letter sheet  2.625 x 1.000 in  3 x 10\n"));
    // One stock prints per line, so this asks for at least 41 stocks without fixing the list's
    // exact length.
    EXPECT_GE(std::count(r.out.begin(), r.out.end(), '\n'), 41);
}

TEST(StocksCommand, JsonHoldsEveryField)
{
    TempDir dir;
    dir.Write("LBSPECS.DAT", kLocalFile);
    const RunResult r = Tabulon(dir, {"stocks", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto list = nlohmann::ordered_json::parse(r.out);
    ASSERT_EQ(list.size(), 2u);
    // Each inner pair starts with a string, so the braces build an object, not an array. The
    // file's order differs from the keys': spare3 is the 0.500 two places after the counts, spare1
    // and spare2 the last two numbers.
    const nlohmann::ordered_json expected = {
        {"index", 1}, {"kind", "D"}, {"typeCode", 12}, {"width", 8.5}, {"height", 11.0},
        {"horzSpacing", 0.0}, {"vertSpacing", 0.25}, {"topMargin", 0.0}, {"leftMargin", 0.0},
        {"frameCurve", 0.0}, {"rows", 1.0}, {"columns", 1.0}, {"name", "Full"},
        {"spare1", 1.5}, {"spare2", 2.0}, {"spare3", 0.5},
    };
    // JSON numbers compare by value, so 1 and 1.0 match.
    EXPECT_EQ(list[1], expected);
    // ordered_json iterates in insertion order, so these lists compare the order in which the keys
    // were printed.
    std::vector<std::string> keys;
    for (const auto& [key, value] : list[1].items()) keys.push_back(key);
    std::vector<std::string> expectedKeys;
    for (const auto& [key, value] : expected.items()) expectedKeys.push_back(key);
    EXPECT_EQ(keys, expectedKeys);
    EXPECT_EQ(list[0]["kind"], "E");
    // Full has a left margin of zero, so the first stock supplies a nonzero one.
    EXPECT_EQ(list[0]["leftMargin"], 0.188);
}

} // namespace
} // namespace tabulon
