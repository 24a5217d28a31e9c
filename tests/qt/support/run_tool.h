#pragma once
// Runs an outside program (the poppler tools) and collects what it printed.
#include <string>
#include <vector>

namespace tabulon {

struct ToolRun {
    bool started = false;
    int exitCode = -1;
    std::string output;  // standard output
};

ToolRun RunTool(const std::string& program, const std::vector<std::string>& args);

} // namespace tabulon
