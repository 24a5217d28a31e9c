// The field layout on arbitrary bytes: a layout found sound keeps every field inside the
// record buffer, and its fields read from a full buffer without reaching past it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/model/db_layout.h"
#include "core/database/field_access.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tabulon;
    TDbLayout layout = ReadDbLayoutBytes({data, size});
    if (layout.FieldCount > TDbLayout::kMaxFields) layout.FieldCount = TDbLayout::kMaxFields;
    const auto written = WriteDbLayoutBytes(layout);
    if (WriteDbLayoutBytes(ReadDbLayoutBytes(written)) != written) std::abort();

    TRecordBuffer buffer;
    buffer.fill('x');
    for (int k = -1; k <= TDbLayout::kMaxFields; ++k) {
        const TFieldSpan span = FieldSpan(layout, k);
        if (span.Offset + span.Length > kRecordDataSize) std::abort();
        if (GetFieldText(buffer, k, layout).size() != span.Length) std::abort();
    }
    if (IsSoundDbLayout(layout) && layout.RecordLength > kRecordBufferSize) std::abort();
    return 0;
}
