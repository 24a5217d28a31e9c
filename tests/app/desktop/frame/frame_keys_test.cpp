// Today's keys beside the old ones: Ctrl+S, Ctrl+P, Ctrl+W and Ctrl+Q run what Shift+F12,
// Ctrl+Shift+F12, Ctrl+F4 and Alt+F4 run, through the same routing and the same greying.
#include "app/desktop/print/print_service.h"
#include "core/ui/commands.h"
#include "tests/app/desktop/frame/frame_fixture.h"

namespace tabulon::desktop::testing {
namespace {

void Key(QWidget& window, Qt::Key key, Qt::KeyboardModifiers mods)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QTest::keyClick(target, key, mods);
    QApplication::processEvents();
}

struct KeyPair {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    Qt::Key oldKey;
    Qt::KeyboardModifiers oldMods;
    uint16_t command;
};

const KeyPair kPairs[] = {
    {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, Qt::Key_F12, Qt::ShiftModifier, cmSave},
    {"Ctrl+P", Qt::Key_P, Qt::ControlModifier, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier, cmPrint},
    {"Ctrl+W", Qt::Key_W, Qt::ControlModifier, Qt::Key_F4, Qt::ControlModifier, cmClose},
    {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, Qt::Key_F4, Qt::AltModifier, cmExit},
};

class TodaysKeys : public FrameTest {
protected:
    void SetUp() override
    {
        MakeFrame(true);
        OpenWindows();
        // The windows refuse to close, so Close and Exit leave everything for the next key.
        for (TMdiChild* child : {frame->DesignWindow(), frame->PreviewWindow(), frame->DatabaseWindow()}) {
            static_cast<RecordingChild*>(child)->mayClose = false;
        }
        // Print asks for the first label first; the answer Cancel ends it there.
        frame->PrintService().StartLabelDialog = [this](TStartLabelForm&) {
            log.push_back("print: start label");
            return false;
        };
        Activate(frame->DesignWindow());
    }
    // What a key did: the windows' log, and the messages shown.
    std::vector<std::string> Press(Qt::Key key, Qt::KeyboardModifiers mods)
    {
        log.clear();
        ui.messages.clear();
        Key(*frame, key, mods);
        std::vector<std::string> seen = log;
        for (const std::string& text : ui.Texts()) seen.push_back("message: " + text);
        return seen;
    }
};

TEST_F(TodaysKeys, EachDoesWhatTheOldKeyDoesInEveryWindow)
{
    for (TMdiChild* child : {frame->DesignWindow(), frame->PreviewWindow(), frame->DatabaseWindow()}) {
        Activate(child);
        for (const KeyPair& p : kPairs) {
            SCOPED_TRACE(std::string(p.name) + " in " + static_cast<RecordingChild*>(child)->Name());
            // Print is the frame's; it wants the preview active and says so otherwise.
            ui.answers = {MbResult::Ok};
            const auto byNew = Press(p.key, p.mods);
            ui.answers = {MbResult::Ok};
            const auto byOld = Press(p.oldKey, p.oldMods);
            EXPECT_EQ(byNew, byOld);
            ui.answers.clear();
        }
    }

    // What they do, in the design window.
    Activate(frame->DesignWindow());
    EXPECT_EQ(Press(Qt::Key_S, Qt::ControlModifier), std::vector<std::string>{"design: 1466"});
    EXPECT_EQ(Press(Qt::Key_W, Qt::ControlModifier), (std::vector<std::string>{"design: 1570", "design: may close?"}));
    const auto exit = Press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(exit, std::vector<std::string>{"database: may exit?"}) << "Exit asks about the record first";
    EXPECT_TRUE(frame->isVisible());
    // The preview has no Save: neither key saves there; it prints.
    Activate(frame->PreviewWindow());
    EXPECT_TRUE(Press(Qt::Key_S, Qt::ControlModifier).empty());
    EXPECT_EQ(Press(Qt::Key_P, Qt::ControlModifier), std::vector<std::string>{"print: start label"});
}

TEST_F(TodaysKeys, AGreyedItemStopsTheNewKeyAsItStopsTheOldOne)
{
    for (const KeyPair& p : kPairs) {
        SCOPED_TRACE(p.name);
        frame->SetMenuItemEnabled(TMenuId::Map, p.command, false);
        EXPECT_TRUE(Press(p.key, p.mods).empty());
        EXPECT_TRUE(Press(p.oldKey, p.oldMods).empty());
        frame->SetMenuItemEnabled(TMenuId::Map, p.command, true);
        if (p.command == cmPrint) ui.answers = {MbResult::Ok};  // no preview active
        EXPECT_FALSE(Press(p.key, p.mods).empty());
    }
}

} // namespace
} // namespace tabulon::desktop::testing
