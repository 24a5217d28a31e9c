#pragma once
// A private directory of the program, readable by this user alone, under the system's
// temporary directory: for the files of one outside program run (Ghostscript's input, output
// and its own temporary files), or for a desktop run's work files (TEMPJUNK.*). It is
// removed when the object goes; when the program is ended by SIGTERM, SIGINT, SIGHUP or
// SIGQUIT meanwhile, a signal handler kills the registered child and removes the directory
// before the program ends. A directory left by a run that could not clean up (it was killed
// outright) carries that run's process id in its name and is removed by the next run that
// makes one, once no process of that id is left; no other directory is ever touched.
#include <sys/types.h>

#include <string>

namespace tabulon {

enum class ScratchPurpose {
    OutsideProgram,  // "tabulon-scratch-PID-XXXXXX"
    WorkFiles,       // "tabulon-work-PID-XXXXXX"
};

class ScratchDirectory {
public:
    explicit ScratchDirectory(ScratchPurpose purpose = ScratchPurpose::OutsideProgram);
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

// The prefix of the directories' names: "tabulon-scratch-PID-", "tabulon-work-PID-".
std::string ScratchDirectoryPrefix(ScratchPurpose purpose = ScratchPurpose::OutsideProgram);

// Removes from temp the directories of ended runs: named as above with mkdtemp's six
// characters, owned by this user, of a process id no process has any more. The first
// directory a run makes does this for the system's temporary directory.
void RemoveDirectoriesOfEndedRuns(const std::string& temp);

} // namespace tabulon
