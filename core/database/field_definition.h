#pragma once
// Defining the database's fields from the layout: the k-th database-field object, in
// drawing order, is field k.
#include <cstddef>
#include <cstdint>
#include <vector>
#include "core/base/user_messages.h"

namespace tabulon {

class TLabelDocument;

// A database-field object that has a field, and so an entry box in the database window.
struct TFieldBinding {
    size_t ObjectIndex = 0;  // in the document's Objects
    int Field = 0;           // 0-based
    uint16_t Length = 0;     // the field's Length, terminator included
    bool operator==(const TFieldBinding&) const = default;
};

struct TFieldDefinition {
    bool Ok = false;
    int DefinedAnew = 0;
    std::vector<TFieldBinding> Bindings;  // in object order
};

// Loads the document's field layout (LoadDbLayout) and gives every database-field object up
// to the 21st a field: a stored definition stands as it is; an undefined entry is defined
// from the object (its length text + 1, its name cut to 16 characters). When any field is
// defined anew, RecordLength is recomputed over all fields, the layout is saved and the
// record file starts empty.
//
// Two cases define nothing anew, so no record is lost and no read or write passes the
// record buffer; a console line names the fields left out:
// - a field that would reach past the buffer's 1501 data bytes, and every one after it;
// - any new field while the record file holds records, which the fields would no longer
//   describe.
TFieldDefinition DefineFieldsFromLayout(UserMessages& ui, TLabelDocument& document);

} // namespace tabulon
