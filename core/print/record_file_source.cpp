/*
 * Hands out a record file's records: the constructor trims the layout to what may be read, Open
 * keeps one reader open, and Read passes requests on to it.
 */
#include "core/print/record_file_source.h"

#include <algorithm>

namespace tabulon {

TRecordFileSource::TRecordFileSource(const TDbLayout& layout) : layout_(layout)
{
    layout_.RecordCount = std::max(layout_.RecordCount, 0);
    const int64_t counted = int64_t(layout_.RecordCount) * layout_.RecordLength;
    // The product is taken in 64 bits before capping: 3 records of 100 bytes with FileBytes 1000
    // leave 300.
    layout_.FileBytes =
        static_cast<int32_t>(std::min<int64_t>(counted, std::max(layout_.FileBytes, 0)));
}

bool TRecordFileSource::Open(const std::string& recordName, FileSystem& files)
{
    open_ = reader_.Open(recordName, files);
    return open_ || layout_.RecordCount == 0;
}

bool TRecordFileSource::Read(TRecordBuffer& buffer, int32_t& index, int step, bool filterOn,
                             const RecordFilter& matches)
{
    if (!open_) {
        buffer.fill(0);
        return false;
    }
    reader_.Read(buffer, layout_, index, step, filterOn, matches);
    return true;
}

} // namespace tabulon
