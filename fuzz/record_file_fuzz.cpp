// A database from arbitrary bytes: the first 604 bytes are the field-layout file (.LBG), the
// rest the record file (.LDB) beside it. Both are written to a private directory and read
// as the command line reads them: the read-only load, every record with its fields, the
// print job's filtered walk in both directions and the locate count. Whatever the files
// hold, no read reaches past a buffer, none goes on past the records the file has, and each
// field's text fits its span.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/commands/locate_records.h"
#include "core/database/field_access.h"
#include "core/database/locate_criteria.h"
#include "core/database/read_only_database.h"
#include "core/database/record_file.h"
#include "core/print/record_file_source.h"
#include "core/ui/scripted_ui.h"

namespace {

using namespace tabulon;

class SilentUi : public ScriptedUi {
public:
    void ConsoleLine(std::string_view) override {}
};

std::filesystem::path& Directory()
{
    static std::filesystem::path dir;
    return dir;
}

void RemoveDirectory()
{
    std::error_code ec;
    std::filesystem::remove_all(Directory(), ec);
}

bool WriteFile(const std::string& path, const uint8_t* data, size_t size)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

// Fields fit their span and the record's data; the record number is the buffer's first word.
void CheckFields(const TRecordBuffer& buffer, const TDbLayout& layout)
{
    for (int k = 0; k < std::clamp(layout.FieldCount, 0, TDbLayout::kMaxFields); ++k) {
        const TFieldSpan span = FieldSpan(layout, k);
        if (span.Offset + span.Length > kRecordDataSize) __builtin_trap();
        if (GetFieldText(buffer, k, layout).size() > span.Length) __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Memory-backed when the machine has it: every run writes two files.
    const std::filesystem::path shm("/dev/shm");
    std::error_code ec;
    std::string base = (std::filesystem::is_directory(shm, ec) && access("/dev/shm", W_OK) == 0)
                           ? shm.string()
                           : std::filesystem::temp_directory_path().string();
    std::string pattern = base + "/tabulon_record_fuzz_XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    Directory() = pattern;
    std::atexit(RemoveDirectory);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const size_t layoutBytes = std::min<size_t>(size, 604);
    const std::string lbg = (Directory() / "FUZZ.LBG").string();
    const std::string ldb = (Directory() / "FUZZ.LDB").string();
    if (!WriteFile(lbg, data, layoutBytes) || !WriteFile(ldb, data + layoutBytes, size - layoutBytes)) {
        std::abort();
    }
    const uint64_t recordBytes = size - layoutBytes;

    SilentUi ui;
    TDbLayout layout;
    const FieldLayoutRead read = LoadDatabaseReadOnly(ui, lbg, ldb, layout);
    if (read != FieldLayoutRead::Loaded) {
        if (layout.RecordCount != 0) __builtin_trap();
        return 0;
    }
    if (layout.RecordCount < 0) __builtin_trap();
    if (layout.RecordCount > 0 &&
        uint64_t(layout.RecordCount - 1) * layout.RecordLength >= recordBytes) {
        __builtin_trap();
    }

    // Every record, as the records command lists them.
    TRecordFileReader reader;
    if (!reader.Open(ldb)) std::abort();
    TRecordBuffer buffer{};
    for (int32_t i = 0; i < std::min(layout.RecordCount, 300); ++i) {
        int32_t index = i;
        reader.Read(buffer, layout, index, 0, false, {});
        if (index != i) __builtin_trap();
        CheckFields(buffer, layout);
    }

    // The print job's walk with the filter on, forwards from the first record and backwards
    // from the last; every step passes at least one record, so the walks end.
    TLocateCriteria criteria;
    criteria.LocateField = 1 + int32_t(size % 3);
    criteria.Op = static_cast<LocateOp>(size % 4);
    criteria.LocateText = size % 5 == 0 ? "" : "M";
    const TLocateMatcher matcher(criteria, layout);
    const RecordFilter filter = [&matcher](const TDbLayout&, std::span<const uint8_t> record) {
        return matcher.Matches(record);
    };
    TRecordFileSource source(layout);
    if (!source.Open(ldb)) __builtin_trap();
    int32_t walked = 0;
    for (int32_t index = 0; index < source.RecordCount() && walked < 300; ++index, ++walked) {
        const int32_t from = index;
        source.Read(buffer, index, +1, true, filter);
        if (index < from) __builtin_trap();
        CheckFields(buffer, layout);
    }
    walked = 0;
    for (int32_t index = source.RecordCount() - 1; index >= 0 && walked < 300; --index, ++walked) {
        const int32_t from = index;
        source.Read(buffer, index, -1, true, filter);
        if (index > from) __builtin_trap();
        CheckFields(buffer, layout);
    }

    const TLocateCount found = CountLocateMatches(ldb, layout, criteria);
    if (!found.Opened || found.Count < 0) __builtin_trap();
    if (found.Count > 0 && (found.First < 0 || uint64_t(found.First) * layout.RecordLength >= recordBytes)) {
        __builtin_trap();
    }
    return 0;
}
