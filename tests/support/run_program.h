#pragma once
// Runs the real tabulon executable (path from the build), or a tool that reads what it
// wrote, and collects what it printed.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace tabulon::fixtures {

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
    // False when the shell found no such program.
    bool Started() const { return status != 127; }
};

inline std::string ShellQuoted(const std::string& s)
{
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// exe with args, in directory cwd when one is given; nothing on its standard input.
inline RunResult RunProgram(const std::string& exe, const std::vector<std::string>& args,
                            const std::string& cwd = {})
{
    TempDir dir;
    std::string command = cwd.empty() ? std::string() : "cd " + ShellQuoted(cwd) + " && ";
    command += ShellQuoted(exe);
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

// What a shell command printed on its standard output.
inline std::string ToolOutput(const std::string& command)
{
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
        pclose(p);
    }
    return out;
}

} // namespace tabulon::fixtures
