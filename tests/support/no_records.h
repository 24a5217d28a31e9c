#pragma once
// A record source without records: every cell of a page shows the layout with empty fields
// and its own serial number.
#include "core/print/record_source.h"

namespace tabulon::fixtures {

class NoRecords : public RecordSource {
public:
    int32_t RecordCount() const override { return 0; }
    const TDbLayout& Layout() const override { return layout_; }
    bool Read(TRecordBuffer& buffer, int32_t&, int, bool, const RecordFilter&) override
    {
        buffer.fill(0);
        return false;
    }

private:
    TDbLayout layout_;
};

} // namespace tabulon::fixtures
