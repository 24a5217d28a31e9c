/*
 * Checks that the frame's title is the program name, followed by the layout's file name without
 * its folder when there is one; non-ASCII bytes and & pass unchanged.
 */
#include "core/shell/frame_title.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(FrameTitle, NamesTheLayoutFileWithoutItsFolder)
{
    const struct {
        const char* fileName;
        const char* title;
    } rows[] = {
        {"", "Tabulon"},
        {"/home/me/labels/ADDRESS.LOF", "Tabulon - ADDRESS.LOF"},
        {"ADDRESS.LOF", "Tabulon - ADDRESS.LOF"},
        {"/srv/Caf\xC3\xA9 & Bar.lof", "Tabulon - Caf\xC3\xA9 & Bar.lof"},  // the name as it is
    };
    for (const auto& r : rows) EXPECT_EQ(FrameTitle(r.fileName), r.title) << r.fileName;
}

} // namespace
} // namespace tabulon
