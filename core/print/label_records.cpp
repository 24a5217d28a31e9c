#include "core/print/label_records.h"

#include "core/model/label_document.h"

namespace tabulon {

TLabelRecords::TLabelRecords(const TLabelDocument& d, RecordSource& records) : records_(records)
{
    // Duplicate labels all show the current record: its copies would count nothing.
    const int field = d.CopiesField;
    if (field >= 0 && field < records.Layout().FieldCount && !d.DuplicateMode) copies_.emplace(records, field);
}

const std::vector<TSkippedRecord>& TLabelRecords::Skipped() const
{
    static const std::vector<TSkippedRecord> none;
    return copies_ ? copies_->Skipped() : none;
}

} // namespace tabulon
