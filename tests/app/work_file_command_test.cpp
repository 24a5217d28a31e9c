// What the commands' work files and locks are for, over the real executable: a link planted
// where a work file might go is never followed, two runs writing one file leave one whole
// file, readers wait while an import replaces the database, and a write cut short by the
// file-size limit is reported and cleaned up.
#include <gtest/gtest.h>
#include <sys/file.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <algorithm>
#include <memory>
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

std::string Lines(int count, const std::string& prefix)
{
    std::string text;
    for (int i = 0; i < count; ++i) text += prefix + std::to_string(i) + "\t" + std::to_string(i * 7) + "\r\n";
    return text;
}

// Names in dir, sorted, links included.
std::vector<std::string> Entries(const std::string& dir)
{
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
        {"import", {"import", "@/addr.txt"},
         {"addr.ldb.~tmp", "addr.lbg.~tmp", "addr.lof.~tmp", "addr.lof.tmp", "SORT_DB~.LDB"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir, elsewhere;
        WriteText(dir.File("addr.txt"), Lines(3, "a"));
        ASSERT_EQ(Tabulon({"import", dir.File("addr.txt")}).status, 0);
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
    ASSERT_EQ(Tabulon({"import", dir.File("addr.txt")}).status, 0);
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
    ASSERT_EQ(Tabulon({"import", dir.File("big/db.txt")}).status, 0);
    ASSERT_EQ(Tabulon({"import", dir.File("small/db.txt")}).status, 0);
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
    HeldLock(const std::string& path, int how) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
        EXPECT_GE(fd_, 0) << path;
        EXPECT_EQ(flock(fd_, how), 0);
    }
    ~HeldLock() { Release(); }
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
    ASSERT_EQ(Tabulon({"import", dir.File("addr.txt")}).status, 0);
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
        {"import", {"import", dir.File("addr.txt")}, LOCK_SH},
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

TEST(WorkFiles, AnImportPastTheFileSizeLimitSaysSoAndLeavesTheOldDatabase)
{
    TempDir dir;
    WriteText(dir.File("addr.txt"), Lines(3, "a"));
    ASSERT_EQ(Tabulon({"import", dir.File("addr.txt")}).status, 0);
    const auto before = Entries(dir.Path());
    const auto records = ReadBytes(dir.File("addr.ldb"));
    WriteText(dir.File("addr.txt"), Lines(20000, "a"));

    SpawnedProgram run(TABULON_EXE, {"import", dir.File("addr.txt")}, 64 * 1024);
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
