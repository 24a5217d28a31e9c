#include "app/desktop/qt_ui/progress_dialog.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/desktop/qt_ui/qt_ui_services.h"

namespace tabulon::desktop {
namespace {

// The modal dialog over the window that started the work: its Cancel stops the work at the
// next step, and the work stays stopped.
TEST(ProgressDialog, CancelStopsTheWorkAtItsNextStep)
{
    QWidget window;
    window.show();
    TQtUiServices ui(&window);
    const auto progress = ui.StartWorkProgress("Importing /tmp/big.csv...");
    ASSERT_TRUE(progress->Advance(0, 3'000'000'000LL)) << "a count past int is scaled";
    auto* dialog = static_cast<TProgressDialog&>(*progress).Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parentWidget(), &window);
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog->labelText(), QStringLiteral("Importing /tmp/big.csv..."));
    EXPECT_FALSE(dialog->isVisible()) << "short work shows nothing";

    dialog->show();
    QTest::qWait(60);  // the dialog is told of steps at its own pace
    EXPECT_TRUE(progress->Advance(1'500'000'000LL, 3'000'000'000LL));
    EXPECT_GT(dialog->value(), 0);
    EXPECT_LE(dialog->value(), dialog->maximum());
    auto* cancel = dialog->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(progress->Advance(1'500'000'001LL, 3'000'000'000LL));
    EXPECT_TRUE(progress->Stopped());
    EXPECT_FALSE(progress->Advance(1'500'000'002LL, 3'000'000'000LL));
}

} // namespace
} // namespace tabulon::desktop
