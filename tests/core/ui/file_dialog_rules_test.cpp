/*
 * Pins down the text rules behind file dialogs: splitting a description|patterns| string into
 * named pattern lists, adding a default extension to a path, and wording the overwrite and create
 * prompts. The tests pass plain strings and compare the results, so no dialog is opened.
 */
#include "core/ui/file_dialog_rules.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

using Patterns = std::vector<std::string>;

TEST(FileDialogRules, FiltersGainTheirOtherCasesAndStarDotStarIsEveryFile)
{
    EXPECT_EQ(ParseFileFilter("Obj Files (*.lof)|*.lof|All files (*.*)|*.*|"),
              (std::vector<FileFilter>{{"Obj Files (*.lof)", Patterns{"*.lof", "*.LOF"}},
                                       {"All files (*.*)", Patterns{"*"}}}));
    EXPECT_EQ(ParseFileFilter("All files |*.XLS;*.TXT|Excel (*.XLS)|*.XLS|"),
              (std::vector<FileFilter>{{"All files", Patterns{"*.XLS", "*.xls", "*.TXT", "*.txt"}},
                                       {"Excel (*.XLS)", Patterns{"*.XLS", "*.xls"}}}));
    // A mixed-case pattern yields three forms, as written, lower and upper, while x.* gains just
    // X.* because its lower form is itself. A blank separates patterns as a semicolon does, and
    // the empty pieces of ;; are dropped.
    EXPECT_EQ(ParseFileFilter("Mixed|*.Lof x.* ;;|"),
              (std::vector<FileFilter>{{"Mixed", Patterns{"*.Lof", "*.lof", "*.LOF", "x.*", "X.*"}}}));
    EXPECT_TRUE(ParseFileFilter("").empty());
    EXPECT_TRUE(ParseFileFilter("Lonely description").empty());
}

TEST(FileDialogRules, TheDefaultExtensionGoesOnlyOnANameWithoutOne)
{
    // A dot counts as an extension after the last slash or backslash, so the one in a.b does not
    // stop .LOF from being added. A trailing dot blocks the addition, and so does a path that ends
    // in a separator.
    struct Case {
        const char* path;
        const char* ext;
        const char* result;
    } cases[] = {
        {"/home/a/labels", "LOF", "/home/a/labels.LOF"},
        {"/home/a/labels.lof", "LOF", "/home/a/labels.lof"},
        {"/home/a.b/labels", "LOF", "/home/a.b/labels.LOF"},
        {"C:\\dir.x\\labels", "TXT", "C:\\dir.x\\labels.TXT"},
        {"/home/a/labels.", "LOF", "/home/a/labels."},
        {"/home/a/", "LOF", "/home/a/"},
        {"/home/a/labels", "", "/home/a/labels"},
        {"", "LOF", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(WithDefaultExtension(c.path, c.ext), c.result);
    }
}

TEST(FileDialogRules, ThePromptsNameTheFile)
{
    EXPECT_EQ(OverwritePromptText("/t/a.LOF"), "/t/a.LOF already exists.\nDo you want to replace it?");
    EXPECT_EQ(CreatePromptText("/t/a.TXT"), "/t/a.TXT\nThis file does not exist.\nDo you want to create it?");
}

} // namespace
} // namespace tabulon
