#pragma once
// The current record buffer: one record as it lies in the record file, a 4-byte Number
// followed by the fields' data. Every record read or written passes through it, so its size
// bounds every record.
#include <array>
#include <cstddef>
#include <cstdint>

namespace tabulon {

constexpr size_t kRecordBufferSize = 1505;
constexpr size_t kRecordNumberSize = 4;
constexpr size_t kRecordDataSize = kRecordBufferSize - kRecordNumberSize;  // 1501
// A field whose data offset lies beyond this reads as empty.
constexpr size_t kLastFieldOffset = 1500;
// The Number that marks a record as deleted: find, the filter and sort pass it by.
constexpr int32_t kDeletedRecordNumber = 99999999;

using TRecordBuffer = std::array<uint8_t, kRecordBufferSize>;

} // namespace tabulon
