#pragma once
// Fixtures for the record store's tests: field-layout and record
// files built byte by byte at their documented offsets, independently of the code under test.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/database/field_access.h"
#include "core/database/record_file.h"
#include "support/temp_dir.h"

namespace tabulon::testing_db {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

using fixtures::TempDir;

inline void WriteBytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

inline std::optional<Bytes> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void Put16(Bytes& b, size_t at, uint16_t v)
{
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
inline void Put32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}
inline uint32_t Get32(const Bytes& b, size_t at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | b[at + i];
    return v;
}

struct FieldSpec {
    uint16_t length = 0;
    std::string name{};
    int16_t decimals = 0;
    int16_t cellType = 0;
    uint32_t format = 0;
};

// What goes into a field-layout file; recordLength and fieldCount, unless given, follow
// the fields (4 + their lengths, their number).
struct LbgContents {
    std::vector<FieldSpec> fields{};
    int32_t recordCount = 0;
    int32_t fileBytes = 0;
    std::optional<int> recordLength{};
    std::optional<int32_t> fieldCount{};
    uint16_t layoutSize = 604;
};

inline int RecordLengthOf(const std::vector<FieldSpec>& fields)
{
    int n = 4;
    for (const auto& f : fields) n += f.length;
    return n;
}

// The 604 bytes: size word at 0, FileBytes at 19, RecordLength at 23, RecordCount at 29,
// FieldCount at 33, 27-byte entries from 37 (Length, Decimals, CellType, Format, Name).
inline Bytes LbgBytes(const LbgContents& s)
{
    Bytes b(604, 0);
    Put16(b, 0, s.layoutSize);
    Put32(b, 19, uint32_t(s.fileBytes));
    Put16(b, 23, uint16_t(s.recordLength.value_or(RecordLengthOf(s.fields))));
    Put32(b, 29, uint32_t(s.recordCount));
    Put32(b, 33, uint32_t(s.fieldCount.value_or(int32_t(s.fields.size()))));
    for (size_t i = 0; i < s.fields.size() && i < 21; ++i) {
        const size_t at = 37 + 27 * i;
        const FieldSpec& f = s.fields[i];
        Put16(b, at, f.length);
        Put16(b, at + 2, uint16_t(f.decimals));
        Put16(b, at + 4, uint16_t(f.cellType));
        Put32(b, at + 6, f.format);
        for (size_t c = 0; c < f.name.size() && c < 17; ++c) b[at + 10 + c] = uint8_t(f.name[c]);
    }
    return b;
}

// One record: Number, then each text in its field, zero-padded (a text as long as its
// field has no terminator).
inline Bytes RecordBytes(const std::vector<FieldSpec>& fields, int32_t number,
                         const std::vector<std::string>& texts)
{
    Bytes b(size_t(RecordLengthOf(fields)), 0);
    Put32(b, 0, uint32_t(number));
    size_t at = 4;
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string& t = i < texts.size() ? texts[i] : std::string();
        for (size_t c = 0; c < t.size() && c < fields[i].length; ++c) b[at + c] = uint8_t(t[c]);
        at += fields[i].length;
    }
    return b;
}

// Records numbered 0, 1, 2, ... back to back.
inline Bytes RecordFileBytes(const std::vector<FieldSpec>& fields,
                             const std::vector<std::vector<std::string>>& rows)
{
    Bytes all;
    for (size_t r = 0; r < rows.size(); ++r) {
        const Bytes one = RecordBytes(fields, int32_t(r), rows[r]);
        all.insert(all.end(), one.begin(), one.end());
    }
    return all;
}

// Every record's field texts, read the way the database window reads them.
inline std::vector<std::vector<std::string>> FieldTexts(const std::string& ldb, const TDbLayout& layout)
{
    std::vector<std::vector<std::string>> rows;
    TRecordFileReader reader;
    EXPECT_TRUE(reader.Open(ldb));
    TRecordBuffer buffer{};
    for (int32_t i = 0; i < layout.RecordCount; ++i) {
        int32_t index = i;
        reader.Read(buffer, layout, index, 0, false, {});
        std::vector<std::string> row;
        for (int k = 0; k < layout.FieldCount; ++k) row.push_back(GetFieldText(buffer, k, layout));
        rows.push_back(row);
    }
    return rows;
}

} // namespace tabulon::testing_db
