/*
 * Opens the object dialogs that InstallDialogs plugs into a TQtUiServices and checks their names,
 * their parent window and how a refused value is told to the user. An Edit call blocks until its
 * dialog closes, so a ModalAnswerer is set up beforehand and presses the dialog's buttons from
 * within the call.
 */
#include "app/desktop/qt_ui/install_dialogs.h"

#include <memory>

#include <QMessageBox>
#include <QPushButton>

#include "tests/app/desktop/dialogs/object_dialog_fixture.h"

namespace tabulon::desktop {
namespace {

using testing::ModalAnswerer;

TEST(InstallDialogs, EveryObjectDialogOfTheUiServicesOpensAndItsRefusalsAreToldThroughThem)
{
    QWidget owner;
    TQtUiServices ui(&owner);
    InstallDialogs(ui);
    std::string text = "t";
    TBarCodeParams barCode;
    uint8_t symbology = 0;
    TObjectStyle style = StartupStyle();
    TSerialTextParams serial;
    TDbFieldParams field;
    TGridBoxData grid;
    const struct {
        const char* dialog;
        std::function<bool()> run;
    } rows[] = {
        {"TEXTEDIT", [&] { return ui.EditText(text, {10, 10}); }},
        {"BARCODE", [&] { return ui.EditBarCode(barCode, symbology, {10, 10}); }},
        {"CPLALL", [&] { return ui.EditPalette(style); }},
        {"STEXT", [&] { return ui.EditSerialText(serial, {10, 10}); }},
        {"DBFIELD", [&] { return ui.EditDbField(field, {10, 10}); }},
        {"SCALEDLG", [&] { return ui.EditScale(text); }},
        {"GRIDBOX", [&] { return ui.EditGrid(grid); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.dialog);
        // A new answerer for each row, gone before the next dialog opens. ctl2 closes the dialog
        // as cancelled, hence the false expected below.
        ModalAnswerer answer([&](QWidget& d) {
            EXPECT_EQ(d.objectName(), QString::fromLatin1(r.dialog));
            EXPECT_EQ(d.parentWidget(), &owner);
            d.findChild<QPushButton*>(QStringLiteral("ctl2"))->click();
        });
        EXPECT_FALSE(r.run());
    }

    // A refused value: the UI services' own message box over the dialog, which stays open.
    grid.XText = "0";
    ModalAnswerer refused([](QWidget& d) {
        auto told = std::make_shared<bool>(false);
        // The click on ctl1 does not return while the message box is open, so the timer has to be
        // started first; it fires in the box's own event loop and closes it. The flag is shared
        // because the timer may outlive this callback.
        QTimer::singleShot(50, [told] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                *told = box->text() == QStringLiteral("Value is not in the range 1 to 60.");
                box->button(QMessageBox::Ok)->click();
            }
        });
        d.findChild<QPushButton*>(QStringLiteral("ctl1"))->click();
        EXPECT_TRUE(*told);
        EXPECT_TRUE(d.isVisible());
        d.findChild<QPushButton*>(QStringLiteral("ctl2"))->click();
    });
    EXPECT_FALSE(ui.EditGrid(grid));
}

} // namespace
} // namespace tabulon::desktop
