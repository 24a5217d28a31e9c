#pragma once
// The real tabulon executable started in the background, so a test can run two at once or
// hold a lock while one waits; its output goes to files in a directory of its own.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace tabulon::fixtures {

class SpawnedProgram {
public:
    // fileSizeLimit: the child's RLIMIT_FSIZE in bytes (0: as the test's own).
    SpawnedProgram(const std::string& exe, const std::vector<std::string>& args, rlim_t fileSizeLimit = 0)
    {
        std::vector<std::string> argv{exe};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> raw;
        for (auto& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        const std::string out = dir_.File("out"), err = dir_.File("err");
        pid_ = fork();
        if (pid_ == 0) {
            const int in = open("/dev/null", O_RDONLY);
            const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(in, 0);
            dup2(o, 1);
            dup2(e, 2);
            if (fileSizeLimit > 0) {
                const rlimit limit{fileSizeLimit, fileSizeLimit};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            execv(raw[0], raw.data());
            _exit(127);
        }
    }
    ~SpawnedProgram()
    {
        if (pid_ > 0 && !finished_) Wait();
    }
    SpawnedProgram(const SpawnedProgram&) = delete;
    SpawnedProgram& operator=(const SpawnedProgram&) = delete;

    // Still running after waiting so long.
    bool RunningAfter(std::chrono::milliseconds wait)
    {
        std::this_thread::sleep_for(wait);
        int raw = 0;
        if (waitpid(pid_, &raw, WNOHANG) == 0) return true;
        Finish(raw);
        return false;
    }

    // Kills it outright (SIGKILL: nothing of its own runs any more) and waits for its end.
    RunResult Kill()
    {
        if (!finished_) ::kill(pid_, SIGKILL);
        return Wait();
    }

    RunResult Wait()
    {
        if (!finished_) {
            int raw = 0;
            waitpid(pid_, &raw, 0);
            Finish(raw);
        }
        return result_;
    }

private:
    void Finish(int raw)
    {
        finished_ = true;
        result_.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        const auto out = ReadBytes(dir_.File("out"));
        const auto err = ReadBytes(dir_.File("err"));
        result_.out.assign(out.begin(), out.end());
        result_.err.assign(err.begin(), err.end());
    }

    TempDir dir_;
    pid_t pid_ = -1;
    bool finished_ = false;
    RunResult result_;
};

} // namespace tabulon::fixtures
