#pragma once
// A private directory for the files of one outside program run (Ghostscript's input, output
// and its own temporary files), readable by this user alone, under the system's temporary
// directory. It is removed when the object goes; when the program is ended by SIGTERM, SIGINT,
// SIGHUP or SIGQUIT meanwhile, a signal handler kills the registered child and removes the
// directory before the program ends. A directory left by a run that could not clean up (it
// was killed outright) carries that run's process id in its name and is removed by the next
// run that makes one.
#include <sys/types.h>

#include <string>

namespace tabulon {

class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    // False when the directory could not be made.
    bool IsValid() const { return !path_.empty(); }
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

    // The process working in the directory, killed first should a signal end the program;
    // 0 when it has ended.
    void SetChild(pid_t pid);

    // Removes the directory with everything in it now; later calls do nothing.
    void Remove();

private:
    std::string path_;
    int slot_ = -1;
};

// The prefix of the directories' names: "tabulon-scratch-PID-".
std::string ScratchDirectoryPrefix();

} // namespace tabulon
