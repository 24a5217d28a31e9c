#pragma once
// Labels by the copies a record asks for: a field of each record says how many labels it
// gets, so the labels are the records repeated in place. Page counts, start labels, page
// ranges and the preview all count these labels, as they would count records.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/print/record_source.h"

namespace tabulon {

// A record whose copies field holds something other than a whole number: it gets no label.
struct TSkippedRecord {
    int32_t Record = 0;  // 0-based index
    std::string Value;   // the field's text as it stands (Windows-1252)
};

// The most labels one record may ask for.
constexpr int32_t kMaxCopiesARecord = 9999;

// The copies a field's text asks for: blanks around it do not count, an empty text is 0;
// nothing when it is not a whole number from 0 to kMaxCopiesARecord.
std::optional<int32_t> CopiesOfText(std::string_view text);

class TCopiesRecordSource : public RecordSource {
public:
    // field is the 0-based field of each record that holds its copies. The records are read
    // once here.
    TCopiesRecordSource(RecordSource& records, int field);

    int32_t RecordCount() const override { return labels_; }
    const TDbLayout& Layout() const override { return records_.Layout(); }
    bool Utf8Texts() const override { return records_.Utf8Texts(); }
    bool Read(TRecordBuffer& buffer, int32_t& index, int step, bool filterOn,
              const RecordFilter& matches) override;

    // The record the label index shows, -1 past the last label.
    int32_t RecordOf(int32_t index) const override;
    const std::vector<TSkippedRecord>& Skipped() const { return skipped_; }

private:
    RecordSource& records_;
    // firstLabel_[k] is the first label of the k-th record that has labels, record_[k] that
    // record's index.
    std::vector<int64_t> firstLabel_;
    std::vector<int32_t> record_;
    int32_t labels_ = 0;
    std::vector<TSkippedRecord> skipped_;
};

// "record 3 (copies \"2.5\")" for each skipped record, joined by ", ".
std::string SkippedRecordsText(const std::vector<TSkippedRecord>& skipped);

} // namespace tabulon
