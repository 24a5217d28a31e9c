/*
 * Merges record fields into bar code data by passing it to MergeFields without options.
 */
#include "core/render/barcode_merge.h"

#include "core/render/field_merge.h"

namespace tabulon {

std::string MergeBarCodeData(std::string_view data, const TObjectList& objects, const RecordAccess* records)
{
    return MergeFields(data, objects, records);
}

} // namespace tabulon
