#pragma once
// How the renderer reaches the current record's fields: the record store implements it.
#include <string>

namespace tabulon {

class RecordAccess {
public:
    virtual ~RecordAccess() = default;
    // The text of field k (0-based) of the current record, Windows-1252; empty when the
    // field does not exist or holds nothing.
    virtual std::string FieldText(int k) const = 0;
};

} // namespace tabulon
