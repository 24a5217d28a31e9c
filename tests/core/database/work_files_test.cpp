/*
 * Checks how a layout's path leads to the names of its sibling files, how the field layout and
 * record files are emptied, and when a file counts as holding data. The names are built from the
 * given path and the extensions in the settings, and a file already on disk whose name differs
 * only in case takes precedence over the derived name. Tests that need real files make them in a
 * temporary folder of their own and read them back afterwards. The scripted UI collects the
 * messages, so a reset is judged by its result, by what it reports and by what it leaves on disk.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "core/base/fixed_text.h"
#include "core/base/file_system.h"
#include "core/database/work_files.h"
#include "core/ui/scripted_ui.h"
#include "support/failing_file_system.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

using namespace fixtures;

// A given path and the three names expected from it. The layout name is listed too because it can
// differ from the path: "addr.txt" becomes "addr.lof", and a path without an extension gains one.
struct NamesCase {
    const char* path;
    const char* layout;
    const char* fieldLayout;
    const char* record;
};

// An extension all in lower or all in upper case passes its case on to the derived ones; a mixed
// or absent one leaves them as the settings spell them. Only what follows the last dot of the file
// name is replaced, so "a.b.lof" keeps its "a.b".
TEST(DeriveSiblingNames, ExtensionsTakeTheCaseOfTheGivenPath)
{
    const NamesCase cases[] = {
        {"/d/addr.lof", "/d/addr.lof", "/d/addr.lbg", "/d/addr.ldb"},
        {"/d/ADDR.LOF", "/d/ADDR.LOF", "/d/ADDR.LBG", "/d/ADDR.LDB"},
        {"/d/Addr.Lof", "/d/Addr.LOF", "/d/Addr.LBG", "/d/Addr.LDB"},  // mixed: as stored
        {"/d/addr", "/d/addr.LOF", "/d/addr.LBG", "/d/addr.LDB"},      // no extension
        {"/d.x/addr", "/d.x/addr.LOF", "/d.x/addr.LBG", "/d.x/addr.LDB"},  // dot in a folder
        {"addr.txt", "addr.lof", "addr.lbg", "addr.ldb"},
        {"/d/a.b.lof", "/d/a.b.lof", "/d/a.b.lbg", "/d/a.b.ldb"},
    };
    const LayoutSettings settings = StartupLayoutSettings();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const TWorkNames n = DeriveSiblingNames(c.path, settings);
        EXPECT_EQ(n.Layout, c.layout);
        EXPECT_EQ(n.FieldLayout, c.fieldLayout);
        EXPECT_EQ(n.Record, c.record);
    }
}

// The names are kept in 256 bytes with their terminating zero: 255 at most. A longer one is
// not cut, which could name another file (or one in another folder): none is made.
TEST(DeriveSiblingNames, NamesLongerThan255BytesAreNotMade)
{
    // The folder takes 3 + 200 + 1 = 204 bytes, so with a four-byte extension 47 bytes are left
    // for the name: 204 + 47 + 4 = 255.
    const std::string folder = "/d/" + std::string(200, 'f') + "/";
    struct Case {
        std::string path;
        bool tooLong;
    };
    // The derived names decide, not the given path. In the last case the path itself is 255 bytes,
    // but replacing ".x" by a four-byte extension gives 204 + 49 + 4 = 257, which is too long. The
    // ".t" case grows from 251 to 253 and still fits.
    const Case cases[] = {
        {folder + std::string(255 - folder.size() - 4, 'n') + ".lof", false},  // 255 bytes each
        {folder + std::string(256 - folder.size() - 4, 'n') + ".lof", true},
        {folder + std::string(255 - folder.size() - 4, 'n'), false},  // no extension: 4 more
        {folder + std::string(255 - folder.size() - 3, 'n'), true},
        {folder + std::string(255 - folder.size() - 6, 'n') + ".t", false},
        {folder + std::string(255 - folder.size() - 8, '\xC3') + ".lof", false},  // bytes count
        {folder + std::string(255 - folder.size() - 2, 'n') + ".x", true},
    };
    const LayoutSettings settings = StartupLayoutSettings();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.size());
        const TWorkNames n = DeriveSiblingNames(c.path, settings);
        EXPECT_EQ(n.TooLong, c.tooLong);
        for (const std::string* name : {&n.Layout, &n.FieldLayout, &n.Record}) {
            EXPECT_LE(name->size(), 255u);
            // It is all or nothing: when the names are too long all three are empty, so a caller
            // cannot go on with just some of them.
            EXPECT_EQ(name->empty(), c.tooLong);
        }
    }
}

TEST(DeriveSiblingNames, ExtensionsComeFromTheSettings)
{
    LayoutSettings settings = StartupLayoutSettings();
    WriteFixedText(settings.ExtLDB.data(), 5, ".Rec");
    WriteFixedText(settings.ExtLBG.data(), 5, "/x");  // would leave the folder
    const TWorkNames n = DeriveSiblingNames("/d/addr.lof", settings);
    // The extension comes from the settings but its case from the path: ".Rec" is written ".rec"
    // after a lower-case ".lof". The one with a slash is passed over and ".lbg" used in its place.
    EXPECT_EQ(n.Record, "/d/addr.rec");
    EXPECT_EQ(n.FieldLayout, "/d/addr.lbg");
}

TEST(DeriveSiblingNames, AnExistingFileDifferingOnlyInCaseIsUsed)
{
    TempDir dir;
    // These files can exist side by side only where the file system tells upper from lower case.
    // "Addr.lbg" precedes "addr.LBG" in byte order because A is 0x41 and a is 0x61.
    WriteBytes(dir.File("ADDR.LDB"), {1});
    WriteBytes(dir.File("Addr.lbg"), {1});
    WriteBytes(dir.File("addr.LBG"), {1});
    const LayoutSettings settings = StartupLayoutSettings();
    const TWorkNames n = DeriveSiblingNames(dir.File("addr.lof"), settings);
    EXPECT_EQ(n.Record, dir.File("ADDR.LDB"));
    EXPECT_EQ(n.FieldLayout, dir.File("Addr.lbg")) << "of two variants, the first in byte order";
    EXPECT_EQ(n.Layout, dir.File("addr.lof")) << "nothing like it exists: the derived name";

    // "ADDR.LDB" is still there and comes first in byte order, so this holds only if the exact
    // name is tried before the variants.
    WriteBytes(dir.File("addr.ldb"), {1});
    EXPECT_EQ(DeriveSiblingNames(dir.File("addr.lof"), settings).Record, dir.File("addr.ldb"))
        << "the exact name wins when it exists";
}

TEST(ResetDatabaseFiles, EmptiesOrCreatesBothFiles)
{
    TempDir dir;
    ScriptedUi ui;
    const std::string fields = dir.File("a.lbg"), records = dir.File("a.ldb");
    // Only the record file exists beforehand, so one call covers both ways: the field layout file
    // is created and the record file cut to nothing.
    WriteBytes(records, std::vector<uint8_t>(1505, 7));
    EXPECT_TRUE(ResetDatabaseFiles(DiskFileSystem(), ui, fields, records));
    EXPECT_TRUE(std::filesystem::exists(fields));
    EXPECT_EQ(std::filesystem::file_size(fields), 0u);
    EXPECT_EQ(std::filesystem::file_size(records), 0u);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(ResetDatabaseFiles, FileThatCannotBeCreatedIsReportedAndTheOtherIsStillReset)
{
    TempDir dir;
    ScriptedUi ui;
    // The folder is absent and is not made by the reset, so creating the first file fails while
    // the second can still be emptied.
    const std::string fields = dir.File("missing folder/a.lbg"), records = dir.File("a.ldb");
    WriteBytes(records, {1, 2});
    EXPECT_FALSE(ResetDatabaseFiles(DiskFileSystem(), ui, fields, records));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, fields + ": the file cannot be written (No such file or directory).");
    EXPECT_EQ(ui.messages[0].caption, fields);
    EXPECT_EQ(std::filesystem::file_size(records), 0u);
}

TEST(ResetDatabaseFiles, TheLayoutFileItselfIsNeverEmptied)
{
    // A layout saved as "x.ldb" derives its record file name as itself.
    TempDir dir;
    ScriptedUi ui;
    const std::string layout = dir.File("x.ldb");
    WriteBytes(layout, {1, 2, 3});
    // The last argument names the layout file to be spared. It equals the record path here, so the
    // reset must refuse that file and return false.
    EXPECT_FALSE(ResetDatabaseFiles(DiskFileSystem(), ui, dir.File("x.lbg"), layout, layout));
    EXPECT_EQ(ReadBytes(layout), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{layout + ": the file cannot be written."});
}

TEST(FileHasData, OnlyAnOpenableNonEmptyFileHasData)
{
    TempDir dir;
    WriteBytes(dir.File("empty.ldb"), {});
    // A single zero byte is enough: the size decides, not the content.
    WriteBytes(dir.File("one.ldb"), {0});
    EXPECT_FALSE(FileHasData(""));
    EXPECT_FALSE(FileHasData(dir.File("missing.ldb")));
    EXPECT_FALSE(FileHasData(dir.File("empty.ldb")));
    EXPECT_FALSE(FileHasData(dir.Path())) << "a directory";
    EXPECT_TRUE(FileHasData(dir.File("one.ldb")));
}

TEST(FileHasData, AFileThatMayOnlyBeReadStillHasData)
{
    TempDir dir;
    const std::string ldb = dir.File("read-only.ldb");
    WriteBytes(ldb, {1, 2, 3});
    // With the write permission gone, a check that opened the file for update would normally fail
    // and wrongly report no data.
    std::filesystem::permissions(ldb, std::filesystem::perms::owner_read);
    FailingFileSystem files;
    EXPECT_TRUE(FileHasData(ldb, files));
    EXPECT_TRUE(FileHasData(ldb));
    // The failing file system is used here for its record of how files were opened; the call
    // without it goes to the default one and leaves no trace in these sets.
    EXPECT_EQ(files.openedForReading, std::set<std::string>{ldb});
    EXPECT_TRUE(files.openedForUpdate.empty()) << "asking must not open it for writing";
    EXPECT_EQ(ReadBytes(ldb), (std::vector<uint8_t>{1, 2, 3}));
}

} // namespace
} // namespace tabulon
