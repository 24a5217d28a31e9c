#pragma once
// The records a page job's labels come from: the records themselves, or, with a copies
// field chosen, each record as many times as that field says.
#include <optional>

#include "core/model/label_document.h"
#include "core/print/copies_record_source.h"

namespace tabulon {

class TLabelRecords {
public:
    // A copies field the layout does not have counts as none, as does one beside duplicate
    // labels.
    TLabelRecords(const TLabelDocument& document, RecordSource& records);

    RecordSource& Source() { return copies_ ? static_cast<RecordSource&>(*copies_) : records_; }
    // The records left out because their copies field is not a whole number.
    const std::vector<TSkippedRecord>& Skipped() const;

private:
    RecordSource& records_;
    std::optional<TCopiesRecordSource> copies_;
};

} // namespace tabulon
