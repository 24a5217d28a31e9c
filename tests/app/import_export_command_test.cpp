// tabulon import and tabulon export over the real executable: a CSV file with quotes becomes
// a database whose records and export show the same texts, and an export imported again gives
// the same records.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/run_program.h"
#include "support/system_words.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

using namespace fixtures;
using Json = nlohmann::json;

// Each call is a run of its own, so a later command sees an earlier one's work only through the
// files it left in the test's directory.
RunResult Tabulon(const std::vector<std::string>& args) { return RunProgram(TABULON_EXE, args); }

// The bytes go out as they stand, so a test settles the line ends and the encoding itself with
// escapes such as \r\n and \xE6.
void WriteText(const std::string& path, const std::string& text)
{
    WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// Nothing is decoded, so an export's Windows-1252 bytes can be compared with escapes such as \xEB.
std::string ReadText(const std::string& path)
{
    const auto bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// The records' field texts as the records command shows them.
std::vector<std::vector<std::string>> RecordTexts(const std::string& layout)
{
    // EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns one. If the command fails and prints no JSON, the parse below throws
    // and ends the test.
    const RunResult r = Tabulon({"records", layout});
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<std::vector<std::string>> rows;
    const Json json = Json::parse(r.out);
    // The fields array converts to a vector of strings, which throws if an element is not a
    // string.
    for (const auto& record : json["records"]) rows.push_back(record["fields"]);
    return rows;
}

// UTF-8 text with quotes, a quoted comma, a doubled quote and a line break inside quotes.
const char* kCsv =
    "Name,Street,City\r\n"
    "\"Smith, Jr.\",12 Elm St,Boston\r\n"
    "Zo\xC3\xAB,\"The \"\"Old\"\" Mill\",Montr\xC3\xA9" "al\n"
    "\"Two\r\nLines\",,NY";

// What kCsv must turn into. The header line is a record too, as no --header is given; two commas
// in a row give an empty text, and the last record needs no line end after it. The literal is
// split before "al" because \xA9a would be read as one longer hex escape.
const std::vector<std::vector<std::string>> kRows = {
    {"Name", "Street", "City"},
    {"Smith, Jr.", "12 Elm St", "Boston"},
    {"Zo\xC3\xAB", "The \"Old\" Mill", "Montr\xC3\xA9" "al"},
    {"Two\r\nLines", "", "NY"},
};

TEST(ImportExportCommands, ACsvFileBecomesADatabaseThatExportsTheSameTexts)
{
    TempDir dir;
    const std::string csv = dir.File("addr.csv");
    WriteText(csv, kCsv);
    const RunResult r = Tabulon({"import", csv, "--delimiter", "comma"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Record Size: 4 + "Smith, Jr." + 1 + "The "Old" Mill" + 1 + "Montréal" (8 stored bytes) + 1
    EXPECT_EQ(r.out, "Columns = 3\nRows    = 4\nRecord Size  = 39\n"
                     "Data Form header " + dir.File("addr.lbg") + "\n"
                     "Label object     " + dir.File("addr.lof") + "\n"
                     "Label database   " + dir.File("addr.ldb") + "\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(RecordTexts(dir.File("addr.lof")), kRows);

    const std::string txt = dir.File("out.txt");
    const RunResult e = Tabulon({"export", dir.File("addr.lof"), "-o", txt});
    ASSERT_EQ(e.status, 0) << e.err;
    // The stored bytes, Windows-1252: ë is EB and é is E9.
    EXPECT_EQ(ReadText(txt), "Name\tStreet\tCity\r\n"
                             "Smith, Jr.\t12 Elm St\tBoston\r\n"
                             "Zo\xEB\t\"The \"\"Old\"\" Mill\"\tMontr\xE9" "al\r\n"
                             "\"Two\r\nLines\"\t\tNY\r\n");

    // The export imported again with the Tab delimiter gives the same records.
    const std::string again = dir.File("again.txt");
    // The import names its files after the data file, so this copy gives again.lof and leaves the
    // addr files alone.
    std::filesystem::copy_file(txt, again);
    const RunResult back = Tabulon({"import", again});
    ASSERT_EQ(back.status, 0) << back.err;
    // EB followed by a Tab is not valid UTF-8, so equal rows also show that the import reads
    // Windows-1252 text.
    EXPECT_EQ(RecordTexts(dir.File("again.lof")), kRows);
}

TEST(ImportExportCommands, SkipsRowsAndTakesACustomDelimiter)
{
    TempDir dir;
    const std::string data = dir.File("DATA.TXT");
    WriteText(data, "header|line\r\na|b\r\nc|d\r\n");
    // The delimiter can be the character itself as well as a word such as comma. The skip drops
    // "header|line", which leaves two records.
    const RunResult r = Tabulon({"import", data, "--delimiter", "|", "--skip", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    // A data file named in capitals gets companions in capitals, which matters where file names
    // are case-sensitive.
    EXPECT_TRUE(std::filesystem::exists(dir.File("DATA.LDB")));
    EXPECT_EQ(RecordTexts(dir.File("DATA.LOF")), (std::vector<std::vector<std::string>>{{"a", "b"}, {"c", "d"}}));
}

TEST(ImportExportCommands, ConsoleLinesGoToStandardError)
{
    TempDir dir;
    const std::string data = dir.File("kanji.txt");
    // Two characters of three UTF-8 bytes each, neither of them in Windows-1252. The message must
    // count 2 characters, not 6 bytes.
    WriteText(data, "\xE6\x97\xA5\xE6\x9C\xAC\tok\r\n");
    const RunResult r = Tabulon({"import", data});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "tabulon: 2 characters could not be stored and were replaced by ?\n");
    // "Columns = 2" and its line end are 12 characters, so the summary opens standard output with
    // no notice before it.
    EXPECT_EQ(r.out.substr(0, 12), "Columns = 2\n");
}

TEST(ImportExportCommands, ImportsSpreadsheetsOfEveryFormatTheProgramReads)
{
    // The fixtures' second row, as their source cells.fods holds it: a text with a comma, a
    // currency with 2 decimals, a percent with 1, a date of 3 March 1994.
    struct Case {
        // The file's name in the fixtures directory; importedAs is the name its copy gets, and
        // layout the name the import must derive from that copy, capitals included.
        const char* fixture;
        const char* importedAs;
        const char* layout;
    };
    const Case cases[] = {
        {"cells.xlsx", "cells.xlsx", "cells.lof"},
        {"cells.xls", "cells.xls", "cells.lof"},
        {"cells5.xls", "CELLS5.XLS", "CELLS5.LOF"},  // Excel 5, named in capitals
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.importedAs);
        TempDir dir;
        const std::string path = dir.File(c.importedAs);
        std::filesystem::copy_file(std::string(TABULON_FIXTURES_DIR) + "/datafile/" + c.fixture, path);
        const RunResult r = Tabulon({"import", path});
        ASSERT_EQ(r.status, 0) << r.err;
        // 13 characters for the first line with its line end and 11 for the second. The comparison
        // stops right after the 4, so the exact number of rows is left to the size check below.
        EXPECT_EQ(r.out.substr(0, 24), "Columns = 13\nRows    = 4");
        EXPECT_EQ(r.err, "tabulon: 1 characters could not be stored and were replaced by ?\n");
        const auto rows = RecordTexts(dir.File(c.layout));
        ASSERT_EQ(rows.size(), 4u);
        // Only the first six of the 13 columns are compared. They arrive as the formatted texts a
        // cell shows, such as 12.5%, not as bare numbers. The ASSERT on the size must come first,
        // as rows[1] has to exist.
        EXPECT_EQ(std::vector<std::string>(rows[1].begin(), rows[1].begin() + 6),
                  (std::vector<std::string>{"Smith, Jr.", "$1234.50", "12.5%", "1.23E+04", "3.142", "3/3/1994"}));
    }
}

TEST(ImportExportCommands, RefusalsAndUsageErrors)
{
    TempDir dir;
    const std::string empty = dir.File("empty.csv");
    WriteText(empty, "");
    // One letter is no workbook, so the refusal of --skip expected below has only the name's .xls
    // to go by.
    const std::string sheet = dir.File("sheet.xls");
    WriteText(sheet, "x");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string errorHas;
    };
    // Status 2 stands for a wrong command line and 1 for a file that cannot be used. The empty
    // file alone gives 1, but with a bad option it gives 2, so the options are judged before the
    // file's contents. 101 is the first value past the allowed range.
    const Case cases[] = {
        {{"import"}, 2, "usage: tabulon import DATAFILE"},
        {{"import", empty, "--skip", "101"}, 2, "--skip takes a whole number from 0 to 100"},
        {{"import", empty, "--skip"}, 2, "--skip needs a value"},
        {{"import", empty, "--delimiter", "ab"}, 2, "--delimiter takes"},
        {{"import", empty, "--bogus"}, 2, "unknown argument"},
        {{"import", sheet, "--skip", "1"}, 2, "for delimited text files only"},
        {{"import", empty}, 1, "tabulon: File Error: " + empty},
        {{"import", dir.File("missing.csv")}, 1, "missing.csv: the file cannot be opened (" + SystemWords(ENOENT) + ")."},
        {{"export", dir.File("none.lof"), "-o", dir.File("o.txt")}, 1, "none.lof: the file cannot be opened (" + SystemWords(ENOENT) + ")."},
        {{"export", empty}, 2, "usage: tabulon export LAYOUT.LOF -o OUT.txt"},
    };
    for (const auto& c : cases) {
        const RunResult r = Tabulon(c.args);
        // EXPECT lets the remaining rows run after a failure. Each row needs at least one
        // argument, since args.back() labels the message.
        EXPECT_EQ(r.status, c.status) << c.args.back() << "\n" << r.err;
        EXPECT_NE(r.err.find(c.errorHas), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "") << c.args.back();
    }
}

TEST(ImportExportCommands, NamesTooLongForTheDatabaseAreRefused)
{
    TempDir dir;
    // The length is built up from directories of 60 letters because Linux file systems commonly
    // limit a single name to 255 bytes. Each step adds 61 bytes, so a path that starts below 180
    // ends between 180 and 240.
    std::string deep = dir.Path();
    while (deep.size() < 180) deep += "/" + std::string(60, 'd');
    std::filesystem::create_directories(deep);
    // With a directory of 203 bytes, for example, the name gets 256 - 203 - 1 = 52 letters: 203 +
    // 1 + 52 + 4 = 260. As the directory never passes 240 bytes, at least 15 letters are left.
    const std::string csv = deep + "/" + std::string(256 - deep.size() - 1, 'a') + ".csv";  // names of 260 bytes
    WriteText(csv, "a,b\r\n");
    const std::string message = ": the name is too long for the database files beside it (255 characters at most).";
    const RunResult r = Tabulon({"import", csv, "--delimiter", ","});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "tabulon: Database Import Error: " + csv + message + "\n");
    EXPECT_EQ(r.out, "");
    // The one entry is the CSV file itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(deep), {}), 1) << "nothing written";

    const std::string layout = csv.substr(0, csv.size() - 4);  // no extension: 4 bytes more
    // The file exists, though empty, so the error cannot be about a missing layout. Its own path
    // has 256 bytes.
    WriteText(layout, "");
    const RunResult e = Tabulon({"export", layout, "-o", dir.File("out.txt")});
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.err, "tabulon: " + layout + message + "\n");
}

TEST(ImportExportCommands, ExportNeverWritesOverTheDatabase)
{
    TempDir dir;
    const std::string csv = dir.File("addr.csv");
    WriteText(csv, "a,b\r\n");
    ASSERT_EQ(Tabulon({"import", csv, "--delimiter", ","}).status, 0);
    // Taken before the export, because opening a file for output usually empties it: equal bytes
    // afterwards show that the refusal came first.
    const auto records = ReadBytes(dir.File("addr.ldb"));
    const RunResult r = Tabulon({"export", dir.File("addr.lof"), "-o", dir.File("addr.ldb")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("one of the database's own files"), std::string::npos) << r.err;
    EXPECT_EQ(ReadBytes(dir.File("addr.ldb")), records);
}

} // namespace
} // namespace tabulon

namespace tabulon {
namespace {

// A designed layout beside the data file is the user's work: the import writes over it only
// when told to.
TEST(ImportExportCommands, AnExistingLayoutOrDatabaseIsReplacedOnlyWithReplace)
{
    TempDir dir;
    const std::string data = dir.File("test.txt");
    WriteText(data, "Ada\tBern\r\n");
    // These eight bytes are no real layout; they only have to come through the refused import
    // unchanged.
    WriteText(dir.File("test.lof"), "designed");
    const RunResult refused = Tabulon({"import", data});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "tabulon: " + dir.File("test.lof") +
                               " exists already: nothing was imported (import --replace writes over it)\n");
    EXPECT_EQ(ReadBytes(dir.File("test.lof")), (std::vector<uint8_t>{'d', 'e', 's', 'i', 'g', 'n', 'e', 'd'}));
    // One existing file of the three is enough to refuse the whole import, and it is refused
    // before either of the others is made.
    EXPECT_FALSE(std::filesystem::exists(dir.File("test.ldb")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("test.lbg")));

    const RunResult replaced = Tabulon({"import", data, "--replace"});
    ASSERT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_EQ(RecordTexts(dir.File("test.lof")), (std::vector<std::vector<std::string>>{{"Ada", "Bern"}}));
    // Now all three are there: a second import names them all.
    const RunResult again = Tabulon({"import", data});
    EXPECT_EQ(again.status, 1);
    // The message lists the files in the order database, header, layout and says "exist", where
    // the single file above had "exists".
    EXPECT_NE(again.err.find(dir.File("test.ldb") + ", " + dir.File("test.lbg") + " and " + dir.File("test.lof") + " exist already"),
              std::string::npos)
        << again.err;
}

// The field names a file gives, and the delimiter its first lines show.
TEST(ImportExportCommands, HeaderNamesAndTheGuessedDelimiter)
{
    struct Names {
        std::vector<std::string> names;
        std::vector<std::vector<std::string>> rows;
    };
    // Reads the field names from the layout part of the same JSON that holds the records, so one
    // run of the command gives both.
    const auto NamesOf = [](const std::string& layout) {
        const RunResult r = Tabulon({"records", layout});
        EXPECT_EQ(r.status, 0) << r.err;
        Names out;
        const Json json = Json::parse(r.out);
        for (const auto& f : json["layout"]["fields"]) out.names.push_back(f["name"]);
        for (const auto& record : json["records"]) out.rows.push_back(record["fields"]);
        return out;
    };
    // A repeated name gets its position as a number, without regard to case but keeping its own
    // spelling: Name, Name, name become Name, Name 2, name 3. Without --header the fields are
    // called Field 1, Field 2 and so on. Empty rows mean that only the number of records is
    // checked.
    const struct {
        const char* name;
        const char* text;     // nullptr: the fixture of that name
        std::vector<std::string> args;
        std::vector<std::string> names;
        std::vector<std::vector<std::string>> rows;
    } cases[] = {
        {"semi.csv", "Name;City\nAnn;Boston\n", {"--delimiter", "auto", "--header"}, {"Name", "City"}, {{"Ann", "Boston"}}},
        {"comma.txt", "a,b\n1,2\n", {"--delimiter", "auto"}, {"Field 1", "Field 2"}, {{"a", "b"}, {"1", "2"}}},
        // without --delimiter the default stays Tab, whatever the file shows
        {"plain.csv", "a,b\tc\n", {}, {"Field 1", "Field 2"}, {{"a,b", "c"}}},
        {"skip.txt", "title\nName\tName\tname\nx\ty\tz\n", {"--skip", "1", "--header"}, {"Name", "Name 2", "name 3"}, {{"x", "y", "z"}}},
        {"people.ods", nullptr, {"--header"}, {"Name", "City", "Code"}, {{"Ann Smith", "Boston", "1001"}, {"Bo M\xC3\xBCller", "Z\xC3\xBCrich", "1002"}}},
        {"people.ods", nullptr, {}, {"Field 1", "Field 2", "Field 3"}, {}},
    };
    for (const auto& c : cases) {
        // A new directory for each case: people.ods comes twice, and the second import would be
        // refused because of the layout the first one left.
        TempDir dir;
        const std::string path = dir.File(c.name);
        if (c.text) WriteText(path, c.text);
        else std::filesystem::copy_file(std::string(TABULON_FIXTURES_DIR) + "/datafile/" + c.name, path);
        std::vector<std::string> args = {"import", path};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const RunResult r = Tabulon(args);
        ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
        // Cuts at the last dot, so semi.csv gives semi.lof; each case's name must have an
        // extension.
        const std::string layout = path.substr(0, path.rfind('.')) + ".lof";
        const Names got = NamesOf(layout);
        EXPECT_EQ(got.names, c.names) << c.name;
        // For people.ods without --header the 3 records are the header row and the two people.
        if (!c.rows.empty()) EXPECT_EQ(got.rows, c.rows) << c.name;
        else EXPECT_EQ(got.rows.size(), 3u) << c.name << ": the header row is a record without --header";
    }
}

// A database file names its fields itself, with or without --header.
TEST(ImportExportCommands, ADatabaseGivesItsOwnFieldNames)
{
    TempDir dir;
    const std::string path = dir.File("cells.dbf");
    std::filesystem::copy_file(std::string(TABULON_FIXTURES_DIR) + "/datafile/cells.dbf", path);
    const RunResult r = Tabulon({"import", path});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json json = Json::parse(Tabulon({"records", dir.File("cells.lof")}).out);
    // Indexes count from 0, so these are the first and the thirteenth field.
    EXPECT_EQ(json["layout"]["fields"][0]["name"], "NAME");
    EXPECT_EQ(json["layout"]["fields"][12]["name"], "NOTE");
    // The workbooks made from the same cells give 4 records with their header row. Here the names
    // are no record, and the row that Windows-1252 cannot hold is not in the .dbf, which leaves 2.
    EXPECT_EQ(json["records"].size(), 2u) << "every record is a record";
}

} // namespace
} // namespace tabulon
