/*
 * Runs the built program as a child process with no display to connect to and checks its exit
 * status and output. Starting the desktop must end with status 2 and a message on stderr, while
 * the command-line parts must still work.
 */
#include <gtest/gtest.h>

#include "support/run_program.h"

namespace tabulon {
namespace {

using fixtures::RunProgram;

// The program with no display of any kind in its environment.
fixtures::RunResult RunWithoutDisplay(std::vector<std::string> args)
{
    // env removes the three variables and then starts the program with the arguments that follow.
    // QT_QPA_PLATFORM goes too, since a value such as offscreen inherited from the test run would
    // let Qt start without a display.
    std::vector<std::string> all = {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", TABULON_EXE};
    all.insert(all.end(), args.begin(), args.end());
    return RunProgram("env", all);
}

TEST(DesktopStart, WithoutADisplayTheDesktopProgramSaysSoAndExitsTwo)
{
    const std::vector<std::vector<std::string>> cases = {
        {}, {"gui"}, {"gui", "ADDRESS.LOF"}, {"--no-splash"}, {"gui", "--no-splash", "ADDRESS.LOF"}};
    for (const auto& args : cases) {
        // back() on an empty vector is undefined, so the case without arguments gets its own
        // label.
        SCOPED_TRACE(args.empty() ? "no arguments" : args.back());
        const auto r = RunWithoutDisplay(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "tabulon: no display (set DISPLAY, or use a command: tabulon --help)\n");
        EXPECT_EQ(r.out, "");
    }
}

// A file manager hands over every file it was given; the program holds one layout.
TEST(DesktopStart, OfSeveralLayoutsTheFirstOpensAndTheOthersAreNamed)
{
    const auto r = RunWithoutDisplay({"gui", "A.LOF", "B.LOF", "C.LOF"});
    EXPECT_EQ(r.status, 2);
    // The whole of stderr is compared: the extra layouts are named in the order given, ahead of
    // the display message.
    EXPECT_EQ(r.err, "tabulon: one layout at a time: B.LOF was not opened\n"
                     "tabulon: one layout at a time: C.LOF was not opened\n"
                     "tabulon: no display (set DISPLAY, or use a command: tabulon --help)\n");
}

TEST(DesktopStart, TheCommandsNeedNoDisplay)
{
    const auto r = RunWithoutDisplay({"stocks", "--stocks", std::string(TABULON_DATA_DIR) + "/LBSPECS.DAT"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Address"), std::string::npos);
    const auto help = RunWithoutDisplay({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("tabulon [gui [LAYOUT.LOF]] [--no-splash]"), std::string::npos);
}

} // namespace
} // namespace tabulon
