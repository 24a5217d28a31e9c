/*
 * Asks for the first label to use on a sheet, by row and column, with messages answered from a
 * script. Choosing ctl104 shows the fields, ctl101 for the row and ctl102 for the column.
 * AskStartLabel writes the form when the dialog is accepted, and StartLabelFromForm then works out
 * the label number from the form and the stock. When all labels are chosen, that number is 1
 * whatever the hidden fields hold.
 */
#include "app/desktop/dialogs/start_label_dialog.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/ui/scripted_ui.h"
#include "tests/app/desktop/support/modal_answerer.h"
#include "support/strict_ui.h"

namespace tabulon::desktop {
namespace {

class StartLabelDialog : public ::testing::Test {
protected:
    StartLabelDialog() { fixtures::MakeStrict(ui); }
    template <typename W>
    W* Control(QWidget& dialog, const char* name)
    {
        W* w = dialog.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    ScriptedUi ui;
    TLabelSpec stock = DefaultLabelSpec();  // 3 across, 10 down
    TStartLabelForm form = StartupStartLabelForm();
};

TEST_F(StartLabelDialog, AStartLabelIsChosenByRowAndColumn)
{
    testing::ModalAnswerer answer([&](QWidget& d) {
        EXPECT_EQ(d.windowTitle(), "Label Setup Window");
        auto* fields = Control<QLineEdit>(d, "ctl101");
        EXPECT_FALSE(fields->isVisible());
        QTest::mouseClick(Control<QRadioButton>(d, "ctl104"), Qt::LeftButton);
        EXPECT_TRUE(fields->isVisible());
        Control<QLineEdit>(d, "ctl101")->setText("2");
        Control<QLineEdit>(d, "ctl102")->setText("3");
        QTest::keyClick(&d, Qt::Key_Return);
    });
    ASSERT_TRUE(AskStartLabel(form, stock, ui, nullptr));
    EXPECT_EQ(form.SpecificLabel, 1);
    // Labels are counted along the rows: one full row of 3, then column 3 of the second row, so (2
    // - 1) * 3 + 3 = 6.
    EXPECT_EQ(StartLabelFromForm(form, stock), 6);
}

TEST_F(StartLabelDialog, AValueOffTheSheetKeepsTheDialogOpen)
{
    ui.answers = {MbResult::Ok};
    testing::ModalAnswerer answer([&](QWidget& d) {
        QTest::mouseClick(Control<QRadioButton>(d, "ctl104"), Qt::LeftButton);
        Control<QLineEdit>(d, "ctl101")->setText("1");
        // Column 4 is one past the 3 across, while row 1 is valid, so both the message and the
        // focus must be about the column.
        Control<QLineEdit>(d, "ctl102")->setText("4");
        QTest::keyClick(&d, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Please enter a value between 1 and 3."}));
        EXPECT_TRUE(Control<QLineEdit>(d, "ctl102")->hasFocus());
        // The dialog is still open after the refusal and AskStartLabel returns only when it
        // closes. reject() belongs to QDialog, hence the cast.
        static_cast<QDialog&>(d).reject();
    });
    EXPECT_FALSE(AskStartLabel(form, stock, ui, nullptr));
    // ctl104 was clicked in the dialog, but a rejected dialog leaves the form's choice at 0.
    EXPECT_EQ(form.SpecificLabel, 0);
}

TEST_F(StartLabelDialog, HiddenFieldsDoNotBlockAllLabels)
{
    // Fields kept from a stock with more rows than this one: with "all labels" they are not
    // checked.
    form.Row.SetText("25");
    testing::ModalAnswerer answer([&](QWidget& d) { QTest::keyClick(&d, Qt::Key_Return); });
    ASSERT_TRUE(AskStartLabel(form, stock, ui, nullptr));
    EXPECT_EQ(StartLabelFromForm(form, stock), 1);
    // The row is kept as it was, neither cleared nor cut down to the 10 rows of this stock.
    EXPECT_EQ(form.Row.Text(), "25");
}

} // namespace
} // namespace tabulon::desktop
