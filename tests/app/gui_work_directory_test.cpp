// The desktop program's private work directory (where an unnamed layout's TEMPJUNK files
// live) over the real executable: it goes when the run is ended, and one a run left when it
// was killed outright goes when the next run starts.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "support/eventually.h"

namespace tabulon {
namespace {

namespace fs = std::filesystem;

// The desktop program on the offscreen platform, its temporary, settings and data folders in
// dir, started in dir.
pid_t StartDesktop(const fixtures::TempDir& dir)
{
    const std::string temp = dir.File("tmp"), config = dir.File("config"), data = dir.File("data");
    const pid_t run = fork();
    if (run == 0) {
        setenv("TMPDIR", temp.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        if (chdir(dir.Path().c_str()) != 0) _exit(126);
        for (int s : {SIGINT, SIGTERM, SIGHUP}) signal(s, SIG_DFL);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        execl(TABULON_EXE, TABULON_EXE, "gui", "--no-splash", nullptr);
        _exit(127);
    }
    return run;
}

// The run's work directory, once it has made it; empty while it has none.
std::string WorkDirectoryOf(const std::string& temp, pid_t run)
{
    const std::string prefix = "tabulon-work-" + std::to_string(run) + "-";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(temp, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) return entry.path().string();
    }
    return {};
}

TEST(GuiWorkDirectory, GoesWithTheRunAndWhatAKilledRunLeftGoesAtTheNextStart)
{
    fixtures::TempDir dir;
    const std::string temp = dir.File("tmp");
    fs::create_directory(temp);
    // Another program's directory beside them is never touched.
    fs::create_directory(temp + "/tabulon-XXXXXX-not-ours");

    const struct {
        int signal;
        bool removedAtOnce;  // else by the next run
    } cases[] = {{SIGTERM, true}, {SIGINT, true}, {SIGHUP, true}, {SIGKILL, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signal);
        const pid_t run = StartDesktop(dir);
        ASSERT_GT(run, 0);
        std::string work;
        ASSERT_TRUE(fixtures::Eventually([&] { return !(work = WorkDirectoryOf(temp, run)).empty(); }, std::chrono::seconds(20)));
        // The frame is up once the program has been running for a moment; a signal then ends it.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(run, c.signal);
        int status = 0;
        ASSERT_EQ(waitpid(run, &status, 0), run);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
        if (c.removedAtOnce) {
            EXPECT_FALSE(fs::exists(work));
            continue;
        }
        EXPECT_TRUE(fs::exists(work));
        const pid_t next = StartDesktop(dir);
        ASSERT_GT(next, 0);
        std::string nextWork;
        ASSERT_TRUE(fixtures::Eventually([&] { return !(nextWork = WorkDirectoryOf(temp, next)).empty(); }, std::chrono::seconds(20)));
        EXPECT_FALSE(fs::exists(work)) << "removed as the next run made its own";
        kill(next, SIGTERM);
        ASSERT_EQ(waitpid(next, &status, 0), next);
        EXPECT_FALSE(fs::exists(nextWork));
    }
    EXPECT_TRUE(fs::exists(temp + "/tabulon-XXXXXX-not-ours"));
}

} // namespace
} // namespace tabulon
