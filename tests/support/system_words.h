#pragma once
// The system's words for an error in the language the program speaks (the environment's, as
// the program takes it), without changing the test process's own locale.
#include <locale.h>

#include <cstring>
#include <string>

namespace tabulon::fixtures {

inline std::string SystemWords(int error)
{
    const locale_t messages = newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "", nullptr);
    if (!messages) return std::strerror(error);
    const std::string words = strerror_l(error, messages);
    freelocale(messages);
    return words;
}

} // namespace tabulon::fixtures
