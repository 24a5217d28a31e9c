// Every command that writes, on a real read-only disk: it fails naming the disk's reason
// ("Read-only file system") and the file it could not write, never blames the data, and
// every file stays as it was.
#include <gtest/gtest.h>

#include <locale.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/system_words.h"
#include "support/small_tmpfs.h"
#include "support/system_words.h"

namespace tabulon {
namespace {

using fixtures::SystemWords;

TEST(ReadOnlyDisk, EveryWritingCommandNamesTheDisksReasonAndChangesNothing)
{
    fixtures::SmallTmpfs disk(1024 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here: " << disk.Why();
    {
        std::ofstream(disk.File("addr.txt"), std::ios::binary) << "b,1\r\na,2\r\n";
    }
    ASSERT_EQ(fixtures::RunProgram(TABULON_EXE, {"import", "--replace", disk.File("addr.txt"), "--delimiter", "comma"}).status, 0);
    const std::vector<std::string> files = disk.Files();
    ASSERT_EQ(files.size(), 4u);
    ASSERT_TRUE(disk.MakeReadOnly());
    const std::string readOnly = "(" + fixtures::SystemWords(EROFS) + ")";

    const struct {
        std::vector<std::string> args;
        std::string message;  // a line of the command's errors
    } cases[] = {
        {{"import", "--replace", disk.File("addr.txt"), "--delimiter", "comma"},
         disk.File("addr.ldb") + ": the file cannot be written " + readOnly + "."},
        {{"export", disk.File("addr.lof"), "-o", disk.File("out.txt")},
         disk.File("out.txt") + ": the file cannot be written " + readOnly + "."},
        {{"sort", disk.File("addr.lof"), "1"}, "Error:  directory full or invalid path name " + readOnly},
        {{"print", disk.File("addr.lof"), "-o", disk.File("out.pdf")},
         disk.File("out.pdf") + ": the file cannot be written " + readOnly + "."},
        {{"render", disk.File("addr.lof"), "-o", disk.File("out.png"), "--dpi", "30"},
         disk.File("out.png") + ": the file cannot be written " + readOnly + "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const fixtures::RunResult r = fixtures::RunProgram(TABULON_EXE, c.args);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_NE(r.err.find(c.message + "\n"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Make sure each column"), std::string::npos) << r.err;
        EXPECT_EQ(disk.Files(), files);
    }
}

} // namespace
} // namespace tabulon
