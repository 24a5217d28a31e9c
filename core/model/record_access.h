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
    // True when the texts are UTF-8 rather than Windows-1252 (a data file merged as it is).
    virtual bool Utf8() const { return false; }
};

} // namespace tabulon
