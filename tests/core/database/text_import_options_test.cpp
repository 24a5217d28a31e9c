// What the import takes of the "Text File Options" record.
#include "core/database/text_import_options.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

// Checks how the import options become a delimiter and a number of lines to skip. The tests start
// from StartupTextImportOptions, change a setting and read the outcome through ImportDelimiter or
// ImportSkipLines. CheckTextImportOptions judges the skip text separately, so a text can yield a
// number and still be refused.
TEST(TextImportOptions, StartWithTabAndNoRowsSkipped)
{
    const TTextImportOptions o = StartupTextImportOptions();
    EXPECT_EQ(o.Tab, 1);
    EXPECT_EQ(o.Comma + o.Semicolon + o.Space + o.Period + o.Custom, 0);
    EXPECT_EQ(o.CustomText.Text(), "");
    EXPECT_EQ(o.SkipText.Text(), "0");
    EXPECT_EQ(ImportDelimiter(o), '\t');
    EXPECT_EQ(ImportSkipLines(o), 0u);
}

TEST(TextImportOptions, TheSelectedRadioButtonGivesTheDelimiter)
{
    struct Case {
        const char* what;
        uint16_t TTextImportOptions::*button;  // nullptr: none selected
        std::string custom;
        uint8_t delimiter;
    };
    // Custom with no text gives 0, yet with no button on at all the answer is Tab, even though the
    // custom text is x.
    const Case cases[] = {
        {"Tab", &TTextImportOptions::Tab, "", '\t'},
        {"Comma", &TTextImportOptions::Comma, "", ','},
        {"Semicolon", &TTextImportOptions::Semicolon, "", ';'},
        {"Space", &TTextImportOptions::Space, "", ' '},
        {"Period", &TTextImportOptions::Period, "", '.'},
        {"Custom takes its first character", &TTextImportOptions::Custom, "|#", '|'},
        {"Custom without text", &TTextImportOptions::Custom, "", 0},
        {"no button selected", nullptr, "x", '\t'},
    };
    for (const auto& c : cases) {
        TTextImportOptions o = StartupTextImportOptions();
        // Tab is on at startup and has to go off first, or two buttons would be on in the other
        // cases.
        o.Tab = 0;
        if (c.button) o.*c.button = 1;
        o.CustomText.SetText(c.custom);
        EXPECT_EQ(ImportDelimiter(o), c.delimiter) << c.what;
    }
}

TEST(TextImportOptions, TheSkipTextIsAWholeNumberFromZeroToHundred)
{
    struct Case {
        std::string text;
        uint32_t skip;
        bool accepted;
    };
    // The text 101 still reads as 101 and is refused by the range check alone, while 2.5 is not
    // cut to 2 but reads as 0 and is refused as well.
    const Case cases[] = {
        {"0", 0, true},     {" 3 ", 3, true},   {"100", 100, true}, {"101", 101, false},
        {"-1", 0, false},   {"2.5", 0, false},  {"", 0, false},     {"two", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TTextImportOptions o = StartupTextImportOptions();
        o.SkipText.SetText(c.text);
        EXPECT_EQ(ImportSkipLines(o), c.skip) << c.text;
        const auto refusal = CheckTextImportOptions(o);
        EXPECT_EQ(!refusal, c.accepted) << c.text;
        if (refusal) EXPECT_EQ(*refusal, (TRangeRefusal{121, 0, 100}));
    }
}

} // namespace
} // namespace tabulon
