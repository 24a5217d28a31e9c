#pragma once
// Where the page composition takes its records from: a print job keeps the record file open
// for the whole job, the preview reads through the same interface.
#include <cstdint>

#include "core/model/db_layout.h"
#include "core/model/record_buffer.h"
#include "core/database/record_filter.h"

namespace tabulon {

class RecordSource {
public:
    virtual ~RecordSource() = default;

    // The records there are; indices 0 .. RecordCount() - 1.
    virtual int32_t RecordCount() const = 0;
    // The field layout the records follow, for their field texts and the filter.
    virtual const TDbLayout& Layout() const = 0;
    // Reads record index into the buffer as the record store's ReadRecord does (zero-filled
    // first; with the filter on and step +1 the first match at or after index, index left on
    // it or past the last record). False when the records cannot be read at all.
    virtual bool Read(TRecordBuffer& buffer, int32_t& index, int step, bool filterOn,
                      const RecordFilter& matches) = 0;
    // The record the index stands for, as messages name it: itself, unless the source
    // repeats records.
    virtual int32_t RecordOf(int32_t index) const { return index; }
    // True when the field texts are UTF-8 rather than Windows-1252 (a data file merged as
    // it is, not imported).
    virtual bool Utf8Texts() const { return false; }
};

} // namespace tabulon
