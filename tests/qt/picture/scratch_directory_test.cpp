// The program's private directories: a run's own goes with it, one of a run that died goes
// at the next start, and nothing else in the temporary directory is ever touched.
#include "qt/picture/scratch_directory.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace tabulon {
namespace {

namespace fs = std::filesystem;

// The id of a process that has ended (and been waited for), so no process has it now.
pid_t EndedProcessId()
{
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST(ScratchDirectory, ARunsWorkDirectoryIsItsOwnAndGoesWithEverythingInIt)
{
    std::string path;
    {
        ScratchDirectory work(ScratchPurpose::WorkFiles);
        ASSERT_TRUE(work.IsValid());
        path = work.Path();
        const std::string name = fs::path(path).filename().string();
        EXPECT_EQ(name.substr(0, name.size() - 6), ScratchDirectoryPrefix(ScratchPurpose::WorkFiles));
        EXPECT_EQ(ScratchDirectoryPrefix(ScratchPurpose::WorkFiles), "tabulon-work-" + std::to_string(getpid()) + "-");
        struct stat info;
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << "this user's alone";
        for (const char* file : {"TEMPJUNK.LOF", "TEMPJUNK.LDB", "TEMPJUNK.LBG"}) std::ofstream(work.File(file)) << "x";
        fs::create_directory(work.File("inner"));
        std::ofstream(work.File("inner/more")) << "y";
    }
    EXPECT_FALSE(fs::exists(path));
}

TEST(ScratchDirectory, OnlyDirectoriesOfEndedRunsInTheProgramsOwnPatternAreRemoved)
{
    fixtures::TempDir temp;
    const std::string ended = std::to_string(EndedProcessId());
    const std::string mine = std::to_string(getpid());
    const struct {
        std::string name;
        bool directory;
        bool removed;
    } rows[] = {
        {"tabulon-work-" + ended + "-Ab3dEf", true, true},
        {"tabulon-scratch-" + ended + "-x1Y2z3", true, true},
        {"tabulon-work-" + mine + "-Ab3dEf", true, false},       // this run's own
        {"tabulon-work-1-Ab3dEf", true, false},                  // a process that runs
        {"tabulon-work-" + ended + "-short", true, false},       // not mkdtemp's six characters
        {"tabulon-work-" + ended + "Ab3dEf", true, false},
        {"tabulon-" + ended + "-Ab3dEf", true, false},           // an older run's name, owner unknown
        {"TEMPJUNK." + ended, true, false},
        {"tabulon-work-x-Ab3dEf", true, false},
        {"tabulon-work-" + ended + "-Zz9Zz9", false, false},     // a file, not a directory
    };
    for (const auto& r : rows) {
        const fs::path p = temp.Path() / r.name;
        if (r.directory) {
            fs::create_directory(p);
            std::ofstream(p / "TEMPJUNK.LDB") << "records";
        } else {
            std::ofstream(p) << "a file";
        }
    }
    // A link in the pattern to a directory of the user's: neither the link nor what it
    // points at goes.
    fs::create_directory(temp.Path() / "precious");
    std::ofstream(temp.Path() / "precious" / "keep") << "keep";
    fs::create_directory_symlink(temp.Path() / "precious", temp.Path() / ("tabulon-work-" + ended + "-L1nk00"));

    RemoveDirectoriesOfEndedRuns(temp.Path().string());
    for (const auto& r : rows) EXPECT_EQ(fs::exists(temp.Path() / r.name), !r.removed) << r.name;
    EXPECT_TRUE(fs::is_symlink(temp.Path() / ("tabulon-work-" + ended + "-L1nk00")));
    EXPECT_TRUE(fs::exists(temp.Path() / "precious" / "keep"));
}

} // namespace
} // namespace tabulon
