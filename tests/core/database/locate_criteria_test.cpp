/*
 * Checks the comparison behind locating and filtering records, from single texts up to reads
 * through the record store. CompareLocateText orders two texts, MatchesLocate applies that order
 * to one field of a record under the chosen operator, and CountLocateMatches and
 * TLabelDatabase::ReadRecord use the criteria over a whole record file. Criteria count fields from
 * 1, while GetFieldText counts from 0. The store tests need LoadDbLayout to succeed first, because
 * it fills the document's layout that the later calls rely on.
 */
#include "core/database/locate_criteria.h"

#include <gtest/gtest.h>

#include "core/database/locate_fields.h"
#include "core/commands/locate_records.h"
#include "core/commands/record_store.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/database_test_files.h"

namespace tabulon {
namespace {

using namespace testing_db;

// Reduces a comparison result to -1, 0 or 1, since only its sign is compared here.
int Sign(int c) { return (c > 0) - (c < 0); }

TEST(CompareLocateText, FoldsOnlyAsciiLettersAndPutsPrefixesFirst)
{
    struct Row {
        const char* a;
        const char* b;
        int expected;
        const char* why;
    };
    const Row rows[] = {
        {"smith", "SMITH", 0, "a-z compare as A-Z"},
        {"Smith", "smitH", 0, "mixed case"},
        {"a", "b", -1, "letter order"},
        {"a", "", 1, "the empty text is a prefix of every text"},
        {"ab", "a", 1, "the shorter prefix comes first"},
        {"a", "ab", -1, "the shorter prefix comes first"},
        {"10", "9", -1, "texts, not numbers: '1' < '9'"},
        {"a", "[", -1, "'a' compares as 'A' (0x41), below '[' (0x5B)"},
        {"_", "a", 1, "'_' (0x5F) above 'A' (0x41)"},
        {"\xE9", "\xC9", 1, "accented letters are not folded: 0xE9 > 0xC9"},
        {"\xE9", "z", 1, "bytes compare unsigned: 0xE9 > 'Z'"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Sign(CompareLocateText(r.a, r.b)), r.expected) << r.why;
        // Swapping the texts must reverse the sign, so each row checks both directions.
        EXPECT_EQ(Sign(CompareLocateText(r.b, r.a)), -r.expected) << r.why;
    }
}

TEST(LocateOpFromChoice, TakesTheFirstCharacter)
{
    // The choices are listed in the order equal, greater, less, not equal. A text that is empty or
    // starts with an unknown character falls back to Equal.
    EXPECT_EQ(LocateOpFromChoice(kLocateOperatorChoices[0]), LocateOp::Equal);
    EXPECT_EQ(LocateOpFromChoice(kLocateOperatorChoices[1]), LocateOp::Greater);
    EXPECT_EQ(LocateOpFromChoice(kLocateOperatorChoices[2]), LocateOp::Less);
    EXPECT_EQ(LocateOpFromChoice(kLocateOperatorChoices[3]), LocateOp::NotEqual);
    EXPECT_EQ(LocateOpFromChoice(""), LocateOp::Equal);
    EXPECT_EQ(LocateOpFromChoice("x"), LocateOp::Equal);
}

// A record takes 4 + 6 + 5 + 4 = 19 bytes: "First" starts at byte 4, "City" at 10 and "Zip" at 15.
const std::vector<FieldSpec> kFields = {{6, "First"}, {5, "City"}, {4, "Zip"}};

// Builds the layout from the bytes of a layout file in memory, so tests that look at single
// records need no files.
TDbLayout LayoutOf(const std::vector<FieldSpec>& fields)
{
    return ReadDbLayoutBytes(LbgBytes({.fields = fields}));
}

TEST(MatchesLocate, ComparesTheFieldsTextByOperator)
{
    struct Row {
        const char* city;
        LocateOp op;
        const char* text;
        bool expected;
    };
    // Equality needs the whole text, so "Par" does not find "Paris". "Lyon" sorts before "M" by
    // its first letter, "Ma" after it because the shorter prefix comes first, and "M" itself is
    // neither less nor greater.
    const Row rows[] = {
        {"Paris", LocateOp::Equal, "paris", true},
        {"Paris", LocateOp::Equal, "Par", false},
        {"Paris", LocateOp::NotEqual, "Par", true},
        {"Paris", LocateOp::NotEqual, "PARIS", false},
        // "<" matches a field that sorts before the text, ">" one that sorts after it.
        {"Lyon", LocateOp::Less, "M", true},
        {"Lyon", LocateOp::Greater, "M", false},
        {"Nice", LocateOp::Greater, "M", true},
        {"M", LocateOp::Greater, "M", false},
        {"Ma", LocateOp::Greater, "M", true},
        {"", LocateOp::Less, "M", true},
        {"10", LocateOp::Less, "9", true},
        // A field that fills its span has no terminator: all five bytes and no more.
        {"Tours", LocateOp::Equal, "TOURS", true},
        {"Tours", LocateOp::Equal, "Tours7", false},
    };
    const TDbLayout layout = ReadDbLayoutBytes(LbgBytes({.fields = kFields}));
    for (const Row& r : rows) {
        const Bytes record = RecordBytes(kFields, 1, {"Ann", r.city, "7"});
        // Field 2 is "City"; the criteria's numbers start at 1 and 0 stands for no field.
        const TLocateCriteria criteria{2, r.op, r.text};
        EXPECT_EQ(MatchesLocate(criteria, layout, record), r.expected)
            << r.city << " " << int(r.op) << " " << r.text;
    }
}

TEST(MatchesLocate, EmptyTextOrNoFieldMatchesNothing)
{
    const TDbLayout layout = LayoutOf(kFields);
    const Bytes record = RecordBytes(kFields, 1, {"Ann", "Paris", "7"});
    // This holds for NotEqual too: "Paris" differs from the empty text, yet unfinished criteria
    // select no record instead of all of them.
    for (LocateOp op : {LocateOp::Equal, LocateOp::Less, LocateOp::Greater, LocateOp::NotEqual}) {
        EXPECT_FALSE(MatchesLocate({2, op, ""}, layout, record));
        EXPECT_FALSE(MatchesLocate({0, op, "x"}, layout, record));
        EXPECT_FALSE(MatchesLocate({-3, op, "x"}, layout, record));
    }
    // A field number past the fields reads as an empty text.
    EXPECT_TRUE(MatchesLocate({9, LocateOp::Less, "x"}, layout, record));
    EXPECT_FALSE(MatchesLocate({9, LocateOp::Equal, "x"}, layout, record));
}

TEST(MatchesLocate, ARecordShorterThanTheFieldReadsWhatIsThere)
{
    const TDbLayout layout = LayoutOf(kFields);
    const Bytes record = RecordBytes(kFields, 1, {"Ann", "Paris", "7"});
    // The record ends after byte 12. "City" loses its last two bytes, and "Zip", which would start
    // at byte 15, reads as empty and so sorts before "1".
    const std::span<const uint8_t> cut(record.data(), 4 + 6 + 3);  // "Par"
    EXPECT_TRUE(MatchesLocate({2, LocateOp::Equal, "par"}, layout, cut));
    EXPECT_TRUE(MatchesLocate({3, LocateOp::Less, "1"}, layout, cut));
}

// Number 99999999 marks a deleted record: locate, the filter and the filtered reads of
// printing pass it by, whatever its fields hold.
TEST(MatchesLocate, ADeletedRecordMatchesNothing)
{
    const TDbLayout layout = LayoutOf(kFields);
    const Bytes deleted = RecordBytes(kFields, 99999999, {"Ann", "Paris", "7"});
    // One below the deleted mark, so it counts as an ordinary record.
    const Bytes kept = RecordBytes(kFields, 99999998, {"Ann", "Paris", "7"});
    for (LocateOp op : {LocateOp::Equal, LocateOp::Less, LocateOp::Greater, LocateOp::NotEqual}) {
        SCOPED_TRACE(int(op));
        // Each operator gets a text that "Ann" satisfies: equal to "ann", less than "b", greater
        // than and not equal to "a". Only the record number can then make the deleted record fail.
        const TLocateCriteria criteria{1, op, op == LocateOp::Equal ? "ann" : op == LocateOp::Less ? "b" : "a"};
        EXPECT_FALSE(MatchesLocate(criteria, layout, deleted));
        EXPECT_TRUE(MatchesLocate(criteria, layout, kept));
    }

    TempDir dir;
    ScriptedUi ui;
    TProgramState state(ui);
    state.Document.WorkFieldLayoutName = dir / "D.LBG";
    state.Document.WorkRecordName = dir / "D.LDB";
    // The file becomes deleted "Ann", "Bob", deleted "Ann", "Ann". Counted from 0, only record 3
    // may match.
    Bytes file = RecordBytes(kFields, 99999999, {"Ann"});
    for (const Bytes& r : {RecordBytes(kFields, 1, {"Bob"}), RecordBytes(kFields, 99999999, {"Ann"}),
                           RecordBytes(kFields, 3, {"Ann"})}) {
        file.insert(file.end(), r.begin(), r.end());
    }
    WriteBytes(dir / "D.LBG", LbgBytes({.fields = kFields}));
    WriteBytes(dir / "D.LDB", file);
    TLabelDatabase db(state);
    ASSERT_TRUE(db.LoadDbLayout());
    state.LocateCriteria = {1, LocateOp::Equal, "Ann"};
    const TLocateCount found = CountLocateMatches(dir / "D.LDB", state.Document.DbLayout, state.LocateCriteria);
    EXPECT_EQ(found.Count, 1);
    EXPECT_EQ(found.First, 3);
    state.Document.FilterOn = 1;
    int32_t index = 0;
    // Reading forward from record 0 passes the deleted one, "Bob" and the second deleted one
    // before it stops at 3.
    ASSERT_TRUE(db.ReadRecord(index, 1));
    EXPECT_EQ(index, 3);
}

TEST(FieldIndexByName, FindsTheFirstExactNameElseField1)
{
    // Results count from 1 and the first of two equal names wins, so "City" gives 2. A missing
    // name also gives 1, so the result alone does not tell a miss from a match on the first field.
    const TDbLayout layout = LayoutOf({{5, "Name"}, {5, "City"}, {5, "City"}, {5, "city2"}});
    EXPECT_EQ(FieldIndexByName(layout, "Name"), 1);
    EXPECT_EQ(FieldIndexByName(layout, "City"), 2);
    EXPECT_EQ(FieldIndexByName(layout, "city2"), 4);
    EXPECT_EQ(FieldIndexByName(layout, "city"), 1);  // case matters
    EXPECT_EQ(FieldIndexByName(layout, "Not selected"), 1);
    EXPECT_EQ(FieldIndexByName(layout, ""), 1);
    EXPECT_EQ(DbFieldNames(layout), (std::vector<std::string>{"Name", "City", "City", "city2"}));
}

// With the filter on, the record store's reads go by the locate criteria.
TEST(MatchesLocate, IsTheRecordStoresFilter)
{
    TempDir dir;
    ScriptedUi ui;
    TProgramState state(ui);
    state.Document.WorkFieldLayoutName = dir / "A.LBG";
    state.Document.WorkRecordName = dir / "A.LDB";
    WriteBytes(dir / "A.LBG", LbgBytes({.fields = kFields}));
    WriteBytes(dir / "A.LDB", RecordFileBytes(kFields, {{"Ann", "Paris"},
                                                        {"Bob", "Lyon"},
                                                        {"Cy", "Paris"},
                                                        {"Di", "Nice"}}));
    TLabelDatabase db(state);
    ASSERT_TRUE(db.LoadDbLayout());
    // Matches records 0 and 2, "Ann" and "Cy"; case is ignored.
    state.LocateCriteria = {2, LocateOp::Equal, "PARIS"};
    state.Document.FilterOn = 1;

    // The search begins with the given record itself. Record 1 is "Bob" in Lyon, so a step of 1
    // moves on to 2 and the index is updated for the caller.
    int32_t index = 1;
    ASSERT_TRUE(db.ReadRecord(index, 1));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(db.GetFieldText(0), "Cy");
    // Going backwards from "Di" in Nice, the nearest match is record 2.
    index = 3;
    ASSERT_TRUE(db.ReadRecord(index, -1));
    EXPECT_EQ(index, 2);
    // Running out of matches is not an error: the call still returns true, and the index equal to
    // the record count of 4 is what tells the caller.
    index = 3;
    ASSERT_TRUE(db.ReadRecord(index, 1));
    EXPECT_EQ(index, 4);  // no match follows: one past the end, the buffer empty
    EXPECT_EQ(db.GetFieldText(0), "");
    index = 1;
    ASSERT_TRUE(db.ReadRecord(index, 0));  // step 0 reads the record as it is
    EXPECT_EQ(db.GetFieldText(0), "Bob");

    // With the filter off the step has no effect on where the read lands: record 1 is read
    // although it does not match.
    state.Document.FilterOn = 0;
    index = 1;
    ASSERT_TRUE(db.ReadRecord(index, 1));
    EXPECT_EQ(index, 1);
}

} // namespace
} // namespace tabulon
