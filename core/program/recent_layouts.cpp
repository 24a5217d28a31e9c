/*
 * Keeps a short list of paths, newest first. Add stores absolute, normalised paths, while Remove
 * compares the text exactly, so it needs the spelling that Paths returns.
 */
#include "core/program/recent_layouts.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/base/same_file.h"

namespace tabulon {

namespace {

std::string Absolute(const std::string& path)
{
    // With an error code a failure doesn't throw, and the path is kept as given.
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.lexically_normal().string();
}

} // namespace

bool TRecentLayouts::Add(const std::string& path)
{
    if (path.empty()) return false;
    const std::string name = Absolute(path);
    if (!paths_.empty() && paths_.front() == name) return false;
    // A link or another spelling of a file on the list is that file.
    std::erase_if(paths_, [&](const std::string& p) { return IsSameFile(p, name); });
    paths_.insert(paths_.begin(), name);
    // With A, B, C, D listed, adding E drops D, while adding C only moves it to the top.
    if (paths_.size() > kMaxCount) paths_.resize(kMaxCount);
    return true;
}

bool TRecentLayouts::Remove(const std::string& path)
{
    return std::erase(paths_, path) > 0;
}

void TRecentLayouts::Assign(const std::vector<std::string>& paths)
{
    paths_.clear();
    for (const std::string& p : paths) {
        if (paths_.size() == kMaxCount) break;
        if (p.empty() || std::find(paths_.begin(), paths_.end(), p) != paths_.end()) continue;
        paths_.push_back(p);
    }
}

} // namespace tabulon
