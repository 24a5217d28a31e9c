// What the commands' work files and locks are for, over the real executable: a link planted
// where a work file might go is never followed, two runs writing one file leave one whole
// file, readers wait while an import replaces the database, and a write cut short by the
// file-size limit is reported and cleaned up.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <algorithm>
#include <memory>
#include <random>
#include <regex>
#include <thread>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/spawned_program.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

using namespace fixtures;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

RunResult Tabulon(const std::vector<std::string>& args) { return RunProgram(TABULON_EXE, args); }

void WriteText(const std::string& path, const std::string& text)
{
    WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

std::string ReadText(const std::string& path)
{
    const auto bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Lines(2, "a") gives "a0", tab, "0" and "a1", tab, "7", each ended by CR LF. An export writes the
// same form, so its output can be compared directly with the text that was imported.
std::string Lines(int count, const std::string& prefix)
{
    std::string text;
    for (int i = 0; i < count; ++i) text += prefix + std::to_string(i) + "\t" + std::to_string(i * 7) + "\r\n";
    return text;
}

// Names in dir, sorted, links included.
std::vector<std::string> Entries(const std::string& dir)
{
    // Directory iteration has no fixed order; sorting lets the result be compared with a literal
    // list or an earlier snapshot.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(WorkFiles, ALinkPlantedWhereAWorkFileMightGoIsNotFollowed)
{
    struct Case {
        const char* what;
        std::vector<std::string> args;  // run in dir; "@" is replaced by dir's path
        std::vector<std::string> planted;
    };
    const Case cases[] = {
        {"export", {"export", "@/addr.lof", "-o", "@/out.txt"}, {"out.txt.~tmp", "out.txt.tmp", "out.txt.new"}},
        {"import", {"import", "--replace", "@/addr.txt"},
         {"addr.ldb.~tmp", "addr.lbg.~tmp", "addr.lof.~tmp", "addr.lof.tmp", "SORT_DB~.LDB"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir, elsewhere;
        WriteText(dir.File("addr.txt"), Lines(3, "a"));
        ASSERT_EQ(Tabulon({"import", "--replace", dir.File("addr.txt")}).status, 0);
        const std::string victim = elsewhere.File("victim");
        WriteText(victim, "keep me");
        for (const auto& name : c.planted) fs::create_symlink(victim, dir.File(name));

        std::vector<std::string> args;
        for (const auto& a : c.args) args.push_back(a[0] == '@' ? dir.Path().string() + a.substr(1) : a);
        const RunResult r = Tabulon(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(ReadText(victim), "keep me");
        for (const auto& name : c.planted) EXPECT_TRUE(fs::is_symlink(dir.File(name))) << name;
    }
    TempDir dir;
    WriteText(dir.File("addr.txt"), Lines(3, "a"));
    ASSERT_EQ(Tabulon({"import", "--replace", dir.File("addr.txt")}).status, 0);
    ASSERT_EQ(Tabulon({"export", dir.File("addr.lof"), "-o", dir.File("out.txt")}).status, 0);
    EXPECT_EQ(ReadText(dir.File("out.txt")), Lines(3, "a"));
    EXPECT_EQ(Entries(dir.Path()),
              (std::vector<std::string>{"addr.lbg", "addr.ldb", "addr.lof", "addr.txt", "out.txt"}))
        << "no work file is left";
    // Made like any new file: readable by others as the umask allows.
    EXPECT_EQ(fs::status(dir.File("out.txt")).permissions() & fs::perms::others_read,
              fs::status(dir.File("addr.txt")).permissions() & fs::perms::others_read);
}

TEST(WorkFiles, TwoExportsToOneFileLeaveOneWholeExport)
{
    TempDir dir;
    fs::create_directory(dir.File("big"));
    fs::create_directory(dir.File("small"));
    const std::string big = Lines(100000, "big"), small = Lines(2, "small");
    WriteText(dir.File("big/db.txt"), big);
    WriteText(dir.File("small/db.txt"), small);
    ASSERT_EQ(Tabulon({"import", "--replace", dir.File("big/db.txt")}).status, 0);
    ASSERT_EQ(Tabulon({"import", "--replace", dir.File("small/db.txt")}).status, 0);
    const std::string out = dir.File("out.txt");
    for (const auto delay : {0ms, 10ms, 30ms, 60ms}) {
        SCOPED_TRACE(delay.count());
        fs::remove(out);
        SpawnedProgram first(TABULON_EXE, {"export", dir.File("big/db.lof"), "-o", out});
        std::this_thread::sleep_for(delay);
        SpawnedProgram second(TABULON_EXE, {"export", dir.File("small/db.lof"), "-o", out});
        const RunResult a = first.Wait(), b = second.Wait();
        EXPECT_EQ(a.status, 0) << a.err;
        EXPECT_EQ(b.status, 0) << b.err;
        const std::string written = ReadText(out);
        EXPECT_TRUE(written == big || written == small) << written.size() << " bytes";
        EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"big", "out.txt", "small"}));
    }
}

// An advisory lock of the test's own on a file, as another program would hold it.
class HeldLock {
public:
    // Read access is enough for flock. O_CLOEXEC matters: a spawned program that inherited the
    // descriptor would share the lock and keep it alive after Release.
    HeldLock(const std::string& path, int how) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
        EXPECT_GE(fd_, 0) << path;
        EXPECT_EQ(flock(fd_, how), 0);
    }
    ~HeldLock() { Release(); }
    // Closing the descriptor drops the lock. Setting it to -1 makes a second call harmless, which
    // the destructor relies on after an early Release.
    void Release()
    {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

TEST(WorkFiles, ReadersWaitWhileAnImportReplacesTheDatabaseAndAnImportForReaders)
{
    TempDir dir;
    WriteText(dir.File("addr.txt"), Lines(3, "a"));
    ASSERT_EQ(Tabulon({"import", "--replace", dir.File("addr.txt")}).status, 0);
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int lockHeld;  // by the other side
    };
    const Case cases[] = {
        {"records", {"records", dir.File("addr.lof")}, LOCK_EX},
        {"export", {"export", dir.File("addr.lof"), "-o", dir.File("out.txt")}, LOCK_EX},
        {"print", {"print", dir.File("addr.lof"), "-o", dir.File("out.pdf")}, LOCK_EX},
        {"render", {"render", dir.File("addr.lof"), "-o", dir.File("out.png"), "--dpi", "20"}, LOCK_EX},
        {"import", {"import", "--replace", dir.File("addr.txt")}, LOCK_SH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeldLock lock(dir.File("addr.lbg"), c.lockHeld);
        SpawnedProgram run(TABULON_EXE, c.args);
        EXPECT_TRUE(run.RunningAfter(400ms)) << "waits for the lock";
        lock.Release();
        const RunResult r = run.Wait();
        EXPECT_EQ(r.status, 0) << r.err;
    }
    // Readers share the lock with each other.
    HeldLock shared(dir.File("addr.lbg"), LOCK_SH);
    EXPECT_EQ(Tabulon({"records", dir.File("addr.lof")}).status, 0);
}

// The real import killed at moments around the end of its run, where it puts its files in
// place: whatever the moment, the next reader sees the old database or the new one, and the
// three files are the old set or the new one. The moment moves towards the edge between the
// two outcomes (later after an old set, earlier after a new one), so that the kills gather
// where the renames are, in a bounded number of runs.
TEST(WorkFiles, AnImportKilledAtAnyMomentLeavesTheOldFilesOrTheNew)
{
    TempDir dir;
    const std::string data = dir.File("addr.txt"), lof = dir.File("addr.lof");
    const std::vector<std::string> names{"addr.ldb", "addr.lbg", "addr.lof"};
    const auto files = [&] {
        std::vector<std::vector<uint8_t>> bytes;
        for (const auto& n : names) bytes.push_back(ReadBytes(dir.File(n)));
        return bytes;
    };
    WriteText(data, Lines(3, "old"));
    ASSERT_EQ(Tabulon({"import", "--replace", data}).status, 0);
    const auto oldFiles = files();
    const std::string oldRecords = Tabulon({"records", lof}).out;

    WriteText(data, Lines(5000, "new"));
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(Tabulon({"import", "--replace", data}).status, 0);
    const auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    const auto newFiles = files();
    const std::string newRecords = Tabulon({"records", lof}).out;
    ASSERT_NE(oldRecords, newRecords);

    // A work file a killed run left: a file's name, ".~" and six letters or digits.
    const std::regex leftWorkFile(R"(addr\.(ldb|lbg|lof|lbg\.~pending)\.~[A-Za-z0-9]{6})");
    std::mt19937 random(20270103);
    double delay = took * 0.8, step = took * 0.2;
    int old = 0, whole = 0, pending = 0;
    for (int run = 0; run < 40; ++run) {
        SCOPED_TRACE("run " + std::to_string(run) + ", killed after " + std::to_string(delay) + " ms");
        for (size_t i = 0; i < names.size(); ++i) WriteBytes(dir.File(names[i]), oldFiles[i]);
        SpawnedProgram import(TABULON_EXE, {"import", "--replace", data});
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(delay));
        import.Kill();
        pending += fs::exists(dir.File("addr.lbg.~pending"));

        const RunResult read = Tabulon({"records", lof});
        EXPECT_EQ(read.status, 0) << read.err;
        const bool isOld = read.out == oldRecords;
        EXPECT_TRUE(isOld || read.out == newRecords);
        EXPECT_EQ(files(), isOld ? oldFiles : newFiles);
        for (const auto& name : Entries(dir.Path())) {
            if (name == "addr.txt" || std::find(names.begin(), names.end(), name) != names.end()) continue;
            EXPECT_TRUE(std::regex_match(name, leftWorkFile)) << name;
            fs::remove(dir.File(name));
        }
        (isOld ? old : whole) += 1;
        delay += (isOld ? step : -step) * std::uniform_real_distribution<double>(0.5, 1.5)(random);
        delay = std::max(delay, 0.0);
        step = std::max(step * 0.85, 0.2);
    }
    std::printf("kills: %d before the import was done, %d after, %d among its renames\n", old, whole, pending);
}

// A set that a killed import left and that cannot be finished (here its commit record is
// damaged) is refused by every reader, which names the field layout, rather than read as
// records of one import through the field layout of another; an import over it is refused
// the same way.
TEST(WorkFiles, ReadersRefuseADatabaseAKilledImportLeftUnfinished)
{
    TempDir dir;
    WriteText(dir.File("addr.txt"), Lines(3, "a"));
    ASSERT_EQ(Tabulon({"import", "--replace", dir.File("addr.txt")}).status, 0);
    WriteText(dir.File("addr.lbg.~pending"), "damaged");
    const std::string refusal = dir.File("addr.lbg") +
                                ": an import was cut off while it replaced this database's files, and it "
                                "cannot be finished here (the directory may not be written).";
    struct Case {
        const char* what;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"records", {"records", dir.File("addr.lof")}},
        {"export", {"export", dir.File("addr.lof"), "-o", dir.File("out.txt")}},
        {"print", {"print", dir.File("addr.lof"), "-o", dir.File("out.pdf")}},
        {"render", {"render", dir.File("addr.lof"), "-o", dir.File("out.png"), "--dpi", "20"}},
        {"import", {"import", "--replace", dir.File("addr.txt")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult r = Tabulon(c.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(refusal), std::string::npos) << r.err;
    }
    EXPECT_EQ(Entries(dir.Path()),
              (std::vector<std::string>{"addr.lbg", "addr.lbg.~pending", "addr.ldb", "addr.lof", "addr.txt"}));
}

// A field layout that is a link to a device gives way to a regular file of the mode the
// umask gives, not the device's 0666; the device is left as it was.
TEST(WorkFiles, AFieldLayoutLinkedToADeviceBecomesAFileOfTheUmasksMode)
{
    const mode_t previous = umask(022);
    TempDir dir;
    WriteText(dir.File("addr.txt"), Lines(3, "a"));
    const auto nullMode = fs::status("/dev/null").permissions();
    fs::create_symlink("/dev/null", dir.File("addr.lbg"));
    const RunResult r = Tabulon({"import", "--replace", dir.File("addr.txt")});
    umask(previous);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.File("addr.lbg"))));
    EXPECT_EQ(fs::status(dir.File("addr.lbg")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(fs::status("/dev/null").permissions(), nullMode);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(Tabulon({"records", dir.File("addr.lof")}).status, 0);
}

TEST(WorkFiles, AnImportPastTheFileSizeLimitSaysSoAndLeavesTheOldDatabase)
{
    TempDir dir;
    WriteText(dir.File("addr.txt"), Lines(3, "a"));
    ASSERT_EQ(Tabulon({"import", "--replace", dir.File("addr.txt")}).status, 0);
    const auto before = Entries(dir.Path());
    const auto records = ReadBytes(dir.File("addr.ldb"));
    WriteText(dir.File("addr.txt"), Lines(20000, "a"));

    SpawnedProgram run(TABULON_EXE, {"import", "--replace", dir.File("addr.txt")}, 64 * 1024);
    const RunResult r = run.Wait();
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "") << "no summary";
    // The system's words, in the language the program runs in.
    const std::string previousLocale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "");
    const std::string tooLarge = std::strerror(EFBIG);
    std::setlocale(LC_ALL, previousLocale.c_str());
    EXPECT_EQ(r.err, "tabulon: " + dir.File("addr.txt") + ": " + dir.File("addr.ldb") +
                         ": the file cannot be written (" + tooLarge + ").\n");
    EXPECT_EQ(Entries(dir.Path()), before) << "no work file is left";
    EXPECT_EQ(ReadBytes(dir.File("addr.ldb")), records);
}

} // namespace
} // namespace tabulon
