#pragma once
// The records of a record file, read through one open file for a whole print job: each
// record is one seek and one read, none when the next record follows the last one read.
#include <string>

#include "core/database/record_file.h"
#include "core/print/record_source.h"

namespace tabulon {

class TRecordFileSource : public RecordSource {
public:
    // Records beyond layout.RecordCount are not read even when the file holds more, so the
    // page count and the pages agree on what there is.
    explicit TRecordFileSource(const TDbLayout& layout);

    // False when the file cannot be opened; a layout without records needs no file.
    bool Open(const std::string& recordName, FileSystem& files = DiskFileSystem());

    int32_t RecordCount() const override { return layout_.RecordCount; }
    const TDbLayout& Layout() const override { return layout_; }
    bool Read(TRecordBuffer& buffer, int32_t& index, int step, bool filterOn,
              const RecordFilter& matches) override;

private:
    TDbLayout layout_;
    TRecordFileReader reader_;
    bool open_ = false;
};

} // namespace tabulon
