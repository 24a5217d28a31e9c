#pragma once
// Whether two names reach the same file (the same name, or links and relative paths to one
// file), so that no command writes over the file it reads from.
#include <filesystem>
#include <string>
#include <system_error>

namespace tabulon {

inline bool IsSameFile(const std::string& a, const std::string& b)
{
    if (a == b) return true;
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

} // namespace tabulon
