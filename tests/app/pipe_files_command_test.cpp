// A named pipe in place of a file the commands read (the layout, its database files, a
// picture, a data file, a template file) is refused with its name, never waited on: each
// command runs with a deadline, so a regression fails instead of hanging.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/commands/layout_file.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/layout_fixtures.h"
#include "support/pipe_deadline.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

using namespace fixtures;
namespace fs = std::filesystem;

// Well past what any of these commands takes; timeout(1) ends a command that waits.
constexpr const char* kDeadlineSeconds = "30";
// The timeout command exits with 124 when it had to end the command itself, which tells a wait on
// the pipe apart from the status 1 of a refusal.
constexpr int kTimedOut = 124;

// Gives back the program's own exit status and stderr as long as it ends before the deadline. The
// cases pass bare file names, so cwd decides which files they reach.
RunResult Tabulon(const std::vector<std::string>& args, const std::string& cwd)
{
    // The order is fixed by timeout: first the seconds, then the program, then the program's own
    // arguments.
    std::vector<std::string> command{kDeadlineSeconds, TABULON_EXE};
    command.insert(command.end(), args.begin(), args.end());
    return RunProgram("timeout", command, cwd);
}

std::string NotRegular(const std::string& name) { return name + " is not a regular file; it is not read."; }

TEST(PipeFiles, EachCommandRefusesAPipeNamingIt)
{
    // Each case swaps one file for a pipe. The same pipe is tried with several commands because
    // each command has to refuse it.
    const struct Case {
        const char* pipe;  // made in place of the example's file
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {"ADDRESS.LDB", {"records", "ADDRESS.LOF"}, NotRegular("ADDRESS.LDB")},
        {"ADDRESS.LDB", {"export", "ADDRESS.LOF", "-o", "out.txt"}, NotRegular("ADDRESS.LDB")},
        {"ADDRESS.LDB", {"print", "ADDRESS.LOF", "-o", "out.pdf"}, NotRegular("ADDRESS.LDB")},
        {"ADDRESS.LDB", {"render", "ADDRESS.LOF", "-o", "out.png", "--dpi", "20"}, NotRegular("ADDRESS.LDB")},
        {"ADDRESS.LDB", {"sort", "ADDRESS.LOF", "1"}, NotRegular("ADDRESS.LDB")},
        {"ADDRESS.LBG", {"records", "ADDRESS.LOF"}, NotRegular("ADDRESS.LBG")},
        {"ADDRESS.LBG", {"export", "ADDRESS.LOF", "-o", "out.txt"}, NotRegular("ADDRESS.LBG")},
        {"ADDRESS.LBG", {"print", "ADDRESS.LOF", "-o", "out.pdf"}, NotRegular("ADDRESS.LBG")},
        {"ADDRESS.LBG", {"sort", "ADDRESS.LOF", "1"}, NotRegular("ADDRESS.LBG")},
        {"ADDRESS.LOF", {"dump", "ADDRESS.LOF"}, NotRegular("ADDRESS.LOF")},
        {"ADDRESS.LOF", {"records", "ADDRESS.LOF"}, NotRegular("ADDRESS.LOF")},
        {"ADDRESS.LOF", {"render", "ADDRESS.LOF", "-o", "out.png"}, NotRegular("ADDRESS.LOF")},
        {"ADDRESS.TXT", {"import", "--replace", "ADDRESS.TXT"}, NotRegular("ADDRESS.TXT")},
        {"ADDRESS.XLSX", {"import", "--replace", "ADDRESS.XLSX"}, NotRegular("ADDRESS.XLSX")},
        {"TEMPLATES.xml", {"stocks", "--import", "TEMPLATES.xml", "--stocks", "S.DAT"}, "TEMPLATES.xml: is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pipe) + ": " + c.args[0]);
        // A new directory for each case keeps the pipe or output of one case from being found by
        // the next.
        TempDir dir;
        for (const char* name : {"ADDRESS.LOF", "ADDRESS.LBG", "ADDRESS.LDB"}) {
            fs::copy_file(fs::path(TABULON_DATA_DIR) / "examples" / name, dir.File(name));
        }
        // A pipe cannot be made under a name already in use, so the copied file goes first. For
        // ADDRESS.TXT, ADDRESS.XLSX and TEMPLATES.xml nothing was copied, and remove then just
        // returns false.
        fs::remove(dir.File(c.pipe));
        ASSERT_TRUE(MakePipe(dir.File(c.pipe)));
        const RunResult r = Tabulon(c.args, dir.Path().string());
        // Checked before the status, so that a wait is reported as a wait and not merely as a
        // status other than 1.
        ASSERT_NE(r.status, kTimedOut) << "waited on the pipe";
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Commands such as sort and import --replace write files too, so this checks that the
        // refused name still holds a pipe.
        EXPECT_TRUE(IsPipe(dir.File(c.pipe))) << "left as it is";
    }
}

TEST(PipeFiles, APipeAsClipArtIsLeftOutAndNamedOnce)
{
    TempDir dir;
    const std::string pipe = dir.File("logo.png");
    ASSERT_TRUE(MakePipe(pipe));
    ScriptedUi ui;
    TProgramState s(ui);
    // The size is one more than the path's length, which counts the zero that ends the string.
    AddBytes(s.Document, okClipArt, {1000, 1000, 3000, 2000}, pipe.size() + 1, pipe);
    AddRectangle(s.Document, 4000, 5000, 5000, 6000);
    const std::string layout = dir.File("pictures.lof");
    // The program runs as a process of its own, so the layout built here has to reach it as a
    // file.
    ASSERT_TRUE(SaveLayout(s, layout));
    for (const std::string command : {"render", "print"}) {
        SCOPED_TRACE(command);
        const std::string out = dir.File(command == "render" ? "out.png" : "out.pdf");
        std::vector<std::string> args{command, layout, "-o", out};
        if (command == "render") args.insert(args.end(), {"--dpi", "30", "--layout"});
        const RunResult r = Tabulon(args, {});
        ASSERT_NE(r.status, kTimedOut) << "waited on the pipe";
        EXPECT_EQ(r.status, 0) << r.err;
        // Compared whole, not searched: a second report of the picture, or any other line, fails
        // here. Unlike a pipe in place of the layout, the lost picture leaves the status at 0.
        EXPECT_EQ(r.err, "tabulon: " + pipe + ": File Not Found\n");
        EXPECT_TRUE(fs::is_regular_file(out));
    }
}

} // namespace
} // namespace tabulon
