#pragma once
// The record store of the one document: the record operations on the document's work
// files, its field layout, the program's record buffer and the filter the find code
// supplies. Each call opens the file it needs and closes it again.
#include <cstdint>
#include <string>

#include "core/database/field_access.h"
#include "core/database/field_definition.h"

namespace tabulon {

struct TProgramState;

class TLabelDatabase {
public:
    explicit TLabelDatabase(TProgramState& state) : state_(state) {}

    bool LoadDbLayout();
    bool SaveDbLayout();
    bool CreateEmptyRecordFile();
    TFieldDefinition DefineFieldsFromLayout();
    // With the document's FilterOn and the program's MatchesLocate.
    bool ReadRecord(int32_t& index, int step);
    bool UpdateRecord(int32_t index);
    bool AppendRecord();
    bool DeleteRecord(int32_t& index);
    TFieldSpan FieldSpan(int k) const;
    std::string GetFieldText(int k) const;

private:
    TProgramState& state_;
};

} // namespace tabulon
