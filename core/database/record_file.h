#pragma once
// The record file (".LDB"): RecordCount records of RecordLength bytes, back to back, no
// header. Record n lies at n x RecordLength, so reaching it is one seek and one read.
// Every operation opens the file, does its work and closes it again.
#include <cstdint>
#include <memory>
#include <string>

#include "core/base/file_system.h"
#include "core/model/db_layout.h"
#include "core/model/record_buffer.h"
#include "core/database/record_filter.h"

namespace tabulon {

// Creates the file, or truncates it, to length 0.
bool CreateEmptyRecordFile(const std::string& recordName, FileSystem& files = DiskFileSystem());

// An open record file for a run of reads, such as a print job's; ReadRecord is one open,
// one read and one close of it.
class TRecordFileReader {
public:
    TRecordFileReader() = default;
    TRecordFileReader(const TRecordFileReader&) = delete;
    TRecordFileReader& operator=(const TRecordFileReader&) = delete;
    ~TRecordFileReader();

    bool Open(const std::string& recordName, FileSystem& files = DiskFileSystem());

    // Reads record index into the buffer, which is zero-filled first. With the filter on
    // (and a filter supplied) a record that does not match is passed by: step +1 goes on to
    // the next match at or after index, step -1 to the nearest one at or before it, step 0
    // reads index whether it matches or not. index is left on the record read last, or one
    // step beyond the file when no record matched, the buffer then empty. An index outside
    // the file, and a layout without a record length, give an empty buffer.
    void Read(TRecordBuffer& buffer, const TDbLayout& layout, int32_t& index, int step,
              bool filterOn, const RecordFilter& matches);

private:
    std::unique_ptr<OpenFile> file_;
    int64_t position_ = -1;  // where the next read starts without a seek; -1 = unknown
};

// Fails only when the record file cannot be opened.
bool ReadRecord(TRecordBuffer& buffer, const std::string& recordName, const TDbLayout& layout,
                int32_t& index, int step, bool filterOn, const RecordFilter& matches,
                FileSystem& files = DiskFileSystem());

// Writes the buffer over record index. Writing at FileBytes appends a record and counts it;
// an empty record file is left as it is. Fails, the counts unchanged, when the file cannot
// be opened, the write falls short, the index is negative or the record would not fit the
// buffer.
bool UpdateRecord(const TRecordBuffer& buffer, const std::string& recordName, TDbLayout& layout,
                  int32_t index, FileSystem& files = DiskFileSystem());

// Writes the buffer as a new last record, numbered RecordCount + 1. Fails when the layout
// has no record length, when the layout is behind the file (FileBytes below its size) and
// on a short write, which is cut off again so the file stays as it was.
bool AppendRecord(TRecordBuffer& buffer, const std::string& recordName, TDbLayout& layout,
                  FileSystem& files = DiskFileSystem());

} // namespace tabulon
