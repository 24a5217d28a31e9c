/*
 * Checks how bar code data takes in a record's fields. The list supplies the field names and their
 * order, the fake record supplies the texts, and a reference in braces is resolved either by name,
 * without regard to case, or by number from 1.
 */
#include <gtest/gtest.h>

#include "core/model/label_object.h"
#include "core/model/object_kinds.h"
#include "core/model/object_list.h"
#include "core/model/object_params.h"
#include "core/render/barcode_merge.h"
#include "support/layout_fixtures.h"

namespace tabulon {
namespace {

class FakeRecord : public RecordAccess {
public:
    std::string FieldText(int k) const override
    {
        const char* fields[] = {"Ada", "https://x.example/42", ""};
        return k >= 0 && k < 3 ? fields[k] : "";
    }
};

TEST(MergeBarCodeData, FieldsByNameOrNumber)
{
    TObjectList list;
    fixtures::AppendDbField(list, "NAME");
    fixtures::AppendDbField(list, "Url");
    fixtures::AppendDbField(list, "EMPTY");
    const FakeRecord record;
    // A reference that matches no field, such as {0} or {4} among three fields, stays as typed,
    // while a known but empty field vanishes.
    const std::pair<const char*, const char*> rows[] = {
        {"{url}", "https://x.example/42"},
        {"{2}", "https://x.example/42"},
        {"ID {1}!", "ID Ada!"},
        {"{NAME}{NAME}", "AdaAda"},
        {"{4}", "{4}"},
        {"{0}", "{0}"},
        {"{OTHER}", "{OTHER}"},
        {"{EMPTY}", ""},
        {"a{b", "a{b"},
        {"plain", "plain"},
    };
    for (const auto& [data, merged] : rows) {
        SCOPED_TRACE(data);
        EXPECT_EQ(MergeBarCodeData(data, list, &record), merged);
    }
    EXPECT_EQ(MergeBarCodeData("x{1}", list, nullptr), "x");
}

} // namespace
} // namespace tabulon
