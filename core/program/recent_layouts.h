#pragma once
// The layouts used last, newest first: the File menus offer them again, and the desktop
// program keeps them in its settings from one run to the next.
#include <cstddef>
#include <string>
#include <vector>

namespace tabulon {

class TRecentLayouts {
public:
    static constexpr size_t kMaxCount = 4;

    const std::vector<std::string>& Paths() const { return paths_; }

    // A layout opened or saved goes to the top; the same file further down goes, and the
    // oldest beyond kMaxCount. A relative path is kept as an absolute one, so the list
    // still names the file from another directory. False when the list stays as it was.
    bool Add(const std::string& path);
    // False when the path was not on the list.
    bool Remove(const std::string& path);
    // The list as the settings kept it: in its order, without empty names and repeats, at
    // most kMaxCount.
    void Assign(const std::vector<std::string>& paths);

private:
    std::vector<std::string> paths_;
};

} // namespace tabulon
