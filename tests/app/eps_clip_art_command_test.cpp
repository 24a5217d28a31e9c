// EPS clip art from a hostile hand: its PostScript may touch no file outside its own private
// directory, the label still prints without it, and the private directory goes however the
// run ends.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>

#include "core/commands/layout_file.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/layout_fixtures.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/eventually.h"

namespace tabulon {
namespace {

using namespace fixtures;
namespace fs = std::filesystem;

// The system's temporary directory as the program and its children see it, for one test.
class TemporaryDirectoryVariable {
public:
    explicit TemporaryDirectoryVariable(const std::string& path)
    {
        if (const char* old = std::getenv("TMPDIR")) old_ = old;
        setenv("TMPDIR", path.c_str(), 1);
    }
    ~TemporaryDirectoryVariable()
    {
        if (old_) setenv("TMPDIR", old_->c_str(), 1);
        else unsetenv("TMPDIR");
    }

private:
    std::optional<std::string> old_;
};

std::string EpsFile(const std::string& body)
{
    return "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 72 72\n" + body + "\nshowpage\n%%EOF\n";
}

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string ReadText(const std::string& path)
{
    const auto bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// A layout with the picture in a 1-inch box at (1, 1) inch and a red square at (3, 1) inch.
std::string PictureLayout(const TempDir& dir, const std::string& picture)
{
    ScriptedUi ui;
    TProgramState s(ui);
    AddBytes(s.Document, okClipArt, {1000, 1000, 2000, 2000}, picture.size() + 1, picture);
    TObjectStyle red = StartupStyle();
    red.PenWidth = 0;
    red.FillColor = RGB(255, 0, 0);
    AddRectangle(s.Document, 3000, 1000, 4000, 2000, red);
    const std::string layout = dir.File("PICTURE.LOF");
    EXPECT_TRUE(SaveLayout(s, layout));
    return layout;
}

// The private directories in directory, by name. (Qt makes its runtime directory there too.)
std::vector<std::string> ScratchNames(const std::string& directory)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(directory, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("tabulon-scratch-", 0) == 0) names.push_back(name);
    }
    return names;
}

TEST(EpsClipArtCommand, PostScriptCannotDeleteWriteOrReadFilesAndTheLabelPrintsWithoutIt)
{
    TempDir dir;
    const std::string temp = dir.File("tmp");
    fs::create_directory(temp);
    const std::string victim = temp + "/victim", created = temp + "/created", secret = temp + "/secret";

    // Each picture fills its box black once the file operation went through.
    const struct {
        const char* what;
        std::string postscript;
    } cases[] = {
        {"delete", "(" + victim + ") deletefile 0 0 72 72 rectfill"},
        {"write", "(" + created + ") (w) file dup (written) writestring closefile 0 0 72 72 rectfill"},
        {"read", "(" + secret + ") (r) file 6 string readstring pop (secret) eq { 0 0 72 72 rectfill } if"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteText(victim, "victim");
        WriteText(secret, "secret");
        fs::remove(created);
        const std::string eps = dir.File(std::string(c.what) + ".eps");
        WriteText(eps, EpsFile(c.postscript));
        const std::string png = dir.File("out.png");
        RunResult r;
        {
            TemporaryDirectoryVariable variable(temp);
            r = RunProgram(TABULON_EXE, {"render", PictureLayout(dir, eps), "-o", png, "--dpi", "100", "--layout"});
        }
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "tabulon: " + eps + ": Corrupted File\n");
        EXPECT_EQ(ReadText(victim), "victim");
        EXPECT_FALSE(fs::exists(created));
        EXPECT_EQ(ScratchNames(temp), std::vector<std::string>{});

        QImage image;
        ASSERT_TRUE(image.load(QString::fromStdString(png)));
        EXPECT_EQ(image.pixel(150, 150), qRgb(255, 255, 255));  // no picture
        EXPECT_EQ(image.pixel(350, 150), qRgb(255, 0, 0));      // the rest of the label
    }
}

// The ids of the processes whose command line names text.
std::vector<pid_t> ProcessesNaming(const std::string& text)
{
    std::vector<pid_t> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string commandLine = ReadText(entry.path().string() + "/cmdline");
        if (commandLine.find(text) != std::string::npos) found.push_back(pid_t(std::stol(name)));
    }
    return found;
}

TEST(EpsClipArtCommand, APrivateDirectoryGoesWhenTheRunIsKilled)
{
    TempDir dir;
    const std::string temp = dir.File("tmp");
    fs::create_directory(temp);
    const std::string endless = dir.File("endless.eps");
    WriteText(endless, EpsFile("{ 1 pop } loop"));
    const std::string layout = PictureLayout(dir, endless);
    const std::string png = dir.File("out.png");

    const struct {
        int signal;
        bool removedAtOnce;  // else by the next run
    } cases[] = {{SIGTERM, true}, {SIGINT, true}, {SIGHUP, true}, {SIGKILL, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signal);
        const pid_t run = fork();
        ASSERT_GE(run, 0);
        if (run == 0) {
            setenv("TMPDIR", temp.c_str(), 1);
            signal(SIGINT, SIG_DFL);
            signal(SIGTERM, SIG_DFL);
            signal(SIGHUP, SIG_DFL);
            const int null = open("/dev/null", O_RDWR);
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
            execl(TABULON_EXE, TABULON_EXE, "render", layout.c_str(), "-o", png.c_str(), "--layout", nullptr);
            _exit(127);
        }
        // Ghostscript runs on the picture in the run's private directory.
        const std::string prefix = "tabulon-scratch-" + std::to_string(run) + "-";
        std::string scratch;
        ASSERT_TRUE(fixtures::Eventually([&] {
            for (const std::string& name : ScratchNames(temp)) {
                if (name.rfind(prefix, 0) == 0) scratch = temp + "/" + name;
            }
            return !scratch.empty() && !ProcessesNaming(scratch).empty();
        }, std::chrono::seconds(10)));
        kill(run, c.signal);
        int status = 0;
        ASSERT_EQ(waitpid(run, &status, 0), run);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
        EXPECT_TRUE(fixtures::Eventually([&] { return ProcessesNaming(scratch).empty(); }, std::chrono::seconds(10)));
        if (c.removedAtOnce) {
            EXPECT_EQ(ScratchNames(temp), std::vector<std::string>{});
            continue;
        }
        EXPECT_TRUE(fs::exists(scratch));
        // The next run that makes a private directory removes what the killed one left.
        const std::string halves = std::string(TABULON_FIXTURES_DIR) + "/pictures/halves.eps";
        TemporaryDirectoryVariable variable(temp);
        const RunResult r = RunProgram(TABULON_EXE, {"render", PictureLayout(dir, halves), "-o", png, "--layout"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(ScratchNames(temp), std::vector<std::string>{});
    }
}

} // namespace
} // namespace tabulon
