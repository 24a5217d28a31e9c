// Reading records by position: each read is one seek and one read, so its cost must not
// grow with the record file. Runs over files of 1,000 and 100,000 records of 54 bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/database/record_file.h"

namespace {

using namespace tabulon;

struct RecordFixture {
    std::string path;
    TDbLayout layout;

    explicit RecordFixture(int32_t records)
    {
        const std::string name = "tabulon_bench_" + std::to_string(records) + ".LDB";
        path = (std::filesystem::temp_directory_path() / name).string();
        layout.RecordLength = 54;
        layout.Fields[0].Length = 50;
        layout.FieldCount = 1;
        layout.RecordCount = records;
        layout.FileBytes = records * 54;
        std::vector<uint8_t> bytes(size_t(layout.FileBytes), 'a');
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    ~RecordFixture() { std::filesystem::remove(path); }
};

void BM_ReadRecordAtRandom(benchmark::State& state)
{
    const RecordFixture file(static_cast<int32_t>(state.range(0)));
    std::mt19937 rng(1);
    std::uniform_int_distribution<int32_t> pick(0, file.layout.RecordCount - 1);
    TRecordBuffer buffer{};
    for (auto _ : state) {
        int32_t index = pick(rng);
        ReadRecord(buffer, file.path, file.layout, index, 0, false, {});
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(BM_ReadRecordAtRandom)->Arg(1000)->Arg(100000);

// A print job keeps the file open and reads record after record.
void BM_ReaderInOrder(benchmark::State& state)
{
    const RecordFixture file(static_cast<int32_t>(state.range(0)));
    TRecordFileReader reader;
    reader.Open(file.path);
    TRecordBuffer buffer{};
    int32_t next = 0;
    for (auto _ : state) {
        int32_t index = next;
        reader.Read(buffer, file.layout, index, 0, false, {});
        benchmark::DoNotOptimize(buffer);
        next = next + 1 < file.layout.RecordCount ? next + 1 : 0;
    }
}
BENCHMARK(BM_ReaderInOrder)->Arg(1000)->Arg(100000);

} // namespace
