// The shipped address example prints: its records, read here from the record file's bytes,
// come out of the PDF row by row in label order, and its bar codes decode.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/database_test_files.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

const std::string kExample = std::string(TABULON_DATA_DIR) + "/examples/ADDRESS";

// Name, street and city of each record: three fields of 31 bytes after the 4-byte number.
std::vector<std::vector<std::string>> ExampleRecords()
{
    const auto bytes = testing_db::ReadBytes(kExample + ".LDB").value_or(testing_db::Bytes{});
    std::vector<std::vector<std::string>> records;
    for (size_t at = 0; at + 97 <= bytes.size(); at += 97) {
        std::vector<std::string> fields;
        for (size_t f = 0; f < 3; ++f) {
            const char* p = reinterpret_cast<const char*>(&bytes[at + 4 + 31 * f]);
            fields.emplace_back(p, strnlen(p, 31));
        }
        records.push_back(fields);
    }
    return records;
}

TEST(ShippedExample, PrintsItsAddressesInLabelOrder)
{
    const auto records = ExampleRecords();
    ASSERT_EQ(records.size(), 40u);
    fixtures::TempDir dir;
    const std::string pdf = dir.File("ADDRESS.pdf");
    const auto r = fixtures::RunProgram(TABULON_EXE, {"print", kExample + ".LOF", "-o", pdf, "--stocks",
                                                      std::string(TABULON_DATA_DIR) + "/LBSPECS.DAT"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(fixtures::ToolOutput("pdfinfo " + fixtures::ShellQuoted(pdf)).find("Pages:           2\n"), std::string::npos);

    // Three labels a row: the row's names on one line, then its streets, then its cities,
    // each line in column order.
    std::istringstream text(fixtures::ToolOutput("pdftotext -layout " + fixtures::ShellQuoted(pdf) + " -"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        if (line.find_first_not_of(" \f") != std::string::npos) lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 14u * 3) << "10 rows on page 1, 4 on page 2";
    for (size_t i = 0; i < records.size(); ++i) {
        const size_t row = i / 3;
        for (size_t f = 0; f < 3; ++f) {
            const std::string& line = lines[row * 3 + f];
            const size_t at = line.find(records[i][f]);
            ASSERT_NE(at, std::string::npos) << "record " << i << ": " << records[i][f] << "\n" << line;
            if (i % 3 > 0) {
                EXPECT_GT(at, line.find(records[i - 1][f])) << "record " << i;
            }
        }
    }
}

TEST(ShippedExample, ItsBarCodesDecode)
{
    fixtures::TempDir dir;
    const std::string png = dir.File("page.png");
    const auto r = fixtures::RunProgram(TABULON_EXE, {"render", kExample + ".LOF", "-o", png, "--dpi", "300"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string decoded = fixtures::ToolOutput("zbarimg -q --raw -Sdisable -Scode39.enable " +
                                     fixtures::ShellQuoted(png) + " 2>/dev/null");
    // zbar reports a symbol once however often the page shows it, with the check character
    // it does not know to drop: the values of T A B U L O N are 29 10 11 30 21 24 23, their
    // sum 148 is 19 mod 43, and character 19 of the Code 39 table is J.
    EXPECT_EQ(decoded, "TABULONJ\n");
}

} // namespace
} // namespace tabulon
