/*
 * Drives the go-to-record command with scripted answers to its number prompt over a table of four
 * records. The user types numbers from 1 while the document counts from 0, so the tests compare
 * the typed text with the current index, the steps shown and the text in the form. Numbers below 1
 * lead to an empty form, numbers past the end only to a warning.
 */
#include "core/commands/goto_record.h"

#include <gtest/gtest.h>

#include "support/locate_test_fixture.h"

namespace tabulon {
namespace {

using namespace testing_db;

const std::vector<FieldSpec> kFields = {{9, "Name"}};
const std::vector<std::vector<std::string>> kRows = {{"Ann"}, {"Bob"}, {"Cy"}, {"Di"}};

TEST(GotoRecord, MovesToTheNumberedRecord)
{
    struct Row {
        const char* text;
        // Always the typed number minus one, with unreadable text counting as 0: "4" gives 3,
        // "abc" gives -1 and "-7" gives -8.
        int32_t current;
        const char* shown;
    };
    const Row rows[] = {
        {"1", 0, "Ann"},
        {"4", 3, "Di"},
        {" 2 ", 1, "Bob"},
        {"0", -1, ""},      // below 1: an empty form
        {"-7", -8, ""},
        {"abc", -1, ""},    // not a number counts as 0
        {"2.5", -1, ""},
        {"", -1, ""},
    };
    for (const Row& r : rows) {
        // A new fixture for each row, so the recorded steps and messages belong to that row alone.
        TDatabaseCommandFixture f(kFields, kRows);
        f.ui.gotoTexts.push_back(r.text);
        GotoRecord(f.state);
        EXPECT_EQ(f.state.Document.CurrentRecord, r.current) << r.text;
        EXPECT_EQ(f.shownSteps, (std::vector<int>{0})) << r.text;
        EXPECT_EQ(f.Field(0), r.shown) << r.text;
        EXPECT_TRUE(f.ui.messages.empty()) << r.text;
    }
}

TEST(GotoRecord, BeyondTheLastRecordWarnsAndStays)
{
    // The first is one past the four records; the second does not fit in 32 bits and must not wrap
    // round to a valid number.
    for (const char* text : {"5", "99999999999"}) {
        TDatabaseCommandFixture f(kFields, kRows);
        // Starts on a record other than the first, so that staying put differs from going back to
        // the start.
        f.state.Document.CurrentRecord = 1;
        f.ui.gotoTexts.push_back(text);
        GotoRecord(f.state);
        ASSERT_EQ(f.ui.messages.size(), 1u) << text;
        EXPECT_EQ(f.ui.messages[0].text, "Max record number exceeded");
        EXPECT_EQ(f.ui.messages[0].caption, "Warning");
        EXPECT_EQ(f.ui.messages[0].buttons, MbButtons::Ok);
        EXPECT_EQ(f.state.Document.CurrentRecord, 1);
        EXPECT_TRUE(f.shownSteps.empty());
    }
}

TEST(GotoRecord, ShowsTheRecordEvenWhenTheFilterRefusesIt)
{
    TDatabaseCommandFixture f(kFields, kRows);
    // The criteria accept only Ann, yet the typed number 3 must still show Cy.
    f.state.LocateCriteria = {1, LocateOp::Equal, "Ann"};
    f.state.Document.FilterOn = 1;
    f.ui.gotoTexts.push_back("3");
    GotoRecord(f.state);
    EXPECT_EQ(f.state.Document.CurrentRecord, 2);
    EXPECT_EQ(f.Field(0), "Cy");
}

TEST(GotoRecord, CancelOrNoFieldsDoNothing)
{
    TDatabaseCommandFixture cancelled(kFields, kRows);
    cancelled.state.Document.CurrentRecord = 2;
    // An empty optional stands for the prompt being cancelled.
    cancelled.ui.gotoTexts.push_back(std::nullopt);
    GotoRecord(cancelled.state);
    EXPECT_EQ(cancelled.ui.gotoRequests, 1);
    EXPECT_EQ(cancelled.state.Document.CurrentRecord, 2);
    EXPECT_TRUE(cancelled.shownSteps.empty());

    TDatabaseCommandFixture empty({}, {});
    empty.ui.gotoTexts.push_back("1");
    GotoRecord(empty.state);
    // Without fields the command ends before it asks, even though an answer was waiting.
    EXPECT_EQ(empty.ui.gotoRequests, 0);
}

} // namespace
} // namespace tabulon
