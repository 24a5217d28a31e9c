#pragma once
// The system's words for an error in the language the program speaks (the environment's, as
// the program takes it), without changing this process's own locale: what a message of the
// program gives as its reason.
#include <locale.h>
#include <string.h>

#include <cerrno>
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
