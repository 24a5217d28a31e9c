/*
 * Replaces references in braces by the current record's values. MergeFields goes through the text
 * once from left to right and FieldOf turns the inside of each reference into a field index, by
 * number or by name. Inserted values are not scanned again, so a brace in a value stays a plain
 * character. The layout's own text is converted where needed to give the result one encoding.
 */
#include "core/render/field_merge.h"

#include <cctype>
#include <vector>

#include "core/base/cp1252.h"
#include "core/model/object_params.h"
#include "core/render/db_field_object.h"

namespace tabulon {

namespace {

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The cast matters: toupper is undefined for negative values, which characters above 127
        // can be where char is signed.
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
        // The limit on n keeps long digit strings from overflowing: "1234" stops at its fourth
        // digit with n at 123 and is then looked up as a name.
        if (c < '0' || c > '9' || n > 100) {
            number = false;
            break;
        }
        n = n * 10 + (c - '0');
    }
    // A number out of range ends here: with two fields, "3" gives -1 even if a field bears that
    // name.
    if (number) return n >= 1 && size_t(n) <= fields.size() ? n - 1 : -1;
    for (size_t k = 0; k < fields.size(); ++k) {
        if (SameName(name, ReadDbFieldParams(fields[k]->Data).Name.Text())) return int(k);
    }
    return -1;
}

} // namespace

std::string MergeFields(std::string_view text, const TObjectList& objects, const RecordAccess* records,
                        const TFieldMergeOptions& options)
{
    const bool escapes = options.BraceEscapes;
    const bool utf8 = MergesAsUtf8(records);
    // With escapes on, a closing brace alone also needs the full pass, since "}}" must become "}".
    if (text.find('{') == std::string_view::npos && (!escapes || text.find('}') == std::string_view::npos)) {
        return utf8 ? Cp1252ToUtf8(text) : std::string(text);
    }
    const auto fields = DbFieldObjects(objects);
    std::string out;
    // The layout's own characters, in the result's encoding.
    const auto own = [&](std::string_view piece) { out += utf8 ? Cp1252ToUtf8(piece) : std::string(piece); };
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // Tested before references, so with escapes "{{1}}" comes out as "{1}" and no field is
        // read.
        if (escapes && (c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            own(text.substr(i, 1));
            i += 2;
            continue;
        }
        // An opening brace with no closing one after it is copied as a plain character.
        const size_t close = c == '{' ? text.find('}', i + 1) : std::string_view::npos;
        if (close == std::string_view::npos) {
            own(text.substr(i, 1));
            ++i;
            continue;
        }
        const std::string_view reference = text.substr(i, close - i + 1);
        const int k = FieldOf(reference.substr(1, reference.size() - 2), fields);
        if (k < 0) {
            own(reference);
            if (options.Unknown) options.Unknown(std::string(reference));
        } else if (records) {
            // Appended without conversion, as the result's encoding was chosen to match the
            // records' texts.
            out += records->FieldText(k);
        }
        i = close + 1;
    }
    return out;
}

bool MergesAsUtf8(const RecordAccess* records) { return records && records->Utf8(); }

} // namespace tabulon
