// Importing a mailing list of 100,000 rows and 7 columns (about 10 MB of CSV, some fields
// quoted with a comma inside): the scan that builds the field layout and the import that
// writes the records, together as the import command runs them.
//
// With TABULON_IMPORT_BENCH_CSV set to a path, the CSV file is also written there, so
// bench/compare_import.sh can time the command line and sqlite3's .import on the very same
// file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

#include "core/base/file_system.h"
#include "core/database/text_import.h"
#include "core/ui/scripted_ui.h"

namespace {

using namespace tabulon;
namespace fs = std::filesystem;

constexpr int kRows = 100000;

std::string MailingListCsv()
{
    static const char* const first[] = {"James", "Mary", "Robert", "Patricia", "John", "Jennifer",
                                        "Michael", "Linda", "David", "Elizabeth", "William",
                                        "Barbara", "Richard", "Susan", "Joseph", "Jessica"};
    static const char* const last[] = {"Smith", "Johnson", "Williams", "Brown", "Jones", "Garcia",
                                       "Miller", "Davis", "Rodriguez", "Martinez", "Hernandez",
                                       "Lopez", "Gonzalez", "Wilson", "Anderson", "Thompson"};
    static const char* const street[] = {"Maple Avenue", "Oak Street", "Washington Blvd",
                                         "Lake Shore Drive", "Main Street", "Elm Court",
                                         "Highland Road", "Cedar Lane", "Park Place"};
    static const char* const city[] = {"Springfield", "Riverside", "Franklin", "Greenville",
                                       "Bristol", "Clinton", "Fairview", "Salem", "Madison",
                                       "Georgetown", "Arlington", "Ashland", "Dover", "Oxford"};
    static const char* const state[] = {"AL", "CA", "CO", "FL", "GA", "IL", "MA", "NY", "OH",
                                        "OR", "PA", "TX", "VA", "WA"};
    std::mt19937 random(2024);
    const auto pick = [&](const auto& list) {
        return std::string(list[random() % (sizeof list / sizeof list[0])]);
    };
    std::string csv;
    csv.reserve(size_t(kRows) * 110);
    for (int i = 0; i < kRows; ++i) {
        const std::string f = pick(first), l = pick(last);
        std::string address = std::to_string(1 + random() % 9999) + " " + pick(street);
        // A third of the addresses carry an apartment after a comma, so they are quoted.
        if (random() % 3 == 0) address = "\"" + address + ", Apt " + std::to_string(1 + random() % 99) + "\"";
        csv += f + "," + l + "," + address + "," + pick(city) + "," + pick(state) + "," +
               std::to_string(10000 + random() % 89999) + "," + f + "." + l + std::to_string(i) +
               "@mail.example.org\r\n";
    }
    return csv;
}

struct CsvFile {
    fs::path dir;
    std::string csv;
    std::string records;

    CsvFile()
    {
        dir = fs::temp_directory_path() / ("tabulon_import_bench_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        csv = (dir / "list.csv").string();
        records = (dir / "list.LDB").string();
        const std::string text = MailingListCsv();
        Write(csv, text);
        if (const char* copy = std::getenv("TABULON_IMPORT_BENCH_CSV")) Write(copy, text);
    }
    ~CsvFile()
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    static void Write(const std::string& path, const std::string& text)
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size()) std::abort();
        std::fclose(f);
    }
};

void BM_ImportCsv(benchmark::State& state)
{
    static const CsvFile file;
    ScriptedUi ui;
    for (auto _ : state) {
        TDbLayout layout;
        if (!ScanTextFile(ui, file.csv, ',', 0, layout)) std::abort();
        if (!ImportTextFile(ui, DiskFileSystem(), file.csv, file.records, layout, ',', 0)) std::abort();
        benchmark::DoNotOptimize(layout);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fs::file_size(file.csv)));
}
BENCHMARK(BM_ImportCsv)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
