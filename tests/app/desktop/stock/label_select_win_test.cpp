#include "app/desktop/stock/label_select_win.h"

#include <memory>

#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/desktop/stock/label_layout_win.h"
#include "core/program/program_state.h"
#include "core/stock/stock_fields.h"
#include "core/ui/scripted_ui.h"

namespace tabulon::desktop {
namespace {

TLabelSpec Named(const char* name, double width, double rows)
{
    TLabelSpec s = DefaultLabelSpec();
    s.Name = name;
    s.Width = width;
    s.Rows = rows;
    return s;
}

class StockWindowsUi : public ::testing::Test {
protected:
    StockWindowsUi()
    {
        ui.unscripted = [](const std::string& q) { ADD_FAILURE() << "unscripted: " << q; };
        state.StockList = {Named("Address 30-up", 2.625, 10), Named("Badge", 3.5, 3)};
        window = std::make_unique<TLabelSelectWin>(state);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    QPushButton* Button(int id) { return window->findChild<QPushButton*>(QStringLiteral("ctl%1").arg(id)); }

    ScriptedUi ui;
    TProgramState state{ui};
    std::unique_ptr<TLabelSelectWin> window;
};

TEST_F(StockWindowsUi, ChoosingALineShowsItsSheetAtOnce)
{
    EXPECT_EQ(window->List().count(), 2);
    const QImage before = window->Picture();
    window->List().setCurrentRow(1);
    EXPECT_EQ(state.ActiveStock.Name, "Badge");
    EXPECT_NE(window->Picture(), before);
}

TEST_F(StockWindowsUi, TitleBarCloseIsCancel)
{
    ui.answers = {MbResult::Ok};
    QTest::mouseClick(Button(109), Qt::LeftButton);  // New
    EXPECT_EQ(window->List().count(), 3);
    window->close();
    EXPECT_EQ(state.StockList.size(), 2u);
    EXPECT_EQ(state.ActiveStock.Name, "Address 30-up");
}

TEST_F(StockWindowsUi, TheLayoutWindowStoresFieldsAsTypedAndTheSheetFollows)
{
    QTest::mouseClick(Button(107), Qt::LeftButton);  // Customize
    TLabelLayoutWin* layout = window->LayoutWindow();
    ASSERT_NE(layout, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(layout));
    QLineEdit* rows = layout->Field(kStockFieldRows);
    const QImage before = layout->Picture();
    rows->selectAll();
    QTest::keyClicks(rows, "4");
    EXPECT_EQ(state.ActiveStock.Rows, 4);
    EXPECT_NE(layout->Picture(), before);
    QTest::keyClicks(rows, "x");  // "4x" is no number: ignored
    EXPECT_EQ(state.ActiveStock.Rows, 4);

    layout->Field(kStockFieldName)->setText("Short sheet");
    ui.answers = {MbResult::Ok};
    layout->accept();
    EXPECT_EQ(state.StockList[0].Name, "Short sheet");
    EXPECT_EQ(state.StockList[0].Rows, 4);
    EXPECT_EQ(window->List().item(0)->text(), "Short sheet");

    // OK in the selection window asks to save; Cancel keeps it open.
    ui.answers = {MbResult::Cancel};
    window->accept();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(ui.messages.back().text, "Save changes to file ?");
    ui.answers = {MbResult::No};
    window->accept();
    EXPECT_FALSE(window->isVisible());
}

} // namespace
} // namespace tabulon::desktop
