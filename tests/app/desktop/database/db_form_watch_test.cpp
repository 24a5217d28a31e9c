// The database window follows its files when another program changes them while it is open:
// it reads them again and shows the record as it now is.
#include <filesystem>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include "app/desktop/database/db_entry_box.h"
#include "app/desktop/database/db_form_view.h"
#include "core/commands/layout_flows.h"
#include "core/commands/record_store.h"
#include "support/strict_ui.h"
#include "tests/app/desktop/frame/frame_fixture.h"

namespace tabulon::desktop::testing {
namespace {

namespace fs = std::filesystem;

class DbFormWatch : public ExampleFrameTest {
protected:
    DbFormWatch() { OpenExample(); }
    TDbFormView& Form() const { return *static_cast<TDbFormView*>(frame->DatabaseWindow()->widget()); }
    QString FirstBox() const { return Form().EntryBoxes().at(0)->text(); }
    // Waits for the window to show the text, up to a deadline.
    bool Shows(const QString& text) const
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000) {
            if (FirstBox() == text) return true;
            QTest::qWait(20);
        }
        return false;
    }
};

TEST_F(DbFormWatch, AnotherProgramsDeleteIsShownAtOnce)
{
    ASSERT_EQ(FirstBox(), QStringLiteral("Ada Abernathy"));
    // Another copy of the program deletes record 1.
    fixtures::StrictScriptedUi otherUi;
    TProgramState other(otherUi);
    other.Document.WorkFieldLayoutName = dir / "ADDRESS.LBG";
    other.Document.WorkRecordName = dir / "ADDRESS.LDB";
    TLabelDatabase db(other);
    ASSERT_TRUE(db.LoadDbLayout());
    int32_t first = 0;
    ASSERT_TRUE(db.DeleteRecord(first));
    ASSERT_TRUE(db.SaveDbLayout());

    EXPECT_TRUE(Shows(QStringLiteral("Bruno Hollis"))) << FirstBox().toStdString();
    EXPECT_TRUE(ui.messages.empty()) << "nothing was being typed: nothing to ask";
}

} // namespace
} // namespace tabulon::desktop::testing
