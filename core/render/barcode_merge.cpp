#include "core/render/barcode_merge.h"

#include <cctype>

#include "core/base/cp1252.h"
#include "core/model/object_params.h"
#include "core/render/db_field_object.h"

namespace tabulon {

namespace {

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(uint8_t(a[i])) != std::toupper(uint8_t(b[i]))) return false;
    }
    return true;
}

// The 0-based field a reference names, -1 when none.
int FieldOf(std::string_view name, const std::vector<const TLabelObject*>& fields)
{
    if (name.empty()) return -1;
    bool number = true;
    int n = 0;
    for (char c : name) {
        if (c < '0' || c > '9' || n > 100) {
            number = false;
            break;
        }
        n = n * 10 + (c - '0');
    }
    if (number) return n >= 1 && size_t(n) <= fields.size() ? n - 1 : -1;
    for (size_t k = 0; k < fields.size(); ++k) {
        if (SameName(name, ReadDbFieldParams(fields[k]->Data).Name.Text())) return int(k);
    }
    return -1;
}

} // namespace

std::string MergeBarCodeData(std::string_view data, const TObjectList& objects,
                             const RecordAccess* records)
{
    if (data.find('{') == std::string_view::npos) return std::string(data);
    const auto fields = DbFieldObjects(objects);
    std::string out;
    size_t i = 0;
    while (i < data.size()) {
        const size_t open = data.find('{', i);
        const size_t close = open == std::string_view::npos ? open : data.find('}', open);
        if (close == std::string_view::npos) break;
        out += data.substr(i, open - i);
        const int k = FieldOf(data.substr(open + 1, close - open - 1), fields);
        if (k < 0) {
            out += data.substr(open, close - open + 1);
        } else if (records) {
            // The symbologies take Windows-1252, as the layout's own data is; a data file's
            // UTF-8 text is given to them in it.
            out += records->Utf8() ? Utf8ToCp1252(records->FieldText(k)) : records->FieldText(k);
        }
        i = close + 1;
    }
    out += data.substr(std::min(i, data.size()));
    return out;
}

} // namespace tabulon
