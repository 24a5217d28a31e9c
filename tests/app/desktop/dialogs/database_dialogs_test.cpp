/*
 * Drives the locate and sort dialogs as a user would and checks what they write back to their
 * forms. EditLocate and EditSort don't return until the dialog closes, so each test sets up a
 * ModalAnswerer first; its callback works the controls and then accepts or rejects. After the call
 * the test compares the form with the choices made. The German tests also hold a translations
 * object alive across the call, to tell the text shown from the text kept.
 */
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/desktop/dialogs/locate_dialog.h"
#include "app/desktop/dialogs/sort_dialog.h"
#include "qt/text/qt_translations.h"
#include "tests/app/desktop/support/modal_answerer.h"

namespace tabulon::desktop {
namespace {

// Controls carry object names made from their id, such as ctl101. A missing one is recorded as a
// failure with its id, and the null is still returned.
template <typename W>
W* Control(QWidget& dialog, int id)
{
    W* w = dialog.findChild<W*>(QStringLiteral("ctl%1").arg(id));
    EXPECT_NE(w, nullptr) << id;
    return w;
}

// Both fields are called "Same", so the name can't tell them apart; FieldIndex 1 proves the second
// was taken by its place in the list.
TEST(LocateDialog, ReturnsTheFieldByItsPlaceTheOperatorAndTheFilterChoice)
{
    TLocateForm form;
    testing::ModalAnswerer answer([](QWidget& d) {
        EXPECT_EQ(d.windowTitle(), "Find Record /Database Filter");
        Control<QLineEdit>(d, 101)->setText("Rome");
        Control<QComboBox>(d, 102)->setCurrentIndex(1);
        Control<QComboBox>(d, 103)->setCurrentIndex(3);
        // Clicking 113 must set FilterChoice and leave LocateChoice at 0; on a form with neither
        // touched, 112 is the button checked.
        QTest::mouseClick(Control<QRadioButton>(d, 113), Qt::LeftButton);
        // accept() belongs to QDialog, while the callback is handed a plain QWidget.
        static_cast<QDialog&>(d).accept();
    });
    ASSERT_TRUE(EditLocate(form, {"Same", "Same"}, nullptr));
    EXPECT_EQ(form.LocateText.Text(), "Rome");
    EXPECT_EQ(form.FieldIndex, 1);
    EXPECT_EQ(form.OperatorChoice, "!=  (Not Equal)");
    EXPECT_EQ(form.FilterChoice, 1);
    EXPECT_EQ(form.LocateChoice, 0);
}

TEST(LocateDialog, ReopensOnTheLastChoicesAndCancelKeepsThem)
{
    TLocateForm form;
    form.FieldIndex = 1;
    form.FieldChoice = "City";
    form.OperatorChoice = std::string(kLocateOperatorChoices[2]);
    testing::ModalAnswerer answer([](QWidget& d) {
        EXPECT_EQ(Control<QComboBox>(d, 102)->currentIndex(), 1);
        EXPECT_EQ(Control<QComboBox>(d, 103)->currentIndex(), 2);
        EXPECT_TRUE(Control<QRadioButton>(d, 112)->isChecked());
        // A change made before rejecting: the list goes to 0, yet the form must still say 1
        // afterwards.
        Control<QComboBox>(d, 102)->setCurrentIndex(0);
        static_cast<QDialog&>(d).reject();
    });
    EXPECT_FALSE(EditLocate(form, {"Name", "City"}, nullptr));
    EXPECT_EQ(form.FieldIndex, 1);
}

// Place 0 in the labels stands for no key, so the fields start at 1. Choosing index 2 means the
// second "Same", and the untouched second key stays at 0.
TEST(SortDialog, FillsTheFirstListsAndReturnsTheKeysByPlace)
{
    TSortForm form;
    // Starts as ascending so that the click on 111 has to clear this choice as well as set the
    // descending one.
    form.AscendingChoice = 1;
    testing::ModalAnswerer answer([](QWidget& d) {
        EXPECT_EQ(d.windowTitle(), "Sort Fields");
        EXPECT_EQ(Control<QComboBox>(d, 101)->count(), 3);
        EXPECT_FALSE(Control<QComboBox>(d, 103)->isEnabled());
        Control<QComboBox>(d, 101)->setCurrentIndex(2);
        QTest::mouseClick(Control<QRadioButton>(d, 111), Qt::LeftButton);
        static_cast<QDialog&>(d).accept();
    });
    ASSERT_TRUE(EditSort(form, {"Not selected", "Same", "Same"}, 2, nullptr));
    EXPECT_EQ(form.KeyIndex[0], 2);
    EXPECT_EQ(form.KeyIndex[1], 0);
    EXPECT_EQ(form.KeyChoice[1], "Not selected");
    EXPECT_EQ(form.DescendingChoice, 1);
    EXPECT_EQ(form.AscendingChoice, 0);
}

// In German the lists show German texts, and the forms keep the English ones the search and
// the sort read.
TEST(LocateDialog, InGermanTheOperatorIsShownTranslatedAndKeptInEnglish)
{
    TQtTranslations german(QLocale(QLocale::German, QLocale::Germany));
    // Without the German texts loaded, the checks below would compare against English ones.
    ASSERT_TRUE(german.Loaded());
    TLocateForm form;
    form.OperatorChoice = std::string(kLocateOperatorChoices[1]);
    testing::ModalAnswerer answer([](QWidget& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Datensatz suchen / Datenbankfilter");
        auto* op = Control<QComboBox>(d, 103);
        EXPECT_EQ(op->currentIndex(), 1) << "reopens on the English choice";
        EXPECT_EQ(op->itemText(3).toStdString(), "!=  (ungleich)");
        op->setCurrentIndex(3);
        static_cast<QDialog&>(d).accept();
    });
    ASSERT_TRUE(EditLocate(form, {"Name"}, nullptr));
    // Index 3 was chosen while showing "!=  (ungleich)", but the form gets the English text of
    // that place.
    EXPECT_EQ(form.OperatorChoice, "!=  (Not Equal)");
}

TEST(SortDialog, InGermanNotSelectedIsShownTranslatedAndKeptInEnglish)
{
    TQtTranslations german(QLocale(QLocale::German, QLocale::Germany));
    TSortForm form;
    testing::ModalAnswerer answer([](QWidget& d) {
        EXPECT_EQ(Control<QComboBox>(d, 101)->itemText(0).toStdString(), "Nicht ausgewählt");
        EXPECT_EQ(Control<QComboBox>(d, 101)->itemText(1).toStdString(), "Not selected") << "a field of that name stays";
        static_cast<QDialog&>(d).accept();
    });
    // The first entry is the dialog's own "no key" label and is translated; the second is a field
    // that happens to have the same name and must be shown unchanged. Translation therefore goes
    // by place, not by text.
    ASSERT_TRUE(EditSort(form, {"Not selected", "Not selected"}, 1, nullptr));
    EXPECT_EQ(form.KeyChoice[0], "Not selected");
}

} // namespace
} // namespace tabulon::desktop
