/*
 * Checks that the text import options dialog loads its record into the controls, and writes the
 * controls back on OK but not on Cancel. Each test fills a TTextImportOptions, sets up a
 * ModalAnswerer that works the open dialog, and then calls RunTextImportOptionsDialog, which comes
 * back once the dialog is closed. Refusals go through the ScriptedUi given to the call, so the
 * tests script the answers beforehand and read the messages afterwards. Controls are found by
 * object names built from their numbers.
 */
#include "app/desktop/dialogs/text_import_options_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/ui/scripted_ui.h"
#include "tests/app/desktop/support/modal_answerer.h"

namespace tabulon::desktop {
namespace {

using testing::ModalAnswerer;

// Builds the object name from the number, so 110 becomes "ctl110". The lookups give null when no
// child of that type has the name.
QString Id(int control) { return QStringLiteral("ctl%1").arg(control); }
QRadioButton* Radio(QWidget& d, int id) { return d.findChild<QRadioButton*>(Id(id)); }
QLineEdit* Edit(QWidget& d, int id) { return d.findChild<QLineEdit*>(Id(id)); }

// Holds the scripted messages and keeps a list of the questions no test had an answer for. A test
// that meets a question it did not expect fails in TearDown, even when its own checks passed.
struct ImportOptions : ::testing::Test {
    ScriptedUi messages;
    std::vector<std::string> unscripted;
    void SetUp() override
    {
        messages.unscripted = [this](const std::string& q) { unscripted.push_back(q); };
    }
    void TearDown() override { EXPECT_TRUE(unscripted.empty()); }
};

TEST_F(ImportOptions, TheDialogOpensOnItsRecordAndOkWritesEveryControlBack)
{
    TTextImportOptions options = StartupTextImportOptions();
    // Each delimiter has a flag of its own, so Tab is cleared before Comma is set, to leave just
    // one choice in the record.
    options.Tab = 0;
    options.Comma = 1;
    options.CustomText.SetText("x");
    options.SkipText.SetText("3");
    ModalAnswerer answer([](QWidget& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Text File Options"));
        EXPECT_TRUE(Radio(d, 111)->isChecked());
        for (int id : {110, 112, 113, 114, 115}) EXPECT_FALSE(Radio(d, id)->isChecked()) << id;
        EXPECT_EQ(Edit(d, 120)->text(), QStringLiteral("x"));
        EXPECT_EQ(Edit(d, 121)->text(), QStringLiteral("3"));
        Radio(d, 115)->click();
        Edit(d, 120)->setText(QStringLiteral("|"));
        Edit(d, 121)->setText(QStringLiteral("7"));
        d.findChild<QPushButton*>(Id(1))->click();
    });
    ASSERT_TRUE(RunTextImportOptionsDialog(options, messages, nullptr));
    EXPECT_EQ(options.Custom, 1);
    EXPECT_EQ(options.Comma, 0);
    // One sum covers the four remaining flags: it is 0 only when none of them was left set beside
    // Custom.
    EXPECT_EQ(options.Tab + options.Semicolon + options.Space + options.Period, 0);
    EXPECT_EQ(options.CustomText.Text(), "|");
    EXPECT_EQ(options.SkipText.Text(), "7");
    // With Custom set the delimiter comes from the custom text, here the "|" typed above.
    EXPECT_EQ(ImportDelimiter(options), '|');
}

TEST_F(ImportOptions, ASkipOutOfRangeIsRefusedAndTheDialogStaysOpen)
{
    TTextImportOptions options = StartupTextImportOptions();
    // One answer for each of the two refused values; a third message would have no answer.
    messages.answers = {MbResult::Ok, MbResult::Ok};
    ModalAnswerer answer([&](QWidget& d) {
        auto* ok = d.findChild<QPushButton*>(Id(1));
        // 101 is the first number past the range and "ten" is no number; both get the same message
        // and leave the dialog open for another try.
        for (const char* refused : {"101", "ten"}) {
            SCOPED_TRACE(refused);
            Edit(d, 121)->setText(QString::fromLatin1(refused));
            ok->click();
            EXPECT_TRUE(d.isVisible());
        }
        // The upper end belongs to the range, so 100 is accepted and closes the dialog.
        Edit(d, 121)->setText(QStringLiteral("100"));
        ok->click();
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_TRUE(RunTextImportOptionsDialog(options, messages, nullptr));
    EXPECT_EQ(options.SkipText.Text(), "100");
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[0].text, "Value is not in the range 0 to 100.");
    EXPECT_EQ(messages.messages[1].text, "Value is not in the range 0 to 100.");
}

TEST_F(ImportOptions, CancelLeavesTheRecordAsItWas)
{
    TTextImportOptions options = StartupTextImportOptions();
    const TTextImportOptions before = options;
    ModalAnswerer answer([](QWidget& d) {
        // A button and an edit are both changed, so either one being written back would make the
        // record differ from its copy.
        Radio(d, 113)->click();
        Edit(d, 121)->setText(QStringLiteral("9"));
        d.findChild<QPushButton*>(Id(2))->click();
    });
    EXPECT_FALSE(RunTextImportOptionsDialog(options, messages, nullptr));
    EXPECT_EQ(options, before);
}

TEST_F(ImportOptions, KeysReachEveryControl)
{
    TTextImportOptions options = StartupTextImportOptions();
    ModalAnswerer answer([](QWidget& d) {
        // Focus is reported only within the active window, so the dialog is made active before
        // focusWidget is asked.
        QApplication::setActiveWindow(&d);
        EXPECT_EQ(QApplication::focusWidget(), Radio(d, 110));  // the delimiter chosen
        struct Key {
            Qt::Key key;
            int control;
        } mnemonics[] = {{Qt::Key_M, 111}, {Qt::Key_S, 112}, {Qt::Key_P, 113}, {Qt::Key_E, 114}, {Qt::Key_U, 115}};
        for (const auto& m : mnemonics) {
            SCOPED_TRACE(m.control);
            QTest::keyClick(&d, m.key, Qt::AltModifier);
            // A mnemonic clicks its button the way the platform shows a click: a moment later.
            for (int i = 0; i < 100 && !Radio(d, m.control)->isChecked(); ++i) QTest::qWait(5);
            // The wait ends after 100 turns of 5 ms, about half a second, so a key that does
            // nothing fails here instead of hanging the test.
            EXPECT_TRUE(Radio(d, m.control)->isChecked());
        }
        QTest::keyClick(&d, Qt::Key_R, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), Edit(d, 121));
        // The field already holds a skip value; selecting it lets "12" replace that value instead
        // of joining it.
        Edit(d, 121)->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        // Shift+Tab goes back one control, from the skip field 121 to the custom text 120.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), Edit(d, 120));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(";"));
        // Return in an edit field presses OK. The last mnemonic chose 115, which is why the record
        // comes back with Custom set.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    ASSERT_TRUE(RunTextImportOptionsDialog(options, messages, nullptr));
    EXPECT_EQ(options.Custom, 1);
    EXPECT_EQ(options.SkipText.Text(), "12");
    EXPECT_EQ(options.CustomText.Text(), ";");
}

TEST_F(ImportOptions, TheHeaderCheckBoxOpensOnItsRecordAndItsKeyTurnsIt)
{
    // Both starting values are tried, so the check box is seen to be loaded from the record and to
    // turn in either direction.
    for (const uint16_t header : {uint16_t(0), uint16_t(1)}) {
        TTextImportOptions options = StartupTextImportOptions();
        options.Header = header;
        ModalAnswerer answer([header](QWidget& d) {
            QApplication::setActiveWindow(&d);
            auto* box = d.findChild<QCheckBox*>(Id(122));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), QStringLiteral("&First row holds the field names"));
            EXPECT_EQ(box->isChecked(), header != 0);
            QTest::keyClick(&d, Qt::Key_F, Qt::AltModifier);
            // Waits for the box to leave its starting state, since the mnemonic's click comes a
            // moment after the key.
            for (int i = 0; i < 100 && box->isChecked() == (header != 0); ++i) QTest::qWait(5);
            EXPECT_NE(box->isChecked(), header != 0);
            d.findChild<QPushButton*>(Id(1))->click();
        });
        ASSERT_TRUE(RunTextImportOptionsDialog(options, messages, nullptr));
        EXPECT_EQ(options.Header, header ? 0 : 1);
    }
}

} // namespace
} // namespace tabulon::desktop
