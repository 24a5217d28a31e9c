#include "qt/files/replacing_file_device.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/failing_file_system.h"
#include "support/small_tmpfs.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

// In the language of the locale in force, as the system gives it.
std::string NoSpace() { return std::strerror(ENOSPC); }

// Bytes that differ from place to place, so a piece written twice or lost shows.
std::string Content(size_t size)
{
    std::string s(size, '\0');
    for (size_t i = 0; i < size; ++i) s[i] = char('a' + (i * 7 + i / 251) % 26);
    return s;
}

// The ways Qt's writers hand over their bytes: all at once, in small pieces as the PDF
// writer does, and in pieces that straddle the device's own 64 KB chunks.
struct WritePattern {
    const char* name;
    size_t total;
    size_t piece;
};
constexpr WritePattern kPatterns[] = {
    {"one write smaller than a chunk", 5000, 5000},
    {"small pieces", 5000, 37},
    {"pieces across chunks", 200000, 40000},
};

// Writes content in pieces and commits; whether each write and the commit were accepted.
bool WriteAndCommit(ReplacingFileDevice& file, const std::string& content, size_t piece)
{
    if (!file.Begin()) return false;
    bool writes = true;
    for (size_t pos = 0; pos < content.size(); pos += piece) {
        const qint64 n = qint64(std::min(piece, content.size() - pos));
        writes = file.write(content.data() + pos, n) == n && writes;
    }
    const bool committed = file.Commit();
    // A write that was refused is never followed by a commit that succeeds.
    EXPECT_TRUE(writes || !committed);
    return committed;
}

TEST(ReplacingFileDevice, AtEveryFillLevelTheFileIsWholeOrTheOldOne)
{
    for (const WritePattern& p : kPatterns) {
        const std::string content = Content(p.total);
        // Every level up to the content's size and just beyond it, more finely near the end,
        // where only the last flush does not fit.
        std::vector<size_t> levels = {0, 1, p.total - 1, p.total, p.total + 1};
        for (size_t step = p.total / 23, left = step; left < p.total; left += step) levels.push_back(left);
        for (size_t left = p.total - std::min<size_t>(p.total, 70); left < p.total; left += 7) levels.push_back(left);

        for (const size_t left : levels) {
            SCOPED_TRACE(std::string(p.name) + ", " + std::to_string(left) + " bytes free");
            fixtures::TempDir dir;
            dir.Write("out.bin", "old");
            FailingFileSystem disk;
            disk.bytesLeft = left;
            ReplacingFileDevice file(dir / "out.bin", disk);
            const bool committed = WriteAndCommit(file, content, p.piece);

            EXPECT_EQ(committed, left >= p.total);
            EXPECT_EQ(dir.Read("out.bin"), committed ? content : "old");
            EXPECT_EQ(file.ErrorText(), committed ? "" : NoSpace());
            EXPECT_FALSE(disk.WorkFileLeft());
        }
    }
}

TEST(ReplacingFileDevice, AWorkFileOrReplacementTheDiskRefusesFailsWithItsReason)
{
    const struct {
        const char* name;
        bool refuseCreate;
        bool refuseReplace;
        int error;
        std::string reason;
    } cases[] = {
        {"read-only disk", true, false, EROFS, std::strerror(EROFS)},
        {"target may not be replaced", false, true, EACCES, std::strerror(EACCES)},
        {"refused without a reason", true, false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::TempDir dir;
        dir.Write("out.bin", "old");
        FailingFileSystem disk;
        disk.refusalError = c.error;
        disk.failReplace = c.refuseReplace;
        if (c.refuseCreate) disk.cannotCreate.insert(dir / "out.bin");
        ReplacingFileDevice file(dir / "out.bin", disk);
        // errno left over from something earlier is not this failure's reason.
        errno = ENOMEM;
        EXPECT_FALSE(WriteAndCommit(file, "new", 3));
        EXPECT_TRUE(file.Failed());
        EXPECT_EQ(file.ErrorText(), c.reason);
        EXPECT_EQ(dir.Read("out.bin"), "old");
        EXPECT_FALSE(disk.WorkFileLeft());
    }
}

TEST(ReplacingFileDevice, WithoutACommitTheTargetStaysAsItWas)
{
    fixtures::TempDir dir;
    dir.Write("out.bin", "old");
    {
        ReplacingFileDevice file(dir / "out.bin");
        ASSERT_TRUE(file.Begin());
        ASSERT_EQ(file.write("new content", 11), 11);
    }
    EXPECT_EQ(dir.Read("out.bin"), "old");
    EXPECT_EQ(dir.Snapshot().size(), 1u);
}

// The real disk, not the seam: a tmpfs that fills up says why itself.
TEST(ReplacingFileDevice, OnARealFullDiskTheSystemsReasonIsGiven)
{
    fixtures::SmallTmpfs disk(64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here: " << disk.Why();
    const std::string content = Content(48 * 1024);
    int written = 0, refused = 0;
    for (const size_t filled : {0, 8, 16, 20, 24, 32, 40, 48, 64}) {
        SCOPED_TRACE(std::to_string(filled) + " KB filled");
        disk.Fill(filled * 1024);
        ReplacingFileDevice file(disk.File("out.bin"));
        const bool committed = WriteAndCommit(file, content, 1000);
        ++(committed ? written : refused);
        if (committed) {
            EXPECT_EQ(fixtures::ReadBytes(disk.File("out.bin")).size(), content.size());
            EXPECT_EQ(disk.Files(), std::vector<std::string>{"out.bin"});
        } else {
            EXPECT_EQ(file.ErrorText(), NoSpace());
            EXPECT_TRUE(disk.Files().empty());
        }
        std::filesystem::remove(disk.File("out.bin"));
    }
    // The sweep met both outcomes.
    EXPECT_GT(written, 0);
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace tabulon
