// The database window beside another copy of the program: the command line imports a new
// database over the one the window shows, and the window's next write is refused rather
// than put into the new file with the old record layout.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "app/desktop/database/db_entry_box.h"
#include "app/desktop/database/db_form_view.h"
#include "core/commands/import_data_file.h"
#include "core/commands/layout_flows.h"
#include "core/commands/record_form.h"
#include "core/commands/record_store.h"
#include "core/model/view_mapping.h"
#include "core/ui/commands.h"
#include "support/database_test_files.h"
#include "tests/app/desktop/frame/frame_fixture.h"

namespace tabulon::desktop::testing {
namespace {

class DbWindowBesideAnother : public FrameTest {
protected:
    DbWindowBesideAnother()
    {
        Import("Ann\tBern\nBob\tChur\n");
        MakeFrame();
        OpenWindows();
        EXPECT_TRUE(OpenLayoutPath(state, dir / "DATA.LOF"));
        Settle();
    }
    // What "tabulon import DATA.TXT" does, in a program of its own.
    void Import(const std::string& text)
    {
        testing_db::WriteBytes(dir / "DATA.TXT", testing_db::Bytes(text.begin(), text.end()));
        ScriptedUi cliUi;  // OK to the summary, as the command line answers it
        TProgramState cli(cliUi);
        ResetPageView(cli.Document, cli.PageWidth, cli.PageHeight);
        TImportRequest request;
        request.Path = dir / "DATA.TXT";
        ASSERT_EQ(RunImport(cli, request).Outcome, ImportOutcome::Imported);
    }
    TDbFormView& Form() const { return *static_cast<TDbFormView*>(frame->DatabaseWindow()->widget()); }
    void Database(uint16_t command)
    {
        Activate(frame->DatabaseWindow());
        frame->Command(command);
        Settle();
    }
    std::vector<std::vector<std::string>> FileRows()
    {
        TProgramState reader(ui);
        reader.Document.WorkFieldLayoutName = dir / "DATA.LBG";
        reader.Document.WorkRecordName = dir / "DATA.LDB";
        TLabelDatabase(reader).LoadDbLayout();
        return testing_db::FieldTexts(dir / "DATA.LDB", reader.Document.DbLayout);
    }

    fixtures::TempDir dir;
};

TEST_F(DbWindowBesideAnother, AnUpdateAfterAnImportIsRefusedAndTheWindowFollowsTheNewFields)
{
    ASSERT_EQ(Form().EntryBoxes().size(), 2u);
    EXPECT_EQ(Form().EntryBoxes()[0]->text(), "Ann");
    const size_t oldLength = Form().Form().Boxes()[0].MaxBytes;

    Import("Anna Maria Katharina\tBahnhofstrasse 120\tZurich\nBob\tChur\t7000\n");
    const auto imported = testing_db::ReadBytes(dir / "DATA.LDB");

    Form().EntryBoxes()[0]->setFocus();
    QTest::keyClicks(Form().EntryBoxes()[0], "Z");
    ui.answers = {MbResult::Ok};
    Database(1856);  // Update

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "DATA.LDB was changed by another program since it was read: its fields are not the ones the "
              "form shows. Record #1 was not updated. The database is shown as it now is.");
    EXPECT_EQ(testing_db::ReadBytes(dir / "DATA.LDB"), imported) << "record 1 of the new file is intact";

    // The window built anew: its boxes take the imported fields and show record 1 as it is.
    ASSERT_EQ(Form().EntryBoxes().size(), 2u);
    EXPECT_GT(Form().Form().Boxes()[0].MaxBytes, oldLength);
    EXPECT_EQ(Form().EntryBoxes()[0]->text(), "Anna Maria Katharina");
    EXPECT_EQ(Form().EntryBoxes()[1]->text(), "Bahnhofstrasse 120");

    // Now the window writes into the new file as it is laid out.
    Form().EntryBoxes()[1]->setFocus();
    Form().EntryBoxes()[1]->selectAll();
    QTest::keyClicks(Form().EntryBoxes()[1], "Seestrasse 5");
    Database(1856);
    EXPECT_EQ(FileRows(), (std::vector<std::vector<std::string>>{{"Anna Maria Katharina", "Seestrasse 5", "Zurich"},
                                                                 {"Bob", "Chur", "7000"}}));

    // The layout the import wrote is not saved over without a question.
    const auto layout = testing_db::ReadBytes(dir / "DATA.LOF");
    ui.messages.clear();
    ui.answers = {MbResult::No};
    Database(cmSave);
    ASSERT_EQ(ui.Texts(),
              std::vector<std::string>{"DATA.LOF was changed by another program since it was opened. Save over it?"});
    EXPECT_EQ(testing_db::ReadBytes(dir / "DATA.LOF"), layout);
}

} // namespace
} // namespace tabulon::desktop::testing
