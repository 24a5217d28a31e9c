/*
 * Checks how the database field objects of a label document become field definitions and are bound
 * to them. The fixture starts each test with an empty field-layout file and an empty record file;
 * a test adds objects or overwrites the files, runs DefineFieldsFromLayout once or more, and
 * compares the returned bindings, the document's layout, the bytes on disk and the console. Stored
 * definitions take precedence over the objects, and a record file that holds data keeps new fields
 * from being defined.
 */
#include "core/database/field_definition.h"

#include <gtest/gtest.h>

#include "core/model/label_document.h"
#include "core/model/object_params.h"
#include "core/ui/scripted_ui.h"
#include "support/database_test_files.h"

namespace tabulon {
namespace {

using namespace testing_db;

class FieldDefinitionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitDocument(doc);
        doc.WorkFieldLayoutName = lbg;
        doc.WorkRecordName = ldb;
        // as after the reset of a new document: both files empty
        WriteBytes(lbg, {});
        WriteBytes(ldb, {});
    }

    // The length travels as text inside the object's parameter block, so a test can pass values
    // that are no number. The field defined from it is one byte longer than the number: "12" gives
    // 13.
    void AddField(const std::string& name, const std::string& length)
    {
        auto o = NewObject(okDBField, 0, 0, 100, 20, kDbFieldBlockSize, 1);
        TDbFieldParams p;
        p.Name.SetText(name);
        p.Length.SetText(length);
        p.Height.SetText("20");
        const auto block = WriteDbFieldParams(p);
        o->Data.assign(block.begin(), block.end());
        doc.Objects.Append(std::move(o));
    }
    void AddRectangle() { doc.Objects.Append(NewObject(okRectangle, 0, 0, 10, 10, 4, kPointSize)); }

    // Skips slots of length 0, so unused slots do not appear in the result; a gap between two used
    // slots would not show either.
    std::vector<uint16_t> Lengths() const
    {
        std::vector<uint16_t> out;
        for (const auto& f : doc.DbLayout.Fields) if (f.Length) out.push_back(f.Length);
        return out;
    }

    TempDir dir;
    ScriptedUi ui;
    std::string lbg = dir / "ADDR.LBG";
    std::string ldb = dir / "ADDR.LDB";
    TLabelDocument doc;
};

TEST_F(FieldDefinitionTest, FreshDocumentDefinesItsFieldsFromTheObjects)
{
    AddField("Name", "12");
    AddRectangle();
    AddField("Street", "30");
    AddField("Zip", "5");

    const TFieldDefinition r = DefineFieldsFromLayout(ui, doc);
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.DefinedAnew, 3);
    // Each binding holds the object's index, the field's index and the field's length. The
    // rectangle uses up object index 1 but no field, so "Street" is object 2 and field 1.
    const std::vector<TFieldBinding> bindings = {{0, 0, 13}, {2, 1, 31}, {3, 2, 6}};
    EXPECT_EQ(r.Bindings, bindings);
    EXPECT_EQ(Lengths(), (std::vector<uint16_t>{13, 31, 6}));
    // Four leading bytes plus 13 + 31 + 6.
    EXPECT_EQ(doc.DbLayout.RecordLength, 54);
    EXPECT_EQ(doc.DbLayout.FieldCount, 3);
    EXPECT_EQ(doc.DbLayout.Fields[1].NameText(), "Street");
    const std::vector<FieldSpec> stored = {{13, "Name"}, {31, "Street"}, {6, "Zip"}};
    // The new definitions are written to disk by the same call, while the record file stays empty.
    EXPECT_EQ(ReadBytes(lbg), LbgBytes({.fields = stored}));
    EXPECT_EQ(ReadBytes(ldb), Bytes{});
    EXPECT_TRUE(ui.console.empty());
}

TEST_F(FieldDefinitionTest, TheTwentySecondObjectDefinesNoField)
{
    // One object more than the 21 field slots. Each length text "3" takes 4 bytes, which gives a
    // record of 4 + 84 = 88.
    for (int i = 0; i < 22; ++i) AddField("F" + std::to_string(i), "3");

    const TFieldDefinition r = DefineFieldsFromLayout(ui, doc);
    EXPECT_EQ(r.DefinedAnew, 21);
    ASSERT_EQ(r.Bindings.size(), 21u);
    EXPECT_EQ(r.Bindings.back().ObjectIndex, 20u);
    EXPECT_EQ(doc.DbLayout.FieldCount, 21);
    EXPECT_EQ(doc.DbLayout.RecordLength, 4 + 21 * 4);
}

TEST_F(FieldDefinitionTest, LongNameIsCutTo16Characters)
{
    AddField("ABCDEFGHIJKLMNOPQRST", "10");
    DefineFieldsFromLayout(ui, doc);
    EXPECT_EQ(doc.DbLayout.Fields[0].NameText(), "ABCDEFGHIJKLMNOP");
}

TEST_F(FieldDefinitionTest, LengthTextsOutsideTheDialogsRangeAreKeptWithinIt)
{
    // One is added to the number and the result is held within 1 to 256: "-3" would give -2 and
    // becomes 1, "999" would give 1000 and becomes 256. Text without a number counts like "0", and
    // blanks around the digits do no harm.
    const std::pair<const char*, uint16_t> cases[] = {
        {"abc", 1}, {"0", 1}, {"-3", 1}, {"255", 256}, {"999", 256}, {" 7 ", 8},
    };
    for (const auto& [text, length] : cases) {
        SCOPED_TRACE(text);
        doc.Objects.Clear();
        // The previous pass saved its definition here. Left in place, it would stand and the new
        // length text would have no effect.
        WriteBytes(lbg, {});
        AddField("F", text);
        DefineFieldsFromLayout(ui, doc);
        EXPECT_EQ(doc.DbLayout.Fields[0].Length, length);
    }
}

TEST_F(FieldDefinitionTest, StoredDefinitionsStandAndTheRecordsAreKept)
{
    // A record takes 4 + 13 + 31 = 48 bytes, so the two records fill the 96 bytes named in the
    // layout.
    const std::vector<FieldSpec> fields = {{13, "Name"}, {31, "City"}};
    const Bytes records = RecordFileBytes(fields, {{"Ann", "Austin"}, {"Bob", "Boston"}});
    WriteBytes(lbg, LbgBytes({.fields = fields, .recordCount = 2, .fileBytes = 96}));
    WriteBytes(ldb, records);
    AddField("Other", "40");
    AddField("Names", "2");

    const TFieldDefinition r = DefineFieldsFromLayout(ui, doc);
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.DefinedAnew, 0);
    // Objects are bound by position, not by name, and take the stored lengths: "Other" gets field
    // 0 with 13 bytes although its own text asks for 41.
    EXPECT_EQ(r.Bindings, (std::vector<TFieldBinding>{{0, 0, 13}, {1, 1, 31}}));
    EXPECT_EQ(doc.DbLayout.Fields[0].NameText(), "Name");
    EXPECT_EQ(ReadBytes(ldb), records);
}

TEST_F(FieldDefinitionTest, GainedFieldRecomputesTheRecordLengthOverAllFields)
{
    const std::vector<FieldSpec> fields = {{13, "Name"}, {31, "City"}};
    WriteBytes(lbg, LbgBytes({.fields = fields}));
    AddField("Name", "12");
    AddField("City", "30");
    // The third object has no stored counterpart. It can still be defined because the fixture left
    // the record file empty.
    AddField("Zip", "5");

    const TFieldDefinition r = DefineFieldsFromLayout(ui, doc);
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.DefinedAnew, 1);
    EXPECT_EQ(r.Bindings.size(), 3u);
    EXPECT_EQ(doc.DbLayout.RecordLength, 4 + 13 + 31 + 6);  // not 4 + 6 from the new field alone
    EXPECT_EQ(doc.DbLayout.FieldCount, 3);
    const std::vector<FieldSpec> stored = {{13, "Name"}, {31, "City"}, {6, "Zip"}};
    EXPECT_EQ(ReadBytes(lbg), LbgBytes({.fields = stored}));
    EXPECT_EQ(ReadBytes(ldb), Bytes{});
}

TEST_F(FieldDefinitionTest, NoFieldIsDefinedAnewWhileTheRecordFileHoldsRecords)
{
    // A layout copied without its field-layout file: defining the fields anew would empty
    // the records.
    const Bytes records(3 * 54, 'r');
    // These 162 bytes are no whole number of the 48-byte records the two objects would define. The
    // definition is held back all the same, since the file is not empty.
    WriteBytes(ldb, records);
    AddField("Name", "12");
    AddField("City", "30");

    const TFieldDefinition r = DefineFieldsFromLayout(ui, doc);
    // Holding back the definition is reported on the console but does not count as a failure.
    EXPECT_TRUE(r.Ok);
    EXPECT_EQ(r.DefinedAnew, 0);
    EXPECT_TRUE(r.Bindings.empty());
    EXPECT_EQ(doc.DbLayout.FieldCount, 0);
    EXPECT_EQ(ReadBytes(ldb), records);
    EXPECT_EQ(ui.console,
              std::vector<std::string>{
                  ldb + ": the record file holds records; database fields not defined: Name, City"});
}

TEST_F(FieldDefinitionTest, FieldsPastTheRecordBufferAreLeftOutAndNamed)
{
    for (int i = 0; i < 5; ++i) AddField("Long" + std::to_string(i), "255");  // 5 x 256 = 1280
    AddField("Notes", "255");  // would end at 1536, past the 1501 data bytes
    AddField("Tiny", "1");     // would fit, but lies after a field left out

    // "Tiny" needs 2 bytes and 1280 + 2 would fit. Leaving it out as well keeps the bound fields
    // an unbroken run from the first field object.
    const TFieldDefinition r = DefineFieldsFromLayout(ui, doc);
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.DefinedAnew, 5);
    EXPECT_EQ(r.Bindings.size(), 5u);
    EXPECT_EQ(doc.DbLayout.FieldCount, 5);
    EXPECT_EQ(doc.DbLayout.RecordLength, 4 + 1280);
    EXPECT_EQ(ui.console, std::vector<std::string>{
                              "Database fields left out, the record buffer is full: Notes, Tiny"});
}

TEST_F(FieldDefinitionTest, FieldEndingAtTheLastByteOfTheBufferFits)
{
    for (int i = 0; i < 5; ++i) AddField("Long" + std::to_string(i), "255");
    AddField("Last", "220");  // 1280 + 221 = 1501

    const TFieldDefinition r = DefineFieldsFromLayout(ui, doc);
    EXPECT_EQ(r.DefinedAnew, 6);
    // 4 + 1501, the longest record the buffer can take.
    EXPECT_EQ(doc.DbLayout.RecordLength, 1505);
    EXPECT_TRUE(ui.console.empty());
}

TEST_F(FieldDefinitionTest, DamagedFieldLayoutDefinesNothingAndChangesNoFile)
{
    // A record length of 3000 exceeds the 1505 bytes of the record buffer, which is enough to
    // refuse the layout.
    const Bytes damaged = LbgBytes({.fields = {{13, "Name"}}, .recordLength = 3000});
    const Bytes records(100, 'r');
    WriteBytes(lbg, damaged);
    WriteBytes(ldb, records);
    AddField("Name", "12");

    const TFieldDefinition r = DefineFieldsFromLayout(ui, doc);
    // Unlike definitions held back for existing records, a damaged layout makes the call fail.
    EXPECT_FALSE(r.Ok);
    EXPECT_TRUE(r.Bindings.empty());
    EXPECT_EQ(doc.DbLayout.FieldCount, 0);
    EXPECT_EQ(ReadBytes(lbg), damaged);
    EXPECT_EQ(ReadBytes(ldb), records);
    EXPECT_EQ(ui.console,
              std::vector<std::string>{lbg + ": the database field layout is damaged."});
}

} // namespace
} // namespace tabulon
