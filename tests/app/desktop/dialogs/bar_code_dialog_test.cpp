/*
 * Opens the bar code dialog on a parameter block and a symbology number, works its controls from
 * inside the modal loop and checks what comes back. Four symbologies have radio buttons and the
 * added ones sit in a drop-down with level and size lists; choosing in one group clears the other.
 * OK writes the block and the symbology once the visible values pass, while Cancel leaves both as
 * they were. Controls are found by number: 1 is OK, 2 is Cancel, and 101 is the data edit.
 */
#include "app/desktop/dialogs/bar_code_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/barcode/added_symbologies.h"
#include "core/barcode/symbol_options.h"
#include "core/model/text_object_forms.h"
#include "tests/app/desktop/dialogs/object_dialog_fixture.h"

namespace tabulon::desktop {
namespace {

using testing::ModalAnswerer;

struct BarCodeDialog : testing::ObjectDialogTest {};

// Which settings each symbology shows: check digit, start/stop, the two scales, the ratio;
// print digits always.
struct Shown {
    // The member scales stands for two edits, X (ctl110) and Y (ctl111), which show and hide
    // together.
    bool checkDigit, startStop, scales, ratio;
};
// Has to run while the dialog is open, since isVisible() is false for a child of a hidden window
// whatever its own setting.
void ExpectShown(QWidget& d, const Shown& s)
{
    EXPECT_TRUE(d.findChild<QCheckBox*>(QStringLiteral("ctl106"))->isVisible());
    EXPECT_EQ(d.findChild<QCheckBox*>(QStringLiteral("ctl107"))->isVisible(), s.checkDigit);
    EXPECT_EQ(d.findChild<QCheckBox*>(QStringLiteral("ctl108"))->isVisible(), s.startStop);
    EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("ctl110"))->isVisible(), s.scales);
    EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("ctl111"))->isVisible(), s.scales);
    EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("ctl112"))->isVisible(), s.ratio);
}

// On its circle, as a user clicks: a radio button takes clicks on its circle and text only,
// and the button may be wider than those.
void ClickRadio(QRadioButton* radio)
{
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
}

// The symbology number is also the radio button's offset from control 102: Interleaved 2 of 5 is
// 2, so its button is 104.
const struct {
    const char* name;
    uint8_t symbology;
    Shown shown;
} kSymbologies[] = {
    {"Code 39", 0, {true, true, true, true}},
    {"UPC-A", 1, {false, false, true, false}},
    {"Interleaved 2 of 5", 2, {true, false, true, true}},
    {"POSTNET", 3, {false, false, false, false}},
};

TEST_F(BarCodeDialog, EachSymbologyShowsOnlyItsSettingsWhenOpenedAndWhenChosen)
{
    for (const auto& opened : kSymbologies) {
        SCOPED_TRACE(opened.name);
        TBarCodeParams params = StartupBarCodeForm();
        uint8_t symbology = opened.symbology;
        // The answerer has to exist before the dialog runs, because RunBarCodeDialog returns after
        // the dialog has closed; the lambda does its work in between.
        ModalAnswerer answer([&](QWidget& d) {
            EXPECT_TRUE(Control<QRadioButton>(d, 102 + opened.symbology)->isChecked());
            ExpectShown(d, opened.shown);
            const QSize size = d.size();
            // Going through the whole table again for each opened symbology covers all sixteen
            // pairs, including a click on the button already checked. The dialog must keep its
            // size although settings come and go.
            for (const auto& chosen : kSymbologies) {
                SCOPED_TRACE(std::string("then ") + chosen.name);
                ClickRadio(Control<QRadioButton>(d, 102 + chosen.symbology));
                ExpectShown(d, chosen.shown);
                EXPECT_EQ(d.size(), size);
                // Pictures are taken in the pass opened on Code 39, one per chosen symbology, so
                // later passes do not write barcode0 to barcode3 again.
                if (opened.symbology == 0) Shot(d, (std::string("barcode") + char('0' + chosen.symbology)).c_str());
            }
            // Cancel after all those clicks: the block and the symbology must come back unchanged.
            Control<QPushButton>(d, 2)->click();
        });
        EXPECT_FALSE(RunBarCodeDialog(params, symbology, {0, 0}, messages, nullptr));
        EXPECT_EQ(params, StartupBarCodeForm());
        EXPECT_EQ(symbology, opened.symbology);
    }
}

TEST_F(BarCodeDialog, OkWritesTheBlockWithTheChosenButtonAndGivesItsSymbology)
{
    TBarCodeParams params = StartupBarCodeForm();
    uint8_t symbology = 0;
    ModalAnswerer answer([](QWidget& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("BARCODE"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Bar Code"));
        EXPECT_EQ(d.pos(), QPoint(30, 40));
        // QApplication::focusWidget() is null while no window is active, and the lines below both
        // check it and type into it.
        Activate(d);
        EXPECT_EQ(QApplication::focusWidget(), Control<QLineEdit>(d, 101));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12345"));
        QTest::keyClick(&d, Qt::Key_I, Qt::AltModifier);
        WaitFor([&] { return Control<QRadioButton>(d, 104)->isChecked(); });
        QTest::keyClick(&d, Qt::Key_K, Qt::AltModifier);
        WaitFor([&] { return !Control<QCheckBox>(d, 107)->isChecked(); });
        QTest::keyClick(&d, Qt::Key_D, Qt::AltModifier);
        WaitFor([&] { return !Control<QCheckBox>(d, 106)->isChecked(); });
        Control<QLineEdit>(d, 112)->setText(QStringLiteral("3"));
        Control<QLineEdit>(d, 110)->setText(QStringLiteral("0.5"));
        QTest::keyClick(Control<QLineEdit>(d, 110), Qt::Key_Return);
    });
    ASSERT_TRUE(RunBarCodeDialog(params, symbology, {30, 40}, messages, nullptr));
    EXPECT_EQ(symbology, 2);
    EXPECT_EQ(params.Data.Text(), "12345");
    // The four flags work as one choice: the one for Interleaved 2 of 5 is 1 and the others are 0.
    EXPECT_EQ((std::array{params.Code39, params.UpcA, params.I2of5, params.Postnet}),
              (std::array<uint16_t, 4>{0, 0, 1, 0}));
    EXPECT_EQ(params.PrintDigits, 0);
    EXPECT_EQ(params.CheckDigit, 0);
    // The start/stop box is hidden for Interleaved 2 of 5, yet its value in the block stays 1.
    EXPECT_EQ(params.StartStop, 1);
    EXPECT_EQ(params.XScale.Text(), "0.5");
    EXPECT_EQ(params.Ratio.Text(), "3");
}

TEST_F(BarCodeDialog, AShownNumberOutOfRangeIsRefusedAndAHiddenOneIsNot)
{
    // The message doubles as the expected outcome: with a text the dialog must refuse and show it,
    // with null OK must succeed. The same "3.5" in control 112 is refused for Interleaved 2 of 5,
    // where the ratio shows, and accepted for UPC-A, where it is hidden.
    struct Row {
        const char* name;
        uint8_t symbology;
        int control;
        const char* text;
        const char* message;  // nothing: accepted
    } rows[] = {
        {"X scale 0.4", 0, 110, "0.4", "Value is not in the range 0.5 to 3."},
        {"Y scale nan", 1, 111, "nan", "Value is not in the range 0.5 to 3."},
        {"ratio 3.5", 2, 112, "3.5", "Value is not in the range 2 to 3."},
        {"ratio of UPC-A is hidden", 1, 112, "3.5", nullptr},
        {"scales of POSTNET are hidden", 3, 110, "abc", nullptr},
        {"UPC-A with too few digits is the tool's to refuse", 1, 101, "123", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        messages.messages.clear();
        messages.answers = {MbResult::Ok};
        TBarCodeParams params = StartupBarCodeForm();
        uint8_t symbology = r.symbology;
        ModalAnswerer answer([&](QWidget& d) {
            Activate(d);
            Control<QLineEdit>(d, r.control)->setText(QString::fromLatin1(r.text));
            Control<QPushButton>(d, 1)->click();
            // A refused OK leaves the dialog open with the focus on the offending edit, so Cancel
            // is needed to let the call return. An accepted one has already closed it.
            if (r.message) {
                EXPECT_TRUE(d.isVisible());
                EXPECT_EQ(QApplication::focusWidget(), Control<QLineEdit>(d, r.control));
                Control<QPushButton>(d, 2)->click();
            }
        });
        EXPECT_EQ(RunBarCodeDialog(params, symbology, {0, 0}, messages, nullptr), r.message == nullptr);
        ASSERT_EQ(messages.messages.size(), r.message ? 1u : 0u);
        if (r.message) EXPECT_EQ(messages.messages[0].text, r.message);
        // Accepted rows show no message and so leave their scripted answer unused; it is dropped
        // here.
        messages.answers.clear();
    }
}

int EntryOf(QComboBox* box, const char* text)
{
    // findText gives -1 for a text that is not in the list. The check reports it with the text,
    // and the test runs on.
    const int i = box->findText(QString::fromLatin1(text));
    EXPECT_GE(i, 0) << text;
    return i;
}

bool AnyRadioChecked(QWidget& d)
{
    for (QRadioButton* r : d.findChildren<QRadioButton*>()) {
        if (r->isChecked()) return true;
    }
    return false;
}

TEST_F(BarCodeDialog, AnAddedSymbologyOpensWithItsLevelAndSizeAndTheTwoChoicesClearEachOther)
{
    TBarCodeParams params = StartupBarCodeForm();
    params.Data.SetText("HELLO");
    // Level 3 shows as "Q (25 %)". Size 7 is QR version 7, whose side is 17 + 4 x 7 = 45 modules,
    // hence "7 (45 x 45)" in the list.
    WriteSymbolOptions(params, {3, 7});
    uint8_t symbology = kSymQrCode;
    ModalAnswerer answer([&](QWidget& d) {
        QComboBox* added = Control<QComboBox>(d, 113);
        QComboBox* level = Control<QComboBox>(d, 114);
        QComboBox* size = Control<QComboBox>(d, 115);
        EXPECT_FALSE(AnyRadioChecked(d));
        EXPECT_EQ(added->currentText(), QStringLiteral("QR Code"));
        EXPECT_EQ(added->itemText(0), QStringLiteral("(none)"));
        EXPECT_TRUE(level->isEnabled());
        EXPECT_TRUE(size->isEnabled());
        EXPECT_EQ(level->currentText(), QStringLiteral("Q (25 %)"));
        EXPECT_EQ(size->currentText(), QStringLiteral("7 (45 x 45)"));
        ExpectShown(d, {false, false, true, false});
        Shot(d, "barcode_qr");

        // A radio button sets the drop-down to "(none)" and turns the options off.
        ClickRadio(Control<QRadioButton>(d, 104));
        EXPECT_EQ(added->currentIndex(), 0);
        EXPECT_FALSE(level->isEnabled());
        EXPECT_FALSE(size->isEnabled());
        ExpectShown(d, {true, false, true, true});
        // The ratio edit shows a ratio, not the QR Code's "Q7".
        EXPECT_EQ(Control<QLineEdit>(d, 112)->text(), QStringLiteral("2.5"));

        // An entry clears the radio buttons; "(none)" checks the last one again.
        added->setCurrentIndex(EntryOf(added, "Code 128"));
        EXPECT_FALSE(AnyRadioChecked(d));
        EXPECT_FALSE(level->isEnabled());
        ExpectShown(d, {false, false, true, false});
        added->setCurrentIndex(0);
        EXPECT_TRUE(Control<QRadioButton>(d, 104)->isChecked());

        // DataMatrix: its own sizes, starting automatic.
        added->setCurrentIndex(EntryOf(added, "DataMatrix"));
        EXPECT_TRUE(size->isEnabled());
        EXPECT_EQ(size->currentText(), QStringLiteral("Automatic"));
        size->setCurrentIndex(EntryOf(size, "20 x 20"));
        Shot(d, "barcode_datamatrix");
        Control<QPushButton>(d, 1)->click();
    });
    ASSERT_TRUE(RunBarCodeDialog(params, symbology, {0, 0}, messages, nullptr));
    EXPECT_EQ(symbology, kSymDataMatrix);
    // 20 x 20 is the sixth square size of DataMatrix, after 10, 12, 14, 16 and 18. Level 0 shows
    // that the QR Code's level 3 is not carried over.
    EXPECT_EQ(ReadSymbolOptions(params), (TSymbolOptions{0, 6}));
    EXPECT_EQ(params.Data.Text(), "HELLO");
    EXPECT_EQ(params.Code39, 1);  // as the bar code tool writes an added symbology
    EXPECT_EQ(params.I2of5, 0);
}

TEST_F(BarCodeDialog, DataTheSymbologyRefusesIsToldWithTheLibrarysMessageAndNothingIsWritten)
{
    TBarCodeParams params = StartupBarCodeForm();
    params.Data.SetText("4006381333931");
    // Kept to compare with after the refusal, since the dialog is handed params itself.
    const TBarCodeParams before = params;
    uint8_t symbology = kSymEan13;
    messages.answers = {MbResult::Ok};
    ModalAnswerer answer([&](QWidget& d) {
        Activate(d);
        // The X in the last place cannot be part of an EAN-13 number, so OK must keep the dialog
        // open and put the focus on the data.
        Control<QLineEdit>(d, 101)->setText(QStringLiteral("40063813339X"));
        Control<QPushButton>(d, 1)->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), Control<QLineEdit>(d, 101));
        Control<QPushButton>(d, 2)->click();
    });
    EXPECT_FALSE(RunBarCodeDialog(params, symbology, {0, 0}, messages, nullptr));
    ASSERT_EQ(messages.messages.size(), 1u);
    // Searching backwards from position 0 can match at the start alone, so this asks whether the
    // text begins with "Error ".
    EXPECT_EQ(messages.messages[0].text.rfind("Error ", 0), 0u) << messages.messages[0].text;
    EXPECT_NE(messages.messages[0].text.find("Invalid character"), std::string::npos) << messages.messages[0].text;
    EXPECT_EQ(params, before);
    EXPECT_EQ(symbology, kSymEan13);
}

} // namespace
} // namespace tabulon::desktop
