#include "core/render/db_field_object.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "support/drawing_fixture.h"

namespace tabulon {
namespace {

using ::testing::ElementsAre;
using testing::DrawingFixture;

struct BoxCase {
    IntRect drawn;
    const char* length;
    const char* height;
    double zoom;
    IntRect expected;
    const char* why;
};

TEST(SizeDbFieldBoxTest, BoxFromLengthAndHeight)
{
    // A name drawn 16 pixels high with its bottom-left at (100, 100).
    const IntRect name{100, 84, 180, 100};
    const BoxCase cases[] = {
        // 16 < 20: top = 100 - 20; left = 100 - 5; right = 95 + 20 x 13 / 2 = 225.
        {name, "12", "20", 1.0, {95, 80, 225, 100}, "start-up values"},
        // top = 100 - 40; left = 100 - 10; right = 90 + 2 x 20 x 13 / 2 = 350.
        {name, "12", "20", 2.0, {90, 60, 350, 100}, "at 200 %"},
        // n = 1: right = 95 + 20 x 2 / 2.
        {name, "0", "20", 1.0, {95, 80, 115, 100}, "length 0 counts as 1"},
        {name, "-4", "20", 1.0, {95, 80, 115, 100}, "negative length counts as 1"},
        // H = 0: the top stays and the box has no width.
        {name, "12", "abc", 1.0, {95, 84, 95, 100}, "height that is no number"},
        // round(20.5) = 20 (half to even).
        {name, "1", "20.5", 1.0, {95, 80, 115, 100}, "height rounded"},
        // A name box higher than H keeps its top.
        {{100, 60, 180, 100}, "2", "30", 1.0, {95, 60, 140, 100}, "name higher than H"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(SizeDbFieldBox(c.drawn, c.length, c.height, c.zoom), c.expected);
    }
}

class DbFieldBindingTest : public DrawingFixture {};

TEST_F(DbFieldBindingTest, FieldNumberCountsOnlyDatabaseFieldsInListOrder)
{
    Add(okDBField, {}, kDbFieldBlockSize, 1);
    Add(okRectangle, {}, 4, kPointSize);
    Add(okDBField, {}, kDbFieldBlockSize, 1);
    Add(okText, {}, kTextBlockSize, 1);
    Add(okDBField, {}, kDbFieldBlockSize, 1);

    EXPECT_EQ(DbFieldNumberAt(doc.Objects, 0), 0);
    EXPECT_EQ(DbFieldNumberAt(doc.Objects, 1), -1);
    EXPECT_EQ(DbFieldNumberAt(doc.Objects, 2), 1);
    EXPECT_EQ(DbFieldNumberAt(doc.Objects, 4), 2);
    EXPECT_EQ(DbFieldNumberAt(doc.Objects, 5), -1);
    EXPECT_THAT(DbFieldObjects(doc.Objects),
                ElementsAre(&doc.Objects.At(0), &doc.Objects.At(2), &doc.Objects.At(4)));

    DeleteObjectAt(doc.Objects, 0);
    EXPECT_EQ(DbFieldNumberAt(doc.Objects, 1), 0);
    EXPECT_EQ(DbFieldNumberAt(doc.Objects, 3), 1);
}

} // namespace
} // namespace tabulon
