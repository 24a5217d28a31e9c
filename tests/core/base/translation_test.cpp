/*
 * Checks Tr with and without an installed translator, and Fill's handling of numbered places. The
 * translator is state that outlives a single call, so the test that installs one also takes it out
 * again.
 */
#include "core/base/translation.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(TranslationTest, WithoutATranslatorTheEnglishTextIsGivenUnchanged)
{
    EXPECT_EQ(Tr("Messages", "Save changes to file?"), "Save changes to file?");
    EXPECT_EQ(Tr("Menus", "&Open...\tCtrl+F12"), "&Open...\tCtrl+F12");
}

TEST(TranslationTest, AnInstalledTranslatorIsAskedWithContextAndText)
{
    SetTranslator([](std::string_view context, std::string_view source) {
        return std::string(context) + "|" + std::string(source);
    });
    EXPECT_EQ(Tr("Menus", "&File"), "Menus|&File");
    // Null brings the plain English text back. Left in place, the translator would also answer the
    // tests that run later in this process.
    SetTranslator(nullptr);
    EXPECT_EQ(Tr("Menus", "&File"), "&File");
}

TEST(TranslationTest, FillPutsEachValueInItsPlaceOnce)
{
    const struct {
        const char* sentence;
        std::initializer_list<std::string_view> values;
        const char* filled;
    } cases[] = {
        {"%1: the file cannot be written.", {"A.LOF"}, "A.LOF: the file cannot be written."},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"Scale:%1%    X: %2%3  Y: %4%3", {"100", "1.000", " in", "2.000"}, "Scale:100%    X: 1.000 in  Y: 2.000 in"},
        // A value is not searched for places again, and a place without a value stays.
        {"%1 and %2", {"%2"}, "%2 and %2"},
        {"100% sure, %", {}, "100% sure, %"},
        {"%1%", {"50"}, "50%"},
    };
    // A place is the percent sign and its digit, so in "%1%" with the value 50 the last percent
    // sign is plain text and the result is "50%".
    for (const auto& c : cases) EXPECT_EQ(Fill(c.sentence, c.values), c.filled) << c.sentence;
}

} // namespace
} // namespace tabulon
