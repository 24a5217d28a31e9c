// Fields that close up when empty and text that shrinks to fit its box, checked by pictures:
// tabulon render's PNG of one layout compared with that of another that shows what is meant.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <QImage>

#include "core/commands/layout_file.h"
#include "core/model/object_params.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/database_test_files.h"
#include "support/layout_fixtures.h"
#include "support/run_program.h"

namespace tabulon {
namespace {

namespace db = testing_db;

// A database field: its name, its box (thousandths of an inch on the label), its options.
struct Field {
    std::string name;
    RealRect box;
    uint8_t flags = 0;
};

// A text object: its anchor box, its text, its options.
struct Text {
    RealRect box;
    std::string text;
    uint8_t flags = 0;
};

// Where dark pixels lie in a part of a picture.
struct Ink {
    int left = -1, top = -1, right = -1, bottom = -1;  // inclusive; -1 for none
    bool Any() const { return right >= 0; }
};

Ink InkOf(const QImage& image, int x0, int y0, int x1, int y1)
{
    Ink ink;
    for (int y = y0; y < y1 && y < image.height(); ++y) {
        for (int x = x0; x < x1 && x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) >= 128) continue;
            if (!ink.Any()) ink = {x, y, x, y};
            ink.left = std::min(ink.left, x);
            ink.top = std::min(ink.top, y);
            ink.right = std::max(ink.right, x);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

// The rows of an address as the fast address lays them out, one line 0.2 inch high.
RealRect Row(int line, double x1, double x2) { return {x1, 50.0 + 200 * line, x2, 250.0 + 200 * line}; }

std::vector<Field> Address(uint8_t flags, std::vector<std::string> names, std::vector<int> lines)
{
    // First, Last / Address 1 / Address 2 / City, State, Zip: the fields in their order, on
    // the lines given.
    const struct {
        const char* name;
        double x1, x2;
    } all[] = {{"First", 100, 1000}, {"Last", 1100, 2400}, {"Address1", 100, 2400}, {"Address2", 100, 2400},
               {"City", 100, 1000},  {"State", 1100, 1500}, {"Zip", 1600, 2400}};
    std::vector<Field> fields;
    for (size_t i = 0; i < names.size(); ++i) {
        for (const auto& a : all) {
            if (names[i] == a.name) fields.push_back({a.name, Row(lines[i], a.x1, a.x2), flags});
        }
    }
    return fields;
}

class TextFitting : public ::testing::Test {
protected:
    db::TempDir dir;

    std::string Path(const std::string& name) const { return dir / name; }

    // NAME.LOF with the fields (and their database) holding one record of values; then the
    // first page at 100 dpi.
    QImage Picture(const std::string& name, const std::vector<Field>& fields, const std::vector<std::string>& values,
                   int16_t fontHeight = 0, const std::vector<Text>& texts = {}, int dpi = 100)
    {
        ScriptedUi ui;
        TProgramState state(ui);
        std::vector<db::FieldSpec> specs;
        TObjectStyle style = StartupStyle();
        if (fontHeight != 0) style.Font.Height = fontHeight;
        for (const Field& f : fields) {
            TDbFieldParams p;
            p.Name.SetText(f.name);
            p.Length.SetText("40");
            p.Height.SetText("20");
            fixtures::AddBlock(state.Document, okDBField, f.box, WriteDbFieldParams(p), style).Rec.Flags = f.flags;
            specs.push_back({40, f.name});
        }
        for (const Text& t : texts) fixtures::AddText(state.Document, t.box, t.text, style).Rec.Flags = t.flags;
        db::WriteBytes(Path(name + ".LOF"), SerializeLayout(state.Settings, state.Document));
        const db::Bytes records = db::RecordFileBytes(specs, {values});
        db::WriteBytes(Path(name + ".LBG"),
                       db::LbgBytes({.fields = specs, .recordCount = 1, .fileBytes = int32_t(records.size())}));
        db::WriteBytes(Path(name + ".LDB"), records);
        const std::string png = Path(name + ".png");
        const auto r = fixtures::RunProgram(TABULON_EXE, {"render", Path(name + ".LOF"), "-o", png, "--dpi", std::to_string(dpi)});
        EXPECT_EQ(r.status, 0) << r.err;
        QImage image(QString::fromStdString(png));
        EXPECT_FALSE(image.isNull()) << name;
        return image.convertToFormat(QImage::Format_RGB32);
    }
};

const uint8_t kCloseUp = kCloseUpFlag;

TEST_F(TextFitting, EmptyMarkedLinesCloseUpAsIfTheFieldWereNotThere)
{
    const std::vector<std::string> seven{"First", "Last", "Address1", "Address2", "City", "State", "Zip"};
    const std::vector<int> lines{0, 0, 1, 2, 3, 3, 3};
    const struct {
        std::vector<std::string> values;
        // What the address should look like: the fields that print, on their lines.
        std::vector<std::string> shown;
        std::vector<int> shownLines;
        std::vector<std::string> shownValues;
        const char* why;
    } cases[] = {
        {{"Ann", "Lee", "1 Main St", "", "Springfield", "IL", "62701"},
         {"First", "Last", "Address1", "City", "State", "Zip"}, {0, 0, 1, 2, 2, 2},
         {"Ann", "Lee", "1 Main St", "Springfield", "IL", "62701"}, "no second street line"},
        {{"Ann", "Lee", "1 Main St", "   ", "Springfield", "IL", "62701"},
         {"First", "Last", "Address1", "City", "State", "Zip"}, {0, 0, 1, 2, 2, 2},
         {"Ann", "Lee", "1 Main St", "Springfield", "IL", "62701"}, "blanks count as empty"},
        {{"Ann", "Lee", "", "", "Springfield", "IL", "62701"},
         {"First", "Last", "City", "State", "Zip"}, {0, 0, 1, 1, 1},
         {"Ann", "Lee", "Springfield", "IL", "62701"}, "two empty lines close up both"},
        {{"", "", "1 Main St", "PO Box 7", "Springfield", "IL", "62701"},
         {"Address1", "Address2", "City", "State", "Zip"}, {0, 1, 2, 2, 2},
         {"1 Main St", "PO Box 7", "Springfield", "IL", "62701"},
         "a line of two fields closes up when both are empty, State and Zip with City"},
        {{"", "Lee", "1 Main St", "PO Box 7", "Springfield", "IL", "62701"},
         {"Last", "Address1", "Address2", "City", "State", "Zip"}, {0, 1, 2, 3, 3, 3},
         {"Lee", "1 Main St", "PO Box 7", "Springfield", "IL", "62701"},
         "a line that still prints a field keeps its place"},
        {{"Ann", "Lee", "1 Main St", "PO Box 7", "", "", ""},
         {"First", "Last", "Address1", "Address2"}, {0, 0, 1, 2},
         {"Ann", "Lee", "1 Main St", "PO Box 7"}, "an empty last line moves nothing"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string tag = std::to_string(n++);
        const QImage marked = Picture("M" + tag, Address(kCloseUp, seven, lines), c.values);
        const QImage meant = Picture("E" + tag, Address(0, c.shown, c.shownLines), c.shownValues);
        EXPECT_TRUE(marked == meant) << c.why;
    }

    // Unmarked fields keep their places: the hole stays.
    const std::vector<std::string> values{"Ann", "Lee", "1 Main St", "", "Springfield", "IL", "62701"};
    const QImage unmarked = Picture("U", Address(0, seven, lines), values);
    const QImage closed = Picture("C", Address(kCloseUp, seven, lines), values);
    EXPECT_FALSE(unmarked == closed);
    // Only a marked empty field moves others, and only marked ones move.
    std::vector<Field> someMarked = Address(kCloseUp, seven, lines);
    someMarked[3].flags = 0;  // Address2 empty but not marked
    EXPECT_TRUE(Picture("S", someMarked, values) == unmarked);
}


// The first cell of the 30-up stock at 200 dpi: 0.188 inch from the left, 0.5 from the top,
// 2.625 by 1 inch.
constexpr int kCellLeft = 38, kCellTop = 100, kCellRight = 563, kCellBottom = 300;

TEST_F(TextFitting, TextMarkedToShrinkFitsItsBox)
{
    const std::string longName = "Northern Consolidated Widget Works Ltd";
    // The field's box ends 1.2 inch into the label: 240 pixels from the cell's left edge.
    const int boxRight = kCellLeft + 240;
    const RealRect box{100, 100, 1200, 300};
    const uint8_t shrink = kShrinkToFitFlag;
    const struct {
        const char* why;
        std::vector<Field> fields;
        std::vector<std::string> values;
        std::vector<Text> texts;
        int maxRight;       // the ink ends at or before this column
        int minRight;       // and at or after this one
    } cases[] = {
        {"a long value of a marked field ends within its box", {{"Name", box, shrink}}, {longName}, {},
         boxRight + 1, boxRight - 40},
        {"unmarked, it runs on to the label's edge", {{"Name", box, 0}}, {longName}, {}, kCellRight, kCellRight - 2},
        {"a marked text whose fields make it long ends within the label",
         {{"Name", {100, 5000, 1200, 5200}, 0}},
         {longName},
         {{{150, 800, 150, 900}, "{Name}, Unit 7, Riverside", shrink}},
         kCellRight - 2, kCellRight - 60},
        {"unmarked, it is cut at the label's edge",
         {{"Name", {100, 5000, 1200, 5200}, 0}},
         {longName},
         {{{150, 800, 150, 900}, "{Name}, Unit 7, Riverside", 0}},
         kCellRight, kCellRight - 2},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const QImage page = Picture("F" + std::to_string(i), c.fields, c.values, 24, c.texts, 200);
        const Ink ink = InkOf(page, kCellLeft, kCellTop, kCellRight + 1, kCellBottom);
        ASSERT_TRUE(ink.Any()) << c.why;
        EXPECT_LE(ink.right, c.maxRight) << c.why;
        EXPECT_GE(ink.right, c.minRight) << c.why;
        // Nothing of it reaches the next label.
        EXPECT_FALSE(InkOf(page, kCellRight + 1, kCellTop, kCellRight + 40, kCellBottom).Any()) << c.why;
    }

    // A value that fits prints as it would unmarked.
    EXPECT_TRUE(Picture("S1", {{"Name", box, shrink}}, {"Ann Lee"}, 24, {}, 200) ==
                Picture("S2", {{"Name", box, 0}}, {"Ann Lee"}, 24, {}, 200));

    // However long, the font stays at 4 points at least (11 pixels at 200 dpi): the rest is
    // cut at the label's edge.
    const std::string endless(200, 'W');
    const QImage tiny = Picture("T", {}, {}, 24, {{{150, 800, 150, 900}, endless, shrink}}, 200);
    const Ink ink = InkOf(tiny, kCellLeft, kCellTop, kCellRight + 1, kCellBottom);
    ASSERT_TRUE(ink.Any());
    EXPECT_GE(ink.right, kCellRight - 2);
    EXPECT_GE(ink.bottom - ink.top + 1, 5);
    EXPECT_LE(ink.bottom - ink.top + 1, 12);
}

} // namespace
} // namespace tabulon
