#pragma once
// Database fields in the data of an added symbology: "{NAME}" or "{2}" stands for the current
// record's field of that name (as its database-field object names it, without regard to
// case) or number from 1. The own four symbologies take their data as typed.
#include <string>
#include <string_view>

#include "core/model/object_list.h"
#include "core/model/record_access.h"

namespace tabulon {

// A brace that names no field stays as typed; without records a field is empty. UTF-8 when
// the records' texts are (MergesAsUtf8), else Windows-1252.
std::string MergeBarCodeData(std::string_view data, const TObjectList& objects,
                             const RecordAccess* records);

} // namespace tabulon
