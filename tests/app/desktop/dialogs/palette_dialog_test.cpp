/*
 * Runs the line and fill palette dialog on a TObjectStyle and checks both what it shows and what
 * it writes. RunPaletteDialog blocks, so a ModalAnswerer handler is created before it; the handler
 * reads the combo boxes by control id, sends keys or clicks, and closes the dialog with ctl1 or
 * ctl2. Choices go straight into the caller's style, so a false result does not mean that the
 * style is unchanged. What the entries look like is checked by counting or sampling pixels.
 */
#include "app/desktop/dialogs/palette_dialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/desktop/dialogs/palette_list.h"
#include "qt/surface/qt_colour.h"
#include "tests/app/desktop/dialogs/object_dialog_fixture.h"

namespace tabulon::desktop {
namespace {

using testing::ModalAnswerer;

constexpr TColorRef kRed = RGB(255, 0, 0);
constexpr TColorRef kBlue = RGB(0, 0, 255);
constexpr TColorRef kMaroon = RGB(128, 0, 0);

// A style whose values are all found in the dialog's standard lists, so opening on it adds no
// entry. The tests change single fields of it to reach the other cases.
TObjectStyle Style()
{
    TObjectStyle s = StartupStyle();
    s.PenColor = kRed;
    s.FillColor = NoFill;
    s.BackColor = kMaroon;
    s.HatchStyle = 0;
    s.PenWidth = 1;
    s.PenStyle = 0;
    s.BackMode = 2;
    return s;
}

// Gives the value stored with the current entry, not its index or its text. An entry without a
// value would also read as 0, which is a real value for the pattern and the line style.
uint32_t Current(QWidget& d, int id)
{
    auto* box = d.findChild<QComboBox*>(QStringLiteral("ctl%1").arg(id));
    return box->currentData().toUInt();
}

// How many pixels of the widget as it shows are of the colour.
int PixelsOf(QWidget& w, TColorRef colour)
{
    // grab() draws the widget itself, so windows lying over it do not matter. On a high-density
    // screen the picture has more pixels than the widget has units, which is why the tests compare
    // counts with lower limits.
    const QImage image = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += ColorRefFromQRgb(image.pixel(x, y)) == colour;
    }
    return n;
}

struct PaletteDialog : testing::ObjectDialogTest {};

TEST_F(PaletteDialog, OpensOnTheStyleAndCancelChangesNothing)
{
    TObjectStyle style = Style();
    ModalAnswerer answer([](QWidget& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("CPLALL"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Line and Fill Color Palette"));
        const struct {
            int id;
            uint32_t value;
            int entries;
        } lists[] = {{101, kRed, 16}, {102, NoFill, 17}, {106, kMaroon, 17}, {103, 0, 7}, {104, 1, 11}, {105, 0, 5}};
        for (const auto& l : lists) {
            SCOPED_TRACE(l.id);
            EXPECT_EQ(Current(d, l.id), l.value);
            EXPECT_EQ(Control<QComboBox>(d, l.id)->count(), l.entries);
        }
        // BackMode 2 goes with ctl109; BackMode 1 goes with ctl110, as a later test shows.
        EXPECT_TRUE(Control<QRadioButton>(d, 109)->isChecked());
        Activate(d);
        Shot(d, "cplall");
        // The closed lists show their entries as pictures: the red swatch, the maroon one.
        EXPECT_GT(PixelsOf(*Control<QComboBox>(d, 101), kRed), 100);
        EXPECT_GT(PixelsOf(*Control<QComboBox>(d, 106), kMaroon), 100);
        Control<QPushButton>(d, 2)->click();
    });
    EXPECT_FALSE(RunPaletteDialog(style, nullptr));
    EXPECT_EQ(style, Style());
}

TEST_F(PaletteDialog, AValueMissingFromAListIsAppendedAndSelectedSoCancelKeepsIt)
{
    struct Row {
        const char* name;
        int list;
        void (*set)(TObjectStyle&);
        uint32_t value;
        int entries;
    } rows[] = {
        {"width 15", 104, [](TObjectStyle& s) { s.PenWidth = 15; }, 15, 12},
        {"fill RGB(1, 2, 3)", 102, [](TObjectStyle& s) { s.FillColor = RGB(1, 2, 3); }, RGB(1, 2, 3), 18},
        {"back colour RGB(1, 2, 3)", 106, [](TObjectStyle& s) { s.BackColor = RGB(1, 2, 3); }, RGB(1, 2, 3), 18},
        {"line colour RGB(1, 2, 3)", 101, [](TObjectStyle& s) { s.PenColor = RGB(1, 2, 3); }, RGB(1, 2, 3), 17},
        {"pattern 9", 103, [](TObjectStyle& s) { s.HatchStyle = 9; }, 9, 8},
        {"line style 7", 105, [](TObjectStyle& s) { s.PenStyle = 7; }, 7, 6},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TObjectStyle style = Style();
        r.set(style);
        // Copied after the row's change: Cancel has to keep the unusual value, so Style() would be
        // the wrong thing to compare with.
        const TObjectStyle before = style;
        ModalAnswerer answer([&](QWidget& d) {
            auto* list = Control<QComboBox>(d, r.list);
            EXPECT_EQ(list->count(), r.entries);
            // The missing value goes to the end and is selected. The width list has 11 standard
            // entries, so 15 becomes the 12th, at index 11.
            EXPECT_EQ(list->currentIndex(), r.entries - 1);
            EXPECT_EQ(Current(d, r.list), r.value);
            // Drawing every list, the open one too, stores nothing.
            list->showPopup();
            QTest::qWait(20);
            d.repaint();
            list->hidePopup();
            Control<QPushButton>(d, 2)->click();
        });
        EXPECT_FALSE(RunPaletteDialog(style, nullptr));
        EXPECT_EQ(style, before);
    }
}

TEST_F(PaletteDialog, AChoiceGoesIntoTheStyleAtOnceAndTheSamplesTakeTheLineColour)
{
    TObjectStyle style = Style();
    // Starting from mode 1 leaves ctl109 free to be chosen by its mnemonic, and width 6 gives the
    // closed width list a bar thick enough to count pixels in.
    style.BackMode = 1;
    style.PenWidth = 6;
    ModalAnswerer answer([&](QWidget& d) {
        EXPECT_TRUE(Control<QRadioButton>(d, 110)->isChecked());
        Activate(d);
        auto* colours = Control<QComboBox>(d, 101);
        EXPECT_EQ(QApplication::focusWidget(), colours);
        auto* widths = Control<QComboBox>(d, 104);
        EXPECT_EQ(PixelsOf(*widths, kBlue), 0);
        // Red is entry 4, blue entry 1.
        for (int i = 0; i < 3; ++i) QTest::keyClick(colours, Qt::Key_Up);
        // The dialog is still open here, so this shows that the choice is written when it is made
        // and not on closing.
        EXPECT_EQ(style.PenColor, kBlue);
        // More than 6 * 50 = 300 blue pixels means a bar 6 pixels high and over 50 wide. There
        // were none before the colour changed, so the width list was redrawn with the new pen
        // colour.
        EXPECT_GT(PixelsOf(*widths, kBlue), 6 * 50);  // the 6-pixel bar, now blue
        QTest::keyClick(colours, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), widths);
        QTest::keyClick(widths, Qt::Key_Down);
        EXPECT_EQ(style.PenWidth, 7);
        QTest::keyClick(&d, Qt::Key_O, Qt::AltModifier);
        // WaitFor gives up quietly after 100 rounds of 5 ms, so the check after it is what fails
        // when the mnemonic does nothing.
        WaitFor([&] { return style.BackMode == 2; });
        EXPECT_EQ(style.BackMode, 2);
        Control<QPushButton>(d, 2)->click();
    });
    EXPECT_FALSE(RunPaletteDialog(style, nullptr));
    // The choices stay after Cancel; the caller decides whether objects take them.
    EXPECT_EQ(style.PenColor, kBlue);
    EXPECT_EQ(style.PenWidth, 7);
    EXPECT_EQ(style.BackMode, 2);

    ModalAnswerer ok([](QWidget& d) { Control<QPushButton>(d, 1)->click(); });
    EXPECT_TRUE(RunPaletteDialog(style, nullptr));
}

TEST_F(PaletteDialog, EveryEntryIsSixteenPixelsHighAndDrawnAsWhatItStandsFor)
{
    TObjectStyle style = Style();
    ModalAnswerer answer([&](QWidget& d) {
        auto* hatches = Control<QComboBox>(d, 103);
        hatches->showPopup();
        QAbstractItemView* view = hatches->view();
        // The row rectangles come from the layout of the popup's view, so they are read only once
        // it is visible.
        WaitFor([&] { return view->isVisible(); });
        for (int i = 0; i < hatches->count(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(view->visualRect(hatches->model()->index(i, 0)).height(), kPaletteEntryHeight);
        }
        Shot(*view->window(), "cplall_patterns");
        hatches->hidePopup();
        Control<QPushButton>(d, 2)->click();
    });
    EXPECT_FALSE(RunPaletteDialog(style, nullptr));

    // The pictures themselves: a swatch is all its colour, a hatch has the grey of its lines.
    const QSize size(40, kPaletteEntryHeight);
    const QImage swatch = PaletteEntryImage(kListFillColor, kBlue, size, style, false);
    // The first and last pixels of the 40 by 16 picture are opposite corners; a frame or a margin
    // around the swatch would show in them.
    EXPECT_EQ(ColorRefFromQRgb(swatch.pixel(0, 0)), kBlue);
    EXPECT_EQ(ColorRefFromQRgb(swatch.pixel(39, 15)), kBlue);
    const QImage hatch = PaletteEntryImage(kListHatch, 5, size, style, false);
    int grey = 0;
    // Looks along one row near the middle and leaves out the first and last columns, so a border
    // at the sides cannot count as a hatch line. More than 2 of the 38 pixels must have the grey.
    for (int x = 1; x < 39; ++x) grey += ColorRefFromQRgb(hatch.pixel(x, 8)) == RGB(100, 100, 100);
    EXPECT_GT(grey, 2);
    const QImage bar = PaletteEntryImage(kListPenWidth, 4, size, style, false);
    // Row 8 is in the middle, where the bar has the style's pen colour. Row 3 is near the top and
    // must stay clear, so a bar that filled the whole entry would fail.
    EXPECT_EQ(ColorRefFromQRgb(bar.pixel(20, 8)), kRed);
    EXPECT_NE(ColorRefFromQRgb(bar.pixel(20, 3)), kRed);
}

} // namespace
} // namespace tabulon::desktop
