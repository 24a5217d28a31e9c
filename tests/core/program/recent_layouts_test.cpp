/*
 * Checks the list of recently used layouts, which keeps at most four absolute paths with the
 * newest first. Add moves a known file to the front and returns whether the list changed, Remove
 * takes one out, and Assign replaces the whole list.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "core/program/recent_layouts.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

using Paths = std::vector<std::string>;

TEST(RecentLayouts, TheNewestComesFirstEachFileOnceAndFourAtMost)
{
    TRecentLayouts r;
    EXPECT_TRUE(r.Add("/l/A.LOF"));
    EXPECT_TRUE(r.Add("/l/B.LOF"));
    EXPECT_FALSE(r.Add("/l/B.LOF")) << "already the newest";
    EXPECT_TRUE(r.Add("/l/A.LOF"));
    EXPECT_EQ(r.Paths(), (Paths{"/l/A.LOF", "/l/B.LOF"}));
    // Adding A again left B as the oldest, so the third new name pushes B out.
    for (const char* p : {"/l/C.LOF", "/l/D.LOF", "/l/E.LOF"}) r.Add(p);
    EXPECT_EQ(r.Paths(), (Paths{"/l/E.LOF", "/l/D.LOF", "/l/C.LOF", "/l/A.LOF"})) << "B was the oldest";
    EXPECT_FALSE(r.Add("")) << "an unnamed layout is no recent one";
    // The names are case-sensitive, as the files are.
    r.Add("/l/a.lof");
    EXPECT_EQ(r.Paths().front(), "/l/a.lof");
    EXPECT_EQ(r.Paths().size(), 4u);

    EXPECT_TRUE(r.Remove("/l/D.LOF"));
    EXPECT_FALSE(r.Remove("/l/D.LOF"));
    EXPECT_EQ(r.Paths(), (Paths{"/l/a.lof", "/l/E.LOF", "/l/C.LOF"}));
}

// The link resolves to X.LOF, so adding it replaces that entry and shows the spelling used last.
// The path through "sub/.." is the same file again and is stored without the detour.
TEST(RecentLayouts, AnotherNameOfTheSameFileIsThatFile)
{
    fixtures::TempDir dir;
    dir.Write("X.LOF", "x");
    std::filesystem::create_symlink(dir.File("X.LOF"), dir.File("link.LOF"));
    TRecentLayouts r;
    r.Add(dir.File("X.LOF"));
    r.Add(dir.File("other.LOF"));
    r.Add(dir.File("link.LOF"));
    EXPECT_EQ(r.Paths(), (Paths{dir.File("link.LOF"), dir.File("other.LOF")}));
    r.Add(dir.Dir() + "sub/../X.LOF");
    EXPECT_EQ(r.Paths(), (Paths{dir.File("X.LOF"), dir.File("other.LOF")})) << "kept spelled plainly";
}

TEST(RecentLayouts, ARelativeNameIsKeptAsTheAbsoluteOne)
{
    TRecentLayouts r;
    r.Add("ADDRESS.LOF");
    EXPECT_EQ(r.Paths(), (Paths{(std::filesystem::current_path() / "ADDRESS.LOF").string()}));
}

// A repeat keeps its first place, and blanks and repeats are dropped before the cut to four, so
// /d.lof still fits and /e.lof does not.
TEST(RecentLayouts, TheSettingsListIsTakenInItsOrderWithoutBlanksOrRepeats)
{
    TRecentLayouts r;
    r.Assign({"/a.lof", "", "/b.lof", "/a.lof", "/c.lof", "/d.lof", "/e.lof"});
    EXPECT_EQ(r.Paths(), (Paths{"/a.lof", "/b.lof", "/c.lof", "/d.lof"}));
    r.Assign({});
    EXPECT_TRUE(r.Paths().empty());
}

} // namespace
} // namespace tabulon
