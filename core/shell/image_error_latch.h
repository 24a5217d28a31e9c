#pragma once
// umImageError is posted once for each picture file and error code in one command: a
// damaged picture drawn on three windows, or on every label of a page, is reported once.
#include <cstdint>
#include <set>
#include <string>
#include <utility>

namespace tabulon {

class TImageErrorLatch {
public:
    // True the first time the file and code are seen since the last command began.
    bool First(const std::string& path, int32_t code) { return seen_.emplace(path, code).second; }
    void CommandBegins() { seen_.clear(); }

private:
    std::set<std::pair<std::string, int32_t>> seen_;
};

} // namespace tabulon
