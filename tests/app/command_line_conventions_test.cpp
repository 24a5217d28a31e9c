// What every command of the command line keeps to, through the real executable: "-o -" sends
// the same bytes a file gets, and only when they are complete; help goes to stdout with
// status 0; an error line starts with "tabulon: " and gives the system's reason; the usage
// follows an error only when the command line itself was wrong.
#include <gtest/gtest.h>

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/run_program.h"
#include "support/system_words.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

namespace fs = std::filesystem;
using fixtures::RunResult;
using fixtures::SystemWords;
using fixtures::TempDir;

// Where the child's standard output goes.
enum class Stdout { File, Full, ClosedPipe, Terminal };

// tabulon with args, its stdout as told, stderr collected; the temporary folder of "-o -"
// is tmp, and Qt's hashes are seeded alike so that two runs write the same PDF. The locale is
// the test's environment's unless lcAll names one.
RunResult Tabulon(const std::vector<std::string>& args, const std::string& tmp, Stdout to = Stdout::File,
                  const char* lcAll = nullptr)
{
    // The captures lie in a folder of this call's own, apart from the folders of the tests, so a
    // Snapshot of those never shows them.
    TempDir dir;
    const std::string out = dir.File("out"), err = dir.File("err");
    int stdoutFd = -1;
    int terminal = -1;
    if (to == Stdout::File) stdoutFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // /dev/full opens like a file and refuses each write with ENOSPC: a full disk without filling
    // one.
    if (to == Stdout::Full) stdoutFd = open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (to == Stdout::ClosedPipe) {
        // No reader from the start: every write fails, whenever it comes.
        int p[2];
        if (pipe2(p, O_CLOEXEC) != 0) return {};
        close(p[0]);
        stdoutFd = p[1];
    }
    if (to == Stdout::Terminal) {
        // A pseudo-terminal: the program gets the slave end, for which isatty is true, and this
        // end reads what it shows. O_NOCTTY keeps it from becoming the test's own controlling
        // terminal.
        terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        // The slave can be opened only after grantpt and unlockpt, in this order.
        if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) return {};
        stdoutFd = open(ptsname(terminal), O_RDWR | O_NOCTTY | O_CLOEXEC);
        // With nothing to read the read must come back at once with -1. A blocking one would hold
        // the loop below before it gets to waitpid while the program is silent.
        fcntl(terminal, F_SETFL, O_NONBLOCK);
    }
    if (stdoutFd < 0) return {};
    std::vector<std::string> argv{TABULON_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    // The pointers lead into argv's own strings, so argv must not change from here to execv. The
    // null pushed after them is the end execv looks for.
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // Standard input is at its end from the start, so a command that reads it cannot wait for
        // somebody to type.
        const int in = open("/dev/null", O_RDONLY);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // dup2 gives descriptors 0 to 2 without the close-on-exec flag, so they outlive execv,
        // while stdoutFd itself and the terminal's master end, opened with O_CLOEXEC, are closed
        // by it.
        dup2(in, 0);
        dup2(stdoutFd, 1);
        dup2(e, 2);
        // Set after the fork, the variables reach the program alone; the test's own environment,
        // which later runs inherit, stays as it was.
        setenv("QT_HASH_SEED", "0", 1);
        setenv("TMPDIR", tmp.c_str(), 1);
        if (lcAll) setenv("LC_ALL", lcAll, 1);
        execv(raw[0], raw.data());
        // Reached only when execv failed. _exit leaves out the exit handlers and the flushing of
        // buffers copied from the test process, which would otherwise happen twice; the caller
        // sees 127 as the status.
        _exit(127);
    }
    // The child has its own copy. Kept open here, the slave end or the pipe's writing end would
    // still have a holder after the program is gone.
    close(stdoutFd);
    int status = 0;
    std::string shown;
    for (;;) {
        // What reaches a terminal is read off it, so that a program writing there never waits.
        char buffer[4096];
        // Skipped without a terminal. With one it takes what is there and stops at the first read
        // that gives nothing, be it an empty terminal (EAGAIN) or one whose other end is closed
        // (EIO).
        for (ssize_t n; terminal >= 0 && (n = read(terminal, buffer, sizeof buffer)) > 0;) shown.append(buffer, size_t(n));
        // With a terminal waitpid only asks, and 0 means the program still runs: sleep 10 ms, read
        // again. Otherwise there is nothing to read meanwhile and waitpid itself waits for the
        // end.
        if (waitpid(pid, &status, terminal >= 0 ? WNOHANG : 0) != 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (terminal >= 0) close(terminal);
    RunResult r;
    // A program ended by a signal has no exit status and gets -1, which no case expects. So a
    // death by SIGPIPE on the closed pipe cannot pass for the status 1 wanted there.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const auto o = fixtures::ReadBytes(out);
    const auto e = fixtures::ReadBytes(err);
    r.out = to == Stdout::Terminal ? shown : std::string(o.begin(), o.end());
    r.err.assign(e.begin(), e.end());
    return r;
}

// The newline that ends the text adds no empty line: "a\nb\n" gives two lines, and an empty text
// none.
std::vector<std::string> Lines(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// rfind with position 0 tries the start of text alone, so a match further on does not count and a
// long PDF is not searched through.
bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// All but the time the PDF was made.
std::string WithoutCreationDate(std::string pdf)
{
    // Cuts from the slash up to the closing parenthesis, which stays: "/CreationDate (D:1) /X"
    // becomes ") /X". Both PDFs compared go through this, so the rest lines up even if the dates
    // differ in length. A PDF without the entry comes back whole.
    const size_t date = pdf.find("/CreationDate (");
    if (date != std::string::npos) pdf.erase(date, pdf.find(')', date) - date);
    return pdf;
}

// Gives each test a fresh copy of the example layout with its data files and the stock list in
// dir, and runs the program with its temporary files in a folder under tmp. As the two are apart,
// a Snapshot of dir taken before and after a run tells what the command left beside the layout,
// while ExpectNoTemporaryLeft looks at the other folder.
class CommandLineConventions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The layout's files keep their common name and stay together in one folder. Copies are
        // used so that a command writing there would change dir and not the examples.
        for (const char* ext : {".LOF", ".LBG", ".LDB"}) {
            fs::copy_file(std::string(TABULON_DATA_DIR) + "/examples/ADDRESS" + ext, dir.File(std::string("ADDRESS") + ext));
        }
        fs::copy_file(std::string(TABULON_DATA_DIR) + "/LBSPECS.DAT", dir.File("LBSPECS.DAT"));
        // Has to be there before the first run: Run names it as TMPDIR, and ExpectNoTemporaryLeft
        // iterates over it, which throws for a folder that does not exist.
        fs::create_directory(tmp.File("t"));
    }

    // The locale stays that of the environment, so expected messages take the system's reason from
    // SystemWords rather than spelling it out.
    RunResult Run(const std::vector<std::string>& args, Stdout to = Stdout::File)
    {
        return Tabulon(args, tmp.File("t"), to);
    }
    std::string Layout() const { return dir.File("ADDRESS.LOF"); }
    std::string Stocks() const { return dir.File("LBSPECS.DAT"); }
    // The temporary folder of "-o -" is gone after every run, however it ended. (Qt keeps
    // a runtime folder of its own there when the environment names none.)
    void ExpectNoTemporaryLeft() const
    {
        for (const auto& e : fs::directory_iterator(tmp.File("t"))) {
            EXPECT_FALSE(StartsWith(e.path().filename().string(), "tabulon")) << e.path();
        }
    }

    TempDir dir;
    TempDir tmp;
};

// Runs each command twice, first into a file and then to "-", and compares the two outputs.
TEST_F(CommandLineConventions, DashSendsTheBytesAFileGets)
{
    const struct {
        std::string what;
        std::vector<std::string> args;  // after the layout
        bool pdf;
    } cases[] = {
        {"print", {"--stocks", Stocks()}, true},
        {"print, a page range", {"--stocks", Stocks(), "--from", "2", "--to", "2"}, true},
        {"render", {"--stocks", Stocks(), "--dpi", "40"}, false},
        {"render mono", {"--stocks", Stocks(), "--dpi", "40", "--colours", "mono"}, false},
        {"render the layout", {"--layout", "--dpi", "40"}, false},
        {"export", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case's name begins with its command: "print, a page range" gives "print", and
        // "export", with neither blank nor comma, is taken whole. A new case must keep to this.
        const std::string command = c.what.substr(0, c.what.find_first_of(" ,"));
        const std::string file = dir.File("out");
        std::vector<std::string> toFile{command, Layout(), "-o", file};
        toFile.insert(toFile.end(), c.args.begin(), c.args.end());
        std::vector<std::string> toStdout{command, Layout(), "-o", "-"};
        toStdout.insert(toStdout.end(), c.args.begin(), c.args.end());

        const RunResult written = Run(toFile);
        ASSERT_EQ(written.status, 0) << written.err;
        const auto bytes = fixtures::ReadBytes(file);
        std::string expected(bytes.begin(), bytes.end());
        // The bytes are in expected by now. The file goes before the snapshot, so that the run to
        // stdout must leave the folder without any "out", and the next case starts without one
        // too.
        fs::remove(file);
        const auto before = dir.Snapshot();

        const RunResult sent = Run(toStdout);
        ASSERT_EQ(sent.status, 0) << sent.err;
        EXPECT_EQ(sent.err, "");
        // Two empty outputs would be equal, so the comparison below means something only after
        // this.
        ASSERT_FALSE(sent.out.empty());
        if (c.pdf) {
            EXPECT_TRUE(StartsWith(sent.out, "%PDF-"));
            // The two runs can fall in different seconds, so only the creation date may differ.
            // Pictures and exports are held to every byte.
            EXPECT_EQ(WithoutCreationDate(sent.out), WithoutCreationDate(expected));
        } else {
            EXPECT_EQ(sent.out, expected);
        }
        // Nothing was written beside the layout, and no file called "-".
        EXPECT_TRUE(dir.Snapshot() == before);
        ExpectNoTemporaryLeft();
    }
}

// Each case must end with its one error line and nothing else. Status 2 is for a request that
// cannot be met, a page that is not there or a terminal as the target; status 1 is for a write
// that failed.
TEST_F(CommandLineConventions, DashSendsNothingWhenTheJobFailsOrTheOutputCannotTakeIt)
{
    const struct {
        std::string what;
        std::vector<std::string> args;
        Stdout to;
        int status;
        std::string error;
    } cases[] = {
        {"a page past the last", {"render", Layout(), "-o", "-", "--page", "9"}, Stdout::File, 2,
         "tabulon: --page 9: the labels fill 2 pages"},
        {"a print range past the last", {"print", Layout(), "-o", "-", "--from", "9"}, Stdout::File, 2,
         "tabulon: --from 9: the labels fill 2 pages"},
        {"a full disk", {"print", Layout(), "-o", "-"}, Stdout::Full, 1,
         "tabulon: the standard output cannot be written (" + SystemWords(ENOSPC) + ")."},
        {"a full disk for a picture", {"render", Layout(), "-o", "-", "--dpi", "20"}, Stdout::Full, 1,
         "tabulon: the standard output cannot be written (" + SystemWords(ENOSPC) + ")."},
        {"a full disk for an export", {"export", Layout(), "-o", "-"}, Stdout::Full, 1,
         "tabulon: the standard output cannot be written (" + SystemWords(ENOSPC) + ")."},
        {"a reader that went away", {"print", Layout(), "-o", "-"}, Stdout::ClosedPipe, 1,
         "tabulon: the standard output cannot be written (" + SystemWords(EPIPE) + ")."},
        {"a terminal", {"render", Layout(), "-o", "-", "--dpi", "20"}, Stdout::Terminal, 2,
         "tabulon: -o -: the standard output is a terminal; send it to a file or a pipe"},
        {"a terminal for a PDF", {"print", Layout(), "-o", "-"}, Stdout::Terminal, 2,
         "tabulon: -o -: the standard output is a terminal; send it to a file or a pipe"},
    };
    const auto before = dir.Snapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult r = Run(c.args, c.to);
        EXPECT_EQ(r.status, c.status) << r.err;
        // Compared whole, not by its start: a second message or a usage after the error fails the
        // case.
        EXPECT_EQ(r.err, c.error + "\n");
        // Matters most for the pages past the last: an output begun before the range was checked
        // would show up here.
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(dir.Snapshot() == before);
        ExpectNoTemporaryLeft();
    }
}

TEST_F(CommandLineConventions, HelpPrintsTheUsageOnStandardOutput)
{
    const RunResult all = Run({"help"});
    ASSERT_EQ(all.status, 0) << all.err;
    EXPECT_TRUE(StartsWith(all.out, "usage: tabulon COMMAND ...\n"));
    for (const char* line : {"  tabulon dump LAYOUT.LOF\n", "  tabulon help [COMMAND]", "  tabulon --version",
                             "  tabulon [gui [LAYOUT.LOF]] [--no-splash]"}) {
        EXPECT_NE(all.out.find(line), std::string::npos) << line;
    }
    // Only the start of the help is compared. An entry ending in a newline fixes the whole first
    // line; one ending in a blank leaves the options after it open.
    const struct {
        std::vector<std::string> args;
        std::string usage;  // the start of what help prints
    } cases[] = {
        {{"--help"}, all.out},
        {{"-h"}, all.out},
        {{"help", "dump"}, "usage: tabulon dump LAYOUT.LOF\n"},
        {{"dump", "--help"}, "usage: tabulon dump LAYOUT.LOF\n"},
        {{"help", "print"}, "usage: tabulon print LAYOUT.LOF (-o OUT.pdf | --printer NAME|default) "},
        {{"print", "--help"}, "usage: tabulon print LAYOUT.LOF (-o OUT.pdf | --printer NAME|default) "},
        // Help is all it does, whatever else the line holds.
        {{"print", Layout(), "-o", dir.File("x.pdf"), "--help"}, "usage: tabulon print LAYOUT.LOF "},
        {{"render", "--help"}, "usage: tabulon render LAYOUT.LOF -o OUT.png "},
        {{"import", "--help"}, "usage: tabulon import DATAFILE "},
        {{"stocks", "--import", "--help"}, "usage: tabulon stocks "},
        {{"sort", "--help"}, "usage: tabulon sort LAYOUT.LOF KEY... "},
        {{"help", "gui"}, "usage: tabulon [gui [LAYOUT.LOF]] [--no-splash]\n"},
        {{"gui", "--help"}, "usage: tabulon [gui [LAYOUT.LOF]] [--no-splash]\n"},
        {{"help", "help"}, "usage: tabulon help [COMMAND]"},
    };
    // One snapshot serves all the cases: the print line that names x.pdf as well as --help must
    // not have made that file.
    const auto before = dir.Snapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const RunResult r = Run(c.args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_TRUE(StartsWith(r.out, c.usage)) << r.out;
    }
    EXPECT_TRUE(dir.Snapshot() == before);

    // Asking for help on an unknown command is itself a wrong command line: status 2, the usage of
    // help on stderr, and nothing on stdout that a pipe could take for an answer.
    const RunResult unknown = Run({"help", "nope"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(StartsWith(unknown.err, "tabulon: help: unknown command \"nope\"\nusage: tabulon help")) << unknown.err;
    EXPECT_EQ(unknown.out, "");
    // Help is output like any other: when it cannot be written the command fails with status 1
    // instead of reporting success.
    const RunResult full = Run({"help", "print"}, Stdout::Full);
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "tabulon: the standard output cannot be written (" + SystemWords(ENOSPC) + ").\n");
}

// Goes through refused files, impossible options and wrong command lines, and checks for each the
// status, the start of the first error line and whether the usage follows. Where it does, it must
// be the very text that help prints for the command.
TEST_F(CommandLineConventions, ErrorLinesNameTheProgramAndTheReasonAndTheUsageOnlyForABadCommandLine)
{
    // The bad inputs lie outside dir, whose snapshot then speaks only of what the commands wrote
    // there.
    TempDir other;
    const std::string missing = other.File("missing.LOF");
    const std::string notLayout = other.File("NOTE.LOF");
    other.Write("NOTE.LOF", "hello, this is no layout");
    const std::string locked = other.File("LOCKED.LOF");
    fs::copy_file(Layout(), locked);
    chmod(locked.c_str(), 0);
    // Root opens a file whatever its mode, so the locked layout would give no EACCES; its check is
    // left out then.
    const bool root = geteuid() == 0;

    const std::string noSuchFile = ": the file cannot be opened (" + SystemWords(ENOENT) + ").";
    // first needs to hold only the beginning of the line, so "the stock list has " leaves the
    // number of stocks open.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string first;  // the first line of stderr
        bool usage;         // the command's usage follows it
    } cases[] = {
        // Refused files: the reason, no usage.
        {{"dump", missing}, 1, "tabulon: " + missing + noSuchFile, false},
        {{"records", missing}, 1, "tabulon: " + missing + noSuchFile, false},
        {{"print", missing, "-o", dir.File("x.pdf")}, 1, "tabulon: " + missing + noSuchFile, false},
        {{"render", missing, "-o", "-"}, 1, "tabulon: " + missing + noSuchFile, false},
        {{"export", missing, "-o", dir.File("x.txt")}, 1, "tabulon: " + missing + noSuchFile, false},
        {{"sort", missing, "NAME"}, 1, "tabulon: " + missing + noSuchFile, false},
        {{"import", other.File("missing.csv")}, 1, "tabulon: " + other.File("missing.csv") + noSuchFile, false},
        {{"dump", other.Path().string()}, 1, "tabulon: " + other.Path().string() + ": the file cannot be opened (" + SystemWords(EISDIR) + ").", false},
        {{"dump", notLayout}, 1, "tabulon: Not a valid object data file.", false},
        {{"print", notLayout, "-o", dir.File("x.pdf")}, 1, "tabulon: Not a valid object data file.", false},
        {{"print", Layout(), "-o", dir.File("x.pdf"), "--stocks", other.File("NONE.DAT")}, 1,
         "tabulon: " + other.File("NONE.DAT") + " missing (" + SystemWords(ENOENT) + ").", false},
        {{"stocks", "--import", other.File("none.xml")}, 1,
         "tabulon: " + other.File("none.xml") + ": cannot be read (" + SystemWords(ENOENT) + "); nothing imported", false},
        {{"print", Layout(), "-o", other.File("no-dir/x.pdf")}, 1, "tabulon: " + other.File("no-dir/x.pdf"), false},
        // Options that ask for what the layout has not: no usage either.
        {{"render", Layout(), "-o", dir.File("x.png"), "--page", "9"}, 2, "tabulon: --page 9: the labels fill 2 pages", false},
        {{"print", Layout(), "-o", dir.File("x.pdf"), "--stock", "99999"}, 2, "tabulon: --stock 99999: the stock list has ", false},
        {{"sort", Layout(), "NOSUCHFIELD"}, 2, "tabulon: sort: the layout has no field \"NOSUCHFIELD\"", false},
        {{"print", Layout(), "-o", dir.File("ADDRESS.LDB")}, 2, "tabulon: -o " + dir.File("ADDRESS.LDB") + " would overwrite ", false},
        // The command line itself is wrong: the usage follows.
        {{"dump"}, 2, "tabulon: dump needs a layout", true},
        {{"dump", "a.lof", "b.lof"}, 2, "tabulon: dump takes one layout: \"b.lof\" is one too many", true},
        {{"dump", "--pretty"}, 2, "tabulon: dump: unknown option \"--pretty\"", true},
        {{"records", "--json"}, 2, "tabulon: records: unknown option \"--json\"", true},
        {{"print"}, 2, "tabulon: print needs a layout", true},
        {{"print", Layout()}, 2, "tabulon: print needs -o OUT.pdf or --printer NAME", true},
        {{"print", Layout(), "-o", "-", "--printer", "x"}, 2, "tabulon: print goes to -o OUT.pdf or --printer NAME, not both", true},
        {{"print", Layout(), "-o", "-", "--bogus"}, 2, "tabulon: print: unknown option \"--bogus\"", true},
        {{"print", Layout(), "-o", "-", "--copies", "0"}, 2, "tabulon: --copies needs a whole number from 1 to 9999, not \"0\"", true},
        {{"print", Layout(), "-o"}, 2, "tabulon: -o needs a value", true},
        {{"render", Layout()}, 2, "tabulon: render needs -o OUT.png", true},
        {{"render", Layout(), "a.lof", "-o", "-"}, 2, "tabulon: render takes one layout: \"a.lof\" is one too many", true},
        {{"export", Layout()}, 2, "tabulon: export needs -o OUT.txt", true},
        {{"sort", Layout()}, 2, "tabulon: sort needs the fields to sort on", true},
        {{"sort", Layout(), "1", "2", "3", "4", "5", "6"}, 2, "tabulon: sort takes up to five fields, not 6", true},
        {{"import"}, 2, "tabulon: import needs a data file", true},
        {{"stocks", "--bogus"}, 2, "tabulon: stocks: unknown argument \"--bogus\"", true},
        {{"stocks", "--import"}, 2, "tabulon: --import needs a template file", true},
        {{"printers", "x"}, 2, "tabulon: printers: unknown argument \"x\"", true},
        {{"help", "a", "b"}, 2, "tabulon: help takes one command, not 2", true},
        {{"bogus"}, 2, "tabulon: unknown command \"bogus\"", true},
    };
    const auto before = dir.Snapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const RunResult r = Run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(r.out, "");
        const auto lines = Lines(r.err);
        // lines[0] is read next, so a silent failure has to end the test here.
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(StartsWith(lines[0], c.first)) << r.err;
        // Every line is the program's until the usage starts.
        size_t usageAt = 0;
        while (usageAt < lines.size() && StartsWith(lines[usageAt], "tabulon: ")) ++usageAt;
        // Without a usage the count of "tabulon: " lines must reach the last line; the search also
        // catches the word further inside one of them.
        if (!c.usage) {
            EXPECT_EQ(usageAt, lines.size()) << r.err;
            EXPECT_EQ(r.err.find("usage:"), std::string::npos) << r.err;
            continue;
        }
        // Exactly one error line, since the comparison below skips just the first: "tabulon: dump
        // needs a layout" has 28 characters, so with its newline the usage starts at 29.
        ASSERT_EQ(usageAt, 1u) << r.err;
        // The usage is the one help prints.
        const std::string command = c.args[0] == "bogus" ? "--help" : c.args[0];
        // An unknown command has no usage of its own and is compared with the general one; for the
        // others the first argument names the command to ask help for.
        const RunResult help = Run(command == "--help" ? std::vector<std::string>{"--help"}
                                                       : std::vector<std::string>{"help", command});
        EXPECT_EQ(r.err.substr(lines[0].size() + 1), help.out);
    }
    EXPECT_TRUE(dir.Snapshot() == before);
    ExpectNoTemporaryLeft();

    // In the C locale the reason reads as the system's manuals have it.
    const RunResult plain = Tabulon({"dump", missing}, tmp.File("t"), Stdout::File, "C");
    EXPECT_EQ(plain.err, "tabulon: " + missing + ": the file cannot be opened (No such file or directory).\n");
    if (!root) {
        const RunResult r = Run({"dump", locked});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "tabulon: " + locked + ": the file cannot be opened (" + SystemWords(EACCES) + ").\n");
    }
    chmod(locked.c_str(), 0644);
}

} // namespace
} // namespace tabulon
