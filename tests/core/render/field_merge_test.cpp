/*
 * Checks how text with field references in braces is merged with a record. The list gives the
 * names and order of the fields and the record gives their values; the options decide whether
 * doubled braces are escapes and who hears of references that match no field. The same rows check
 * the merged text and the reported references.
 */
#include "core/render/field_merge.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/model/label_object.h"
#include "core/model/object_kinds.h"
#include "core/model/object_list.h"
#include "core/model/object_params.h"
#include "support/layout_fixtures.h"

namespace tabulon {
namespace {

class Record : public RecordAccess {
public:
    std::string FieldText(int k) const override
    {
        // The braces in the last value would show up as a further reference if merged text were
        // scanned a second time.
        const char* fields[] = {"Ann", "Lee", "", "Spring{field}"};
        return k >= 0 && k < 4 ? fields[k] : "";
    }
};

TEST(MergeFields, TextObjectsTakeFieldsAndBraces)
{
    TObjectList list;
    fixtures::AppendDbField(list, "First");
    fixtures::AppendDbField(list, "LAST");
    fixtures::AppendDbField(list, "Second Line");
    fixtures::AppendDbField(list, "City");
    const Record record;
    const struct {
        const char* text;
        const char* merged;
        // Reported once for each place they occur, in text order and with their braces, so {Nope}
        // is listed twice.
        std::vector<std::string> unknown;
    } cases[] = {
        {"{LAST}, {FIRST}", "Lee, Ann", {}},
        {"{last}, {first}", "Lee, Ann", {}},            // names without regard to case
        {"Dear {2}", "Dear Lee", {}},                   // or by number from 1
        {"{Second Line}!", "!", {}},                    // an empty field prints nothing
        {"{{FIRST}}", "{FIRST}", {}},                   // doubled braces are braces
        {"{{{FIRST}}}", "{Ann}", {}},
        {"a}}b{{c", "a}b{c", {}},
        {"{CITY}", "Spring{field}", {}},                // a value is not looked into again
        {"{Nope} and {Nope} {9}", "{Nope} and {Nope} {9}", {"{Nope}", "{Nope}", "{9}"}},
        {"{}", "{}", {"{}"}},
        {"open { brace", "open { brace", {}},
        {"a } b", "a } b", {}},
        {"plain", "plain", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> unknown;
        TFieldMergeOptions options;
        options.BraceEscapes = true;
        options.Unknown = [&](const std::string& r) { unknown.push_back(r); };
        EXPECT_EQ(MergeFields(c.text, list, &record, options), c.merged) << c.text;
        EXPECT_EQ(unknown, c.unknown) << c.text;
    }
    // Without a record the fields are empty; bar codes keep doubled braces as typed.
    EXPECT_EQ(MergeFields("{LAST}, {FIRST}", list, nullptr, {true, {}}), ", ");
    EXPECT_EQ(MergeFields("{{1}}", list, &record), "{{1}}");
    // Without BraceEscapes the reference ends at the first closing brace, so {1} becomes Ann and
    // the second brace stays as text.
    EXPECT_EQ(MergeFields("{1}}", list, &record), "Ann}");
}

} // namespace
} // namespace tabulon
