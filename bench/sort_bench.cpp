// Sorting and locating over an address list of 100,000 records of 7 fields, the size a
// user's mailing list reaches. The sort is on two keys (last name, then first name), once
// with the engine's default memory budget and once with the database sort's own; the locate
// reports the bytes it reads per second.
//
// With TABULON_SORT_BENCH_TSV set to a path, the records are also written there as
// tab-separated text, one line each, so bench/compare_sort.sh can time GNU sort on the
// very same data.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/commands/locate_records.h"
#include "core/database/sort_database_run.h"
#include "core/ui/scripted_ui.h"

namespace {

using namespace tabulon;
namespace fs = std::filesystem;

constexpr int kRecords = 100000;
constexpr int kFields = 7;
using Row = std::array<std::string, kFields>;

// The fixed seed gives the same rows on every run of a build, so timings from different runs
// compare.
std::vector<Row> AddressRows()
{
    static const char* const first[] = {"James", "Mary", "Robert", "Patricia", "John", "Jennifer",
                                        "Michael", "Linda", "David", "Elizabeth", "William",
                                        "Barbara", "Richard", "Susan", "Joseph", "Jessica",
                                        "Thomas", "Sarah", "Chris", "Karen", "Daniel", "Nancy"};
    static const char* const last[] = {"Smith", "Johnson", "Williams", "Brown", "Jones", "Garcia",
                                       "Miller", "Davis", "Rodriguez", "Martinez", "Hernandez",
                                       "Lopez", "Gonzalez", "Wilson", "Anderson", "Thomas",
                                       "Taylor", "Moore", "Jackson", "Martin", "Lee", "Perez",
                                       "Thompson", "White", "Harris", "Sanchez", "Clark"};
    static const char* const street[] = {"Maple Avenue", "Oak Street", "Washington Blvd",
                                         "Lake Shore Drive", "Main Street", "Elm Court",
                                         "Highland Road", "Cedar Lane", "Park Place"};
    static const char* const city[] = {"Springfield", "Riverside", "Franklin", "Greenville",
                                       "Bristol", "Clinton", "Fairview", "Salem", "Madison",
                                       "Georgetown", "Arlington", "Ashland", "Dover", "Oxford"};
    static const char* const state[] = {"AL", "CA", "CO", "FL", "GA", "IL", "MA", "NY", "OH",
                                        "OR", "PA", "TX", "VA", "WA"};
    static const char* const mail[] = {"example.com", "mail.example.org", "post.example.net"};
    std::mt19937 random(2024);
    // The list comes in by reference to its array, so sizeof still gives the element count; a
    // pointer would lose it. With the three mail hosts the index runs from 0 to 2.
    const auto pick = [&](const auto& list) {
        return std::string(list[random() % (sizeof list / sizeof list[0])]);
    };
    std::vector<Row> rows(kRecords);
    for (Row& r : rows) {
        r[0] = pick(first);
        r[1] = pick(last);
        r[2] = std::to_string(1 + random() % 9999) + " " + pick(street) + " Suite " +
               std::to_string(random() % 500);
        r[3] = pick(city);
        r[4] = pick(state);
        // Always five digits, 10000 to 99999, so this field has the same length in every row.
        r[5] = std::to_string(10000 + random() % 90000);
        // Built from r[0] and r[1], which must be filled before it.
        r[6] = r[0] + "." + r[1] + std::to_string(random() % 1000) + "@" + pick(mail);
    }
    return rows;
}

// Two copies of one record file: pristine is never sorted and serves as the source for each reset,
// while work is the one the sort replaces. The constructor writes both, and layout describes
// either.
struct AddressFile {
    std::string pristine;
    std::string work;
    TDbLayout layout;
    uint64_t bytes = 0;

    AddressFile()
    {
        const std::vector<Row> rows = AddressRows();
        std::array<size_t, kFields> width{};
        // Each field is as wide as its longest text plus one, so at least one zero byte follows
        // every text: a five-digit Zip takes 6 bytes.
        for (const Row& r : rows)
            for (int k = 0; k < kFields; ++k) width[k] = std::max(width[k], r[k].size() + 1);
        static const char* const names[kFields] = {"First", "Last", "Street", "City", "State",
                                                   "Zip", "Email"};
        // Four bytes precede the first field. With "Elizabeth" as the longest first name, First
        // takes 10 bytes and Last begins at offset 14.
        size_t length = 4;
        for (int k = 0; k < kFields; ++k) {
            layout.Fields[k].Length = static_cast<uint16_t>(width[k]);
            layout.Fields[k].SetName(names[k]);
            length += width[k];
        }
        layout.FieldCount = kFields;
        layout.RecordLength = static_cast<uint16_t>(length);
        layout.RecordCount = kRecords;
        // The word lists keep a record to at most 117 bytes, so the file stays below 12 million
        // bytes and fits int32_t. Longer texts or many more records need this checked again, as
        // does the uint16_t record length.
        layout.FileBytes = static_cast<int32_t>(length * kRecords);
        bytes = length * kRecords;

        const fs::path dir = fs::temp_directory_path() / "tabulon_sort_bench";
        fs::create_directories(dir);
        pristine = (dir / "ADDRESS.LDB.orig").string();
        work = (dir / "ADDRESS.LDB").string();
        // The zero fill is also the padding: the loop below copies only the characters of each
        // text and leaves the rest of the field as it is.
        std::vector<uint8_t> all(bytes, 0);
        for (size_t n = 0; n < rows.size(); ++n) {
            uint8_t* record = all.data() + n * length;
            // The row's index goes in the first three bytes, low byte first: 70000 is stored as
            // 112, 17, 1. The fourth byte stays 0.
            record[0] = uint8_t(n);
            record[1] = uint8_t(n >> 8);
            record[2] = uint8_t(n >> 16);
            size_t at = 4;
            for (int k = 0; k < kFields; ++k) {
                std::copy(rows[n][k].begin(), rows[n][k].end(), record + at);
                at += width[k];
            }
        }
        std::FILE* f = std::fopen(pristine.c_str(), "wb");
        std::fwrite(all.data(), 1, all.size(), f);
        std::fclose(f);
        fs::copy_file(pristine, work, fs::copy_options::overwrite_existing);

        if (const char* tsv = std::getenv("TABULON_SORT_BENCH_TSV")) {
            std::FILE* t = std::fopen(tsv, "wb");
            for (const Row& r : rows) {
                // A tab follows each of the first six fields and a newline the last. No generated
                // text contains either, so nothing needs escaping.
                for (int k = 0; k < kFields; ++k)
                    std::fprintf(t, "%s%c", r[k].c_str(), k + 1 < kFields ? '\t' : '\n');
            }
            std::fclose(t);
        }
    }
    // Removes the whole directory, with both copies and whatever else was put in it.
    ~AddressFile() { fs::remove_all(fs::path(work).parent_path()); }
};

// The file is built on the first call and then shared by both benchmarks. They call this ahead of
// their timed loops, so generating the rows is not measured.
const AddressFile& File()
{
    static const AddressFile file;
    return file;
}

// Arg: the engine's memory budget; 0 = the database sort's own.
void BM_SortDatabase(benchmark::State& state)
{
    const AddressFile& file = File();
    TSortOptions options = DatabaseSortOptions();
    if (state.range(0) > 0) options.MemoryBudget = static_cast<size_t>(state.range(0));
    TSortKeys keys;
    // Field numbers count from 1 here, unlike the indexes of layout.Fields: 2 is Last, 1 is First,
    // and the zeros are unused keys.
    keys.Fields = {2, 1, 0, 0, 0};
    ScriptedUi ui;
    for (auto _ : state) {
        // The previous iteration left work sorted, so it is restored each time; otherwise later
        // iterations would sort data already in order. The pause keeps the copy out of the figure.
        state.PauseTiming();
        fs::copy_file(file.pristine, file.work, fs::copy_options::overwrite_existing);
        state.ResumeTiming();
        const TDatabaseSortOutcome outcome = RunDatabaseSort(ui, file.work, file.layout, keys, options);
        if (!outcome.Replaced) state.SkipWithError("the sort did not replace the record file");
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.bytes));
}
// Real time includes waiting for the disk, which CPU time would leave out.
BENCHMARK(BM_SortDatabase)->Arg(0)->Arg(400000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LocateRecords(benchmark::State& state)
{
    const AddressFile& file = File();
    // Field 4 is City, again counted from 1. The data has "Springfield" with a capital, so matches
    // depend on the comparison ignoring case.
    const TLocateCriteria criteria{4, LocateOp::Equal, "springfield"};
    int32_t found = 0;
    for (auto _ : state) {
        // Reads pristine, so the result does not depend on whether a sort ran before.
        found = CountLocateMatches(file.pristine, file.layout, criteria).Count;
        benchmark::DoNotOptimize(found);
    }
    // A count of zero is reported as an error, so a search that matches nothing cannot pass as a
    // fast one.
    if (found == 0) state.SkipWithError("nothing found");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.bytes));
    state.counters["found"] = found;
}
BENCHMARK(BM_LocateRecords)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
