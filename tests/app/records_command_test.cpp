// tabulon records: the field layout and records of a layout's sibling files as JSON, over a
// table of fixtures built here; no case may change or create a file.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "support/database_test_files.h"
#include "support/run_program.h"

namespace tabulon {
namespace {

using namespace testing_db;
using Json = nlohmann::json;

using fixtures::RunResult;

// Runs the program with cwd as its working directory, so the cases can pass bare names such as
// addr.lof and expect the same relative paths back in the error messages.
RunResult RunTabulon(const TempDir& cwd, std::vector<std::string> args)
{
    args.insert(args.begin(), "records");
    return fixtures::RunProgram(TABULON_EXE, args, cwd.Path().string());
}

// 54 a record; City as an import would store it
const std::vector<FieldSpec> kFields = {{13, "Name"}, {31, "City", 2, 3, 7}, {6, "Zip"}};

// Two records with Windows-1252 texts: e9 is é, 80 the euro sign.
void WriteAddressFiles(const TempDir& dir, const std::string& lbg, const std::string& ldb)
{
    // The stored counts agree with each other (9 x 54 = 486) but not with the record file, which
    // holds 2 records in 108 bytes. kAddressJson expects 2 and 108, so output that merely repeats
    // the stored counts fails.
    WriteBytes(dir / lbg, LbgBytes({.fields = kFields, .recordCount = 9, .fileBytes = 486}));
    // The literal is split because a hex escape takes in the hex digits that follow it: unsplit,
    // \xE9 would swallow the a of "al". The same goes for \x80 before the 5 below.
    Bytes records = RecordBytes(kFields, 17, {"Ann", "Montr\xE9" "al", "H2X"});
    // The sort tests use 99999999 to mark deleted rows; here the record is still expected in the
    // output.
    const Bytes second = RecordBytes(kFields, 99999999, {"Bob", "\x80" "5 Town", "123456"});
    records.insert(records.end(), second.begin(), second.end());
    WriteBytes(dir / ldb, records);
}

// City alone carries non-zero attributes, and its 2, 3 and 7 all differ, so a mix-up of decimals,
// cellType and format would show.
const char* kAddressJson = R"({
  "layout": {"layoutSize": 604, "fileBytes": 108, "recordLength": 54, "recordCount": 2,
             "fieldCount": 3, "fields": [
    {"length": 13, "decimals": 0, "cellType": 0, "format": 0, "name": "Name"},
    {"length": 31, "decimals": 2, "cellType": 3, "format": 7, "name": "City"},
    {"length": 6, "decimals": 0, "cellType": 0, "format": 0, "name": "Zip"}]},
  "records": [
    {"number": 17, "fields": ["Ann", "Montréal", "H2X"]},
    {"number": 99999999, "fields": ["Bob", "€5 Town", "123456"]}]
})";

const char* kFreshJson = R"({
  "layout": {"layoutSize": 604, "fileBytes": 0, "recordLength": 0, "recordCount": 0,
             "fieldCount": 0, "fields": []},
  "records": []
})";

struct Case {
    const char* what;
    std::function<void(const TempDir&)> setup;
    std::vector<std::string> args;
    // 0 for success, 1 when a file is missing or rejected, 2 when the arguments are wrong.
    int status;
    const char* json;      // expected standard output, or nullptr
    std::string errorHas;  // expected in standard error
};

TEST(RecordsCommand, PrintsTheSiblingFilesAndChangesNothing)
{
    const Case cases[] = {
        {"lower-case siblings before upper-case decoys, texts decoded from Windows-1252",
         [](const TempDir& d) {
             // An empty layout file is enough: it has to exist, as the "no layout file" case
             // shows, but the command succeeds without any content in it.
             WriteBytes(d / "addr.lof", {});
             WriteAddressFiles(d, "addr.lbg", "addr.ldb");
             // Picking either decoy would show: a size word of 1 is not the 604 of a good layout,
             // and 7 bytes are no whole 54-byte record.
             WriteBytes(d / "ADDR.LBG", LbgBytes({.layoutSize = 1}));
             WriteBytes(d / "ADDR.LDB", Bytes(7, 'x'));
         },
         {"addr.lof"}, 0, kAddressJson, ""},
        {"upper-case siblings before a lower-case decoy",
         [](const TempDir& d) {
             WriteBytes(d / "ADDR.LOF", {});
             WriteAddressFiles(d, "ADDR.LBG", "ADDR.LDB");
             // The lower-case name wins in the case above but is the wrong pick here: which
             // spelling comes first depends on the layout's own name.
             WriteBytes(d / "addr.lbg", LbgBytes({.layoutSize = 1}));
         },
         {"ADDR.LOF"}, 0, kAddressJson, ""},
        {"siblings differing only in case",
         [](const TempDir& d) {
             WriteBytes(d / "addr.lof", {});
             // Neither name is all lower or all upper case, so trying just those two spellings
             // would find nothing.
             WriteAddressFiles(d, "Addr.LBG", "ADDR.ldb");
         },
         {"addr.lof"}, 0, kAddressJson, ""},
        {"no field layout and no record file",
         [](const TempDir& d) { WriteBytes(d / "addr.lof", {}); },
         {"addr.lof"}, 0, kFreshJson, ""},
        {"field layout without record file",
         [](const TempDir& d) {
             WriteBytes(d / "addr.lof", {});
             // A 5-byte field and the 4-byte number make a record of 9, and 3 x 9 = 27. With no
             // record file the output must still report 0 records and 0 bytes.
             WriteBytes(d / "addr.lbg",
                        LbgBytes({.fields = {{5, "Id"}}, .recordCount = 3, .fileBytes = 27}));
         },
         {"addr.lof"}, 0,
         R"({"layout": {"layoutSize": 604, "fileBytes": 0, "recordLength": 9, "recordCount": 0,
             "fieldCount": 1,
             "fields": [{"length": 5, "decimals": 0, "cellType": 0, "format": 0, "name": "Id"}]},
            "records": []})",
         ""},
        {"record file of no whole number of records: the stored counts stand",
         [](const TempDir& d) {
             const std::vector<FieldSpec> id = {{5, "Id"}};
             WriteBytes(d / "addr.lof", {});
             WriteBytes(d / "addr.lbg", LbgBytes({.fields = id, .recordCount = 1, .fileBytes = 9}));
             Bytes records = RecordBytes(id, 4, {"A1"});
             // 9 + 1 = 10 bytes do not divide by 9, so the file size gives no count. The expected
             // 1 record and 9 bytes are the stored values, and the extra byte is left out.
             records.push_back('x');
             WriteBytes(d / "addr.ldb", records);
         },
         {"addr.lof"}, 0,
         R"({"layout": {"layoutSize": 604, "fileBytes": 9, "recordLength": 9, "recordCount": 1,
             "fieldCount": 1,
             "fields": [{"length": 5, "decimals": 0, "cellType": 0, "format": 0, "name": "Id"}]},
            "records": [{"number": 4, "fields": ["A1"]}]})",
         ""},
        {"wrong size word",
         [](const TempDir& d) {
             WriteBytes(d / "addr.lof", {});
             WriteBytes(d / "addr.lbg", LbgBytes({.fields = kFields, .layoutSize = 600}));
         },
         {"addr.lof"}, 1, nullptr, "addr.lbg  DB global record size incorrent.\n"},
        {"damaged field layout",
         [](const TempDir& d) {
             WriteBytes(d / "addr.lof", {});
             // The fields and the number add up to 54 bytes, not 1600. The record file below is
             // exactly one record of 1600, so its size gives no separate reason for the error.
             WriteBytes(d / "addr.lbg", LbgBytes({.fields = kFields, .recordLength = 1600}));
             WriteBytes(d / "addr.ldb", Bytes(1600, 'r'));
         },
         {"addr.lof"}, 1, nullptr, "addr.lbg: the database field layout is damaged.\n"},
        {"layout in a directory",
         [](const TempDir& d) {
             fs::create_directory(d.Path() / "labels");
             WriteBytes(d / "labels/addr.lof", {});
             WriteBytes(d / "labels/addr.lbg", LbgBytes({.layoutSize = 0}));
         },
         {"labels/addr.lof"}, 1, nullptr, "labels/addr.lbg  DB global record size incorrent."},
        {"no layout file", [](const TempDir&) {}, {"addr.lof"}, 1, nullptr, "addr.lof"},
        {"no argument", [](const TempDir&) {}, {}, 2, nullptr, "usage"},
        {"two layouts", [](const TempDir&) {}, {"a.lof", "b.lof"}, 2, nullptr, "usage"},
        {"an option", [](const TempDir&) {}, {"--json"}, 2, nullptr, "usage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        c.setup(dir);
        const auto before = dir.Snapshot();

        const RunResult r = RunTabulon(dir, c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        if (c.json) {
            // With exceptions off, output that is not JSON becomes a discarded value and fails the
            // comparison instead of throwing out of the loop. Objects compare equal whatever their
            // key order, so order needs the separate test below.
            EXPECT_EQ(Json::parse(r.out, nullptr, false), Json::parse(c.json)) << r.out;
        } else {
            EXPECT_EQ(r.out, "");
        }
        EXPECT_NE(r.err.find(c.errorHas), std::string::npos) << r.err;
        EXPECT_EQ(dir.Snapshot(), before);
    }
}

TEST(RecordsCommand, KeysComeInTheDocumentedOrder)
{
    TempDir dir;
    WriteBytes(dir / "addr.lof", {});
    WriteAddressFiles(dir, "addr.lbg", "addr.ldb");
    const RunResult r = RunTabulon(dir, {"addr.lof"});
    // ordered_json keeps the keys as they were read; plain json would sort them and hide a wrong
    // order.
    const auto ordered = nlohmann::ordered_json::parse(r.out);
    std::vector<std::string> layoutKeys, fieldKeys, recordKeys;
    for (const auto& [k, v] : ordered["layout"].items()) layoutKeys.push_back(k);
    for (const auto& [k, v] : ordered["layout"]["fields"][0].items()) fieldKeys.push_back(k);
    for (const auto& [k, v] : ordered["records"][0].items()) recordKeys.push_back(k);
    EXPECT_EQ(ordered.begin().key(), "layout");
    EXPECT_EQ(layoutKeys, (std::vector<std::string>{"layoutSize", "fileBytes", "recordLength",
                                                    "recordCount", "fieldCount", "fields"}));
    EXPECT_EQ(fieldKeys,
              (std::vector<std::string>{"length", "decimals", "cellType", "format", "name"}));
    EXPECT_EQ(recordKeys, (std::vector<std::string>{"number", "fields"}));
}

} // namespace
} // namespace tabulon
