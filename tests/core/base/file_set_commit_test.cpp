// Files replaced as one set, over the real disk: every step of the replacement failed in turn,
// the writer killed at every step (and killed again while it undoes a failure), and what the
// next writer or reader finds and finishes: always the old set or the new one, and no work
// file left once the leftovers of killed runs are cleaned.
#include "core/base/file_set_commit.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/base/file_system.h"
#include "support/failing_file_system.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

using fixtures::ReadBytes;
using fixtures::TempDir;
using fixtures::WriteBytes;
namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using Set = std::map<std::string, Bytes>;  // file name -> bytes; absent files are missing

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A set of three files: a.ldb and a.lof replace old ones, a.lbg is new.
struct Scene {
    TempDir dir;
    const Set oldSet{{"a.ldb", Text("old records")}, {"a.lof", Text("old layout")}};
    const Set newSet{{"a.ldb", Text("new records, more of them")},
                     {"a.lof", Text("new layout")},
                     {"a.lbg", Text("new field layout")}};
    std::vector<TFileReplacement> replacements;

    Scene()
    {
        for (const auto& [name, bytes] : oldSet) WriteBytes(dir / name, bytes);
        for (const char* name : {"a.ldb", "a.lof", "a.lbg"}) {
            std::string work;
            auto writer = DiskFileSystem().CreateBeside(dir / name, work);
            const Bytes& bytes = newSet.at(name);
            EXPECT_TRUE(writer && writer->Write(bytes.data(), bytes.size()) && writer->Close());
            replacements.push_back({work, dir / name});
        }
    }
    std::string Record() const { return CommitRecordName(dir / "a.lbg"); }

    // The files under their own names; work files of killed runs are cleaned first.
    Set Files() const
    {
        for (const char* name : {"a.ldb", "a.lof", "a.lbg", "a.lbg.~pending"}) {
            RemoveLeftWorkFiles(dir / name, std::chrono::seconds(0));
        }
        Set files;
        for (const auto& [name, bytes] : dir.Snapshot()) files[name] = bytes;
        return files;
    }
    bool IsOldOrNew() const
    {
        const Set files = Files();
        return files == oldSet || files == newSet;
    }
};

TEST(FileSetCommit, AllFilesChangeTogether)
{
    Scene s;
    std::string failed;
    ASSERT_TRUE(ReplaceFilesTogether(DiskFileSystem(), s.replacements, s.Record(), &failed));
    EXPECT_EQ(s.dir.Snapshot().size(), 3u) << "no work file, no second name, no record";
    EXPECT_EQ(s.Files(), s.newSet);
    EXPECT_EQ(FinishPendingCommit(DiskFileSystem(), s.Record()), PendingCommit::None);
}

// Every step fails in turn: the set is the old one and nothing else is left, or, once the
// failing step lies past the last one, the new one.
TEST(FileSetCommit, AnyFailingStepLeavesTheOldSet)
{
    int failures = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        Scene s;
        FailingFileSystem files;
        files.failAt = n;
        std::string failed;
        const bool replaced = ReplaceFilesTogether(files, s.replacements, s.Record(), &failed);
        EXPECT_FALSE(files.WorkFileLeft());
        EXPECT_FALSE(CommitPending(s.Record()));
        if (replaced) {
            EXPECT_EQ(s.dir.Snapshot().size(), 3u);
            EXPECT_EQ(s.Files(), s.newSet);
            EXPECT_LT(files.steps, n) << "the failure was never reached";
            break;
        }
        ++failures;
        EXPECT_FALSE(failed.empty());
        EXPECT_EQ(s.dir.Snapshot().size(), 2u) << "nothing but the old files";
        EXPECT_EQ(s.Files(), s.oldSet);
    }
    // Two second names, the record's work file, its write, close and rename, three renames.
    EXPECT_EQ(failures, 9);
}

// A kill at every step, also after a failing rename while it is being undone: whoever comes
// next finishes the commit record, and the set is the old one or the new one.
TEST(FileSetCommit, AKillAtAnyStepIsFinishedIntoTheOldOrTheNewSet)
{
    int kills = 0, finished = 0;
    for (int failAt = 0; failAt <= 9; ++failAt) {
        for (int killAt = failAt + 1;; ++killAt) {
            SCOPED_TRACE("fail at " + std::to_string(failAt) + ", kill at " + std::to_string(killAt));
            Scene s;
            FailingFileSystem files;
            files.failAt = failAt;
            files.killAt = killAt;
            bool killed = false;
            try {
                ReplaceFilesTogether(files, s.replacements, s.Record());
            } catch (const FailingFileSystem::Killed&) {
                killed = true;
            }
            if (!killed) break;
            ++kills;
            const PendingCommit pending = FinishPendingCommit(DiskFileSystem(), s.Record());
            EXPECT_NE(pending, PendingCommit::Unfinished);
            finished += pending == PendingCommit::Finished;
            EXPECT_FALSE(CommitPending(s.Record()));
            EXPECT_TRUE(s.IsOldOrNew());
        }
    }
    // Nine steps without a failure, a close after the record could not be written; after a
    // failing rename the undoing record's four and the renames that put the old files back.
    EXPECT_EQ(kills, 25);
    EXPECT_EQ(finished, 18) << "kills among the renames left records to finish";
}

// A record that cannot be carried out stays, so that readers keep refusing the files; one
// that is no record at all is never taken for one.
TEST(FileSetCommit, ARecordThatCannotBeCarriedOutStays)
{
    Scene s;
    FailingFileSystem dying;
    dying.killAt = 7;  // just before the first rename of the set
    EXPECT_THROW(ReplaceFilesTogether(dying, s.replacements, s.Record()), FailingFileSystem::Killed);
    ASSERT_TRUE(CommitPending(s.Record()));

    FailingFileSystem readOnly;
    readOnly.failReplace = true;
    EXPECT_EQ(FinishPendingCommit(readOnly, s.Record()), PendingCommit::Unfinished);
    EXPECT_TRUE(CommitPending(s.Record()));
    EXPECT_EQ(FinishPendingCommit(DiskFileSystem(), s.Record()), PendingCommit::Finished);
    EXPECT_EQ(s.Files(), s.newSet);

    WriteBytes(s.Record(), Text("not a record"));
    EXPECT_EQ(FinishPendingCommit(DiskFileSystem(), s.Record()), PendingCommit::Unfinished);
    EXPECT_EQ(s.Files().at("a.ldb"), s.newSet.at("a.ldb"));
    EXPECT_TRUE(NamesNeededByCommit(Text("not a record")).empty());
}

class HeldLock {
public:
    explicit HeldLock(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
        EXPECT_EQ(flock(fd_, LOCK_SH), 0);
    }
    ~HeldLock() { close(fd_); }

private:
    int fd_;
};

TEST(LeftWorkFiles, OnlyTheProgramsOwnThatNoLiveWriterHoldsAreRemoved)
{
    TempDir dir;
    const std::string target = dir / "x.ldb";
    WriteBytes(target, Text("records"));
    const struct {
        const char* name;
        bool removed;
    } cases[] = {
        {"x.ldb.~AbC123", true},
        {"x.ldb.~AbC12", false},    // not six characters
        {"x.ldb.~AbC1234", false},  // nor seven
        {"x.ldb.~AbC-12", false},   // nor other characters
        {"x.ldb~AbC123", false},
        {"y.ldb.~AbC123", false},   // another file's
        {"x.ldb.~Held99", false},   // locked by a live writer
    };
    for (const auto& c : cases) WriteBytes(dir / c.name, Text("work"));
    fs::create_symlink(target, dir / "x.ldb.~Link00");
    const HeldLock held(dir / "x.ldb.~Held99");

    // Freshly written, they count as a live writer's whatever their names.
    RemoveLeftWorkFiles(target);
    for (const auto& c : cases) EXPECT_TRUE(fs::exists(dir / c.name)) << c.name;

    RemoveLeftWorkFiles(target, std::chrono::seconds(0));
    for (const auto& c : cases) EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_symlink(dir / "x.ldb.~Link00")) << "only regular files";
    EXPECT_EQ(ReadBytes(target), Text("records"));
}

// The work files and second names a pending record needs are spared, so that it can still
// be finished.
TEST(LeftWorkFiles, WhatAPendingCommitNeedsIsSpared)
{
    Scene s;
    FailingFileSystem dying;
    dying.killAt = 8;  // after the records' rename
    EXPECT_THROW(ReplaceFilesTogether(dying, s.replacements, s.Record()), FailingFileSystem::Killed);
    const size_t before = s.dir.Snapshot().size();
    for (const char* name : {"a.ldb", "a.lof", "a.lbg"}) RemoveLeftWorkFiles(s.dir / name, std::chrono::seconds(0));
    EXPECT_EQ(s.dir.Snapshot().size(), before);
    EXPECT_EQ(FinishPendingCommit(DiskFileSystem(), s.Record()), PendingCommit::Finished);
    EXPECT_EQ(s.Files(), s.newSet);
}

// A replaced file keeps its own mode only when it is a regular file; anything else under the
// name, a link to a device above all, gives way to a file made as the umask says.
TEST(ReplacedFileModes, ARegularFileKeepsItsModeALinkGivesWayToANewFile)
{
    const mode_t previous = umask(027);
    TempDir dir, elsewhere;
    const auto mode = [](const std::string& path) { return fs::status(path).permissions() & fs::perms::all; };
    const auto write = [](const std::string& path) {
        std::string work;
        auto writer = DiskFileSystem().CreateBeside(path, work);
        return writer && writer->Write(reinterpret_cast<const uint8_t*>("new"), 3) && writer->Close() &&
               DiskFileSystem().Replace(work, path);
    };
    const fs::perms umasked = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;

    ASSERT_TRUE(write(dir / "new.lbg"));
    EXPECT_EQ(mode(dir / "new.lbg"), umasked);

    WriteBytes(dir / "own.lbg", Text("old"));
    fs::permissions(dir / "own.lbg", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(write(dir / "own.lbg"));
    EXPECT_EQ(mode(dir / "own.lbg"), fs::perms::owner_read | fs::perms::owner_write);

    const fs::perms nullMode = mode("/dev/null");
    fs::create_symlink("/dev/null", dir / "device.lbg");
    WriteBytes(elsewhere / "shared.lbg", Text("old"));
    fs::permissions(elsewhere / "shared.lbg", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_all);
    fs::create_symlink(elsewhere / "shared.lbg", dir / "link.lbg");
    for (const char* name : {"device.lbg", "link.lbg"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(write(dir / name));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / name)));
        EXPECT_EQ(mode(dir / name), umasked);
    }
    EXPECT_EQ(mode("/dev/null"), nullMode);
    EXPECT_EQ(ReadBytes(elsewhere / "shared.lbg"), Text("old"));

    // The same through a replacement of a set, and when one is undone.
    Scene s;
    fs::remove(s.dir / "a.lof");
    fs::create_symlink("/dev/null", s.dir / "a.lof");
    FailingFileSystem failing;
    failing.failAt = 9;  // the last rename: the first two are undone
    EXPECT_FALSE(ReplaceFilesTogether(failing, s.replacements, s.Record()));
    EXPECT_TRUE(fs::is_symlink(s.dir / "a.lof")) << "the link is back";
    EXPECT_EQ(mode("/dev/null"), nullMode);
    umask(previous);
}

} // namespace
} // namespace tabulon
