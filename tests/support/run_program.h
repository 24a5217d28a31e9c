#pragma once
// Runs the real tabulon executable (path from the build) and collects what it printed.
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace tabulon::fixtures {

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string ShellQuoted(const std::string& s)
{
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline RunResult RunProgram(const std::string& exe, const std::vector<std::string>& args)
{
    TempDir dir;
    std::string command = ShellQuoted(exe);
    for (const auto& a : args) command += " " + ShellQuoted(a);
    command += " >" + ShellQuoted(dir.File("out")) + " 2>" + ShellQuoted(dir.File("err")) + " </dev/null";
    const int raw = std::system(command.c_str());
    RunResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    const auto out = ReadBytes(dir.File("out"));
    const auto err = ReadBytes(dir.File("err"));
    r.out.assign(out.begin(), out.end());
    r.err.assign(err.begin(), err.end());
    return r;
}

} // namespace tabulon::fixtures
