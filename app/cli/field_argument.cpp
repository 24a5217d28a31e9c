/*
 * Turns a field argument into its 1-based number, trying exact names before digits, so a field
 * named "3" wins over the third field.
 */
#include "app/cli/field_argument.h"

#include <vector>

#include "core/base/cp1252.h"
#include "core/database/locate_fields.h"

namespace tabulon::cli {

std::optional<int32_t> FieldNumberOf(const TDbLayout& layout, const std::string& argument)
{
    const std::vector<std::string> names = DbFieldNames(layout);
    const std::string field = Utf8ToCp1252(argument);
    for (size_t k = 0; k < names.size(); ++k) {
        if (names[k] == field) return static_cast<int32_t>(k) + 1;
    }
    // At most five digits pass, so stoi cannot overflow; anything else becomes 0, which the range
    // check rejects.
    const bool digits = !field.empty() && field.size() < 6 && field.find_first_not_of("0123456789") == std::string::npos;
    const int32_t n = digits ? std::stoi(field) : 0;
    if (n < 1 || n > static_cast<int32_t>(names.size())) return std::nullopt;
    return n;
}

} // namespace tabulon::cli
