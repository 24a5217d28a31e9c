/*
 * Checks the rules that shape message boxes before they are shown: which button starts selected,
 * how mixed line breaks are normalised, and how a range refusal is worded. The rules are called
 * directly with texts and values, without a window.
 */
#include "core/ui/message_rules.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(MessageRules, DestructiveQuestionsStartOnTheSafeButton)
{
    // The choice depends on how the text begins as well as on the button set: OkCancel starts on
    // Cancel for the two Delete texts but on Ok for "Anything". The last row shows that one
    // leading blank is enough to miss the match.
    struct Case {
        const char* text;
        MbButtons buttons;
        MbResult start;
    } cases[] = {
        {"Reset database file: /t/A.LDB", MbButtons::YesNo, MbResult::No},
        {"Delete current database record ?  ", MbButtons::OkCancel, MbResult::Cancel},
        {"Delete the label item ?", MbButtons::OkCancel, MbResult::Cancel},
        {"Save changes to file?", MbButtons::YesNoCancel, MbResult::Yes},
        {"Close the Print Preview window?", MbButtons::YesNo, MbResult::Yes},
        {"Can not open file.", MbButtons::Ok, MbResult::Ok},
        {"Retry?", MbButtons::RetryCancel, MbResult::Retry},
        {"Anything", MbButtons::OkCancel, MbResult::Ok},
        {" Reset database file: not at the start", MbButtons::YesNo, MbResult::Yes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DefaultButton(c.text, c.buttons), c.start);
    }
}

TEST(MessageRules, TheProgramsLineBreaksShowAsOne)
{
    EXPECT_EQ(DisplayText("Please SAVE screen layout of the\n\rLabel/Database Design window before\n\rentering"),
              "Please SAVE screen layout of the\nLabel/Database Design window before\nentering");
    // Both two-character orders and a lone \r or \n count as one break. After d the pairs \n\r and
    // \n\r give two breaks, so the empty line survives.
    EXPECT_EQ(DisplayText("a\r\nb\nc\rd\n\r\n\re"), "a\nb\nc\nd\n\ne");
    EXPECT_EQ(DisplayText("  Format Not Allowed"), "  Format Not Allowed");
}

TEST(MessageRules, TheRangeRefusalNamesBothBounds)
{
    EXPECT_EQ(RangeRefusalText({121, 0, 100}), "Value is not in the range 0 to 100.");
    EXPECT_EQ(RangeRefusalText({101, -200000000, 200000000}),
              "Value is not in the range -200000000 to 200000000.");
}

} // namespace
} // namespace tabulon
