#include "app/desktop/qt_ui/font_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/desktop/qt_ui/font_choice.h"
#include "app/desktop/qt_ui/qt_ui_services.h"
#include "core/base/byte_writer.h"
#include "qt/surface/qt_font.h"
#include "tests/app/desktop/support/modal_answerer.h"

namespace tabulon::desktop {
namespace {

using testing::ModalAnswerer;

QString Q(const char* s) { return QString::fromUtf8(s); }

std::vector<uint8_t> Bytes(const LogFont& font)
{
    std::vector<uint8_t> out;
    ByteWriter w(out);
    WriteLogFont(w, font);
    return out;
}

// A record with every field set to something the dialog does not show, or shows only
// roughly: a weight between two styles, a width, an angle, precisions, a pitch, and bytes
// left behind an older, longer name after the face's terminator.
LogFont Record(const char* face, int16_t height, int16_t weight, uint8_t italic)
{
    LogFont lf;
    lf.SetFace("An older and longer face name");
    lf.SetFace(face);
    // SetFace clears the tail; put some back, as files written elsewhere have it.
    lf.FaceName[30] = 0x5A;
    lf.Height = height;
    lf.Width = 7;
    lf.Escapement = 450;
    lf.Orientation = 450;
    lf.Weight = weight;
    lf.Italic = italic;
    lf.Underline = 1;
    lf.CharSet = 2;
    lf.OutPrecision = 3;
    lf.ClipPrecision = 2;
    lf.Quality = 1;
    lf.PitchAndFamily = 0x22;
    return lf;
}

struct Case {
    const char* face;
    int16_t height;
    int16_t weight;
    uint8_t italic;
};
// "Arial" and "Helv" stand for faces the system substitutes (the first is not installed on
// the test machines, the second nowhere); "DejaVu Sans" and "Liberation Serif" are installed.
// Heights: cell heights (positive), character heights, one between two whole point sizes
// (-21 is 15.75 points), one that whole points do not give back (18), the default (0).
const Case kCases[] = {
    {"Arial", 16, 0, 0},        {"Arial", -16, 400, 0},      {"Arial", -21, 700, 1},
    {"Arial", 18, 550, 0},      {"Arial", 0, 0, 0},          {"Helv", 16, 700, 0},
    {"Helv", -13, 0, 1},        {"DejaVu Sans", 16, 0, 0},   {"DejaVu Sans", -16, 550, 0},
    {"DejaVu Sans", -21, 700, 1}, {"DejaVu Sans", 18, 400, 0}, {"Liberation Serif", -19, 0, 0},
    {"", -16, 0, 0},
};

std::string Trace(const Case& c)
{
    return std::string("\"") + c.face + "\" " + std::to_string(c.height) + " " + std::to_string(c.weight) +
           (c.italic ? " italic" : "");
}

TEST(FontDialog, OkWithoutAChoiceGivesTheRecordAndColourBackByteForByte)
{
    TQtUiServices ui(nullptr);
    for (const Case& c : kCases) {
        SCOPED_TRACE(Trace(c));
        const LogFont before = Record(c.face, c.height, c.weight, c.italic);
        LogFont font = before;
        // Off the sixteen, with a high byte the colour box cannot hold.
        TColorRef colour = 0x02123456;
        ModalAnswerer answer([&](QWidget& modal) {
            auto* dialog = dynamic_cast<TFontDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            ASSERT_NE(dialog->FamilyList()->currentItem(), nullptr);
            if (*c.face) {
                EXPECT_EQ(dialog->FamilyList()->currentItem()->text(), Q(c.face));
                EXPECT_EQ(dialog->FamilyEdit()->text(), Q(c.face));
            }
            auto* box = dialog->findChild<QDialogButtonBox*>();
            ASSERT_NE(box, nullptr);
            QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        ASSERT_TRUE(ui.ChooseFont(font, colour));
        EXPECT_EQ(Bytes(font), Bytes(before));
        EXPECT_EQ(colour, 0x02123456u);
    }
}

TEST(FontDialog, ASubstitutedFaceIsListedUnderItsOwnNameWithTheSubstitutesStylesAndSample)
{
    ASSERT_FALSE(QFontDatabase::hasFamily(Q("Helv")));
    const LogFont lf = Record("Helv", -16, 700, 0);
    TFontDialog dialog(lf, 0, nullptr);
    const auto listed = dialog.FamilyList()->findItems(Q("Helv"), Qt::MatchExactly);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(dialog.FamilyList()->currentItem(), listed.first());
    // In order among the installed faces.
    const int row = dialog.FamilyList()->row(listed.first());
    if (row > 0) EXPECT_LT(dialog.FamilyList()->item(row - 1)->text().compare(Q("Helv"), Qt::CaseInsensitive), 0);
    const QString prints = SubstituteFaceName(Q("Helv"));
    ASSERT_TRUE(QFontDatabase::hasFamily(prints));
    QStringList styles;
    for (int i = 0; i < dialog.StyleList()->count(); ++i) styles << dialog.StyleList()->item(i)->text();
    EXPECT_EQ(styles, QFontDatabase::styles(prints));
    ASSERT_NE(dialog.StyleList()->currentItem(), nullptr);
    EXPECT_EQ(dialog.StyleList()->currentItem()->text(), DialogStyleName(prints, 700, false));
    EXPECT_EQ(dialog.Sample()->font().family(), prints);
    EXPECT_EQ(dialog.SizeEdit()->text(), Q("12"));
    // A cell height shows the size its em prints at, which is smaller.
    const LogFont cell = Record("Helv", 16, 0, 0);
    const double em = QFontFromLogFont(cell, 96).pixelSize();
    EXPECT_LT(em, 16);
    EXPECT_EQ(TFontDialog(cell, 0, nullptr).SizeEdit()->text(), DialogSizeText(em * 72 / 96));
    // An installed face is not listed twice.
    TFontDialog installed(Record("DejaVu Sans", -16, 0, 0), 0, nullptr);
    EXPECT_EQ(installed.FamilyList()->findItems(Q("DejaVu Sans"), Qt::MatchFixedString).size(), 1);
}

TEST(FontDialog, ChangingTheSizeChangesOnlyTheHeight)
{
    struct SizeCase {
        const char* face;
        int16_t height;
        const char* typed;  // into the size box; empty: clicked in the size list
        const char* listed;
        int16_t expected;
    } cases[] = {
        {"Arial", 16, "20", "", -27},      {"Arial", -21, "9.75", "", -13},
        {"DejaVu Sans", 16, "", "9", -12}, {"DejaVu Sans", -16, "", "72", -96},
        {"Helv", 18, "15.75", "", -21},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.height));
        const LogFont before = Record(c.face, c.height, 550, 0);
        TFontDialog dialog(before, 0, nullptr);
        dialog.show();
        if (*c.typed) {
            dialog.SizeEdit()->selectAll();
            QTest::keyClicks(dialog.SizeEdit(), Q(c.typed));
        } else {
            const auto row = dialog.SizeList()->findItems(Q(c.listed), Qt::MatchExactly);
            ASSERT_EQ(row.size(), 1);
            QTest::mouseClick(dialog.SizeList()->viewport(), Qt::LeftButton, {},
                              dialog.SizeList()->visualItemRect(row.first()).center());
            EXPECT_EQ(dialog.SizeEdit()->text(), Q(c.listed));
        }
        LogFont expected = before;
        expected.Height = c.expected;
        EXPECT_EQ(Bytes(dialog.Font()), Bytes(expected));
    }
}

TEST(FontDialog, EachChoiceChangesOnlyItsOwnField)
{
    const LogFont before = Record("Arial", 16, 550, 0);
    TFontDialog dialog(before, RGB(0, 0, 128), nullptr);
    dialog.show();

    // Another face: the weight asked for stays, shown by the new face's nearest style.
    const auto serif = dialog.FamilyList()->findItems(Q("DejaVu Serif"), Qt::MatchExactly);
    ASSERT_EQ(serif.size(), 1);
    dialog.FamilyList()->setCurrentItem(serif.first());
    LogFont expected = before;
    expected.SetFace("DejaVu Serif");
    EXPECT_EQ(Bytes(dialog.Font()), Bytes(expected));
    EXPECT_EQ(dialog.FamilyEdit()->text(), Q("DejaVu Serif"));

    // Back to the layout's face: its record is as it was.
    dialog.FamilyList()->setCurrentItem(dialog.FamilyList()->findItems(Q("Arial"), Qt::MatchExactly).first());
    EXPECT_EQ(Bytes(dialog.Font()), Bytes(before));

    // A style: its weight and slant.
    const auto italic = dialog.StyleList()->findItems(Q("Bold Italic"), Qt::MatchExactly);
    ASSERT_EQ(italic.size(), 1);
    dialog.StyleList()->setCurrentItem(italic.first());
    expected = before;
    expected.Weight = 700;
    expected.Italic = 1;
    EXPECT_EQ(Bytes(dialog.Font()), Bytes(expected));

    // The effects and the colour.
    dialog.UnderlineBox()->click();
    dialog.StrikeOutBox()->click();
    expected.Underline = 0;
    expected.StrikeOut = 1;
    EXPECT_EQ(Bytes(dialog.Font()), Bytes(expected));
    EXPECT_EQ(dialog.Color(), RGB(0, 0, 128));
    dialog.ColourBox()->setCurrentIndex(dialog.ColourBox()->findText(Q("Red")));
    EXPECT_EQ(dialog.Color(), RGB(255, 0, 0));

    // Typing a face's first letters finds it.
    dialog.FamilyEdit()->clear();
    QTest::keyClicks(dialog.FamilyEdit(), Q("liberation se"));
    EXPECT_EQ(dialog.FamilyList()->currentItem()->text(), Q("Liberation Serif"));
}

TEST(FontDialog, OkWaitsForASizeItCanTake)
{
    TFontDialog dialog(Record("DejaVu Sans", -16, 0, 0), 0, nullptr);
    dialog.show();
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    dialog.SizeEdit()->clear();
    EXPECT_FALSE(ok->isEnabled());
    QTest::keyClicks(dialog.SizeEdit(), Q("0"));
    EXPECT_FALSE(ok->isEnabled());
    dialog.SizeEdit()->clear();
    QTest::keyClicks(dialog.SizeEdit(), Q("12"));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(dialog.Font().Height, -16);
}

} // namespace
} // namespace tabulon::desktop
