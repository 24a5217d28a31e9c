/*
 * Puts an errno value into words and fits such words into a finished message.
 */
#include "core/base/system_reason.h"

#include <cstring>

namespace tabulon {

std::string SystemReason(int error)
{
    return error == 0 ? std::string() : std::string(std::strerror(error));
}

std::string WithReason(const std::string& text, const std::string& reason)
{
    if (reason.empty()) return text;
    // The stop moves behind the bracket: "Not saved." with "Disk full" becomes "Not saved (Disk
    // full)."
    if (!text.empty() && text.back() == '.') return text.substr(0, text.size() - 1) + " (" + reason + ").";
    return text + " (" + reason + ")";
}

} // namespace tabulon
