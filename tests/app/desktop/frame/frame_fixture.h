#pragma once
// A real frame on the offscreen platform over a fresh program state with a strict script:
// a question the test did not script fails it.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "app/desktop/frame/button_bar.h"
#include "app/desktop/frame/child_windows.h"
#include "app/desktop/frame/label_frame.h"
#include "app/desktop/frame/status_bar.h"
#include "core/commands/layout_flows.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "support/temp_dir.h"

namespace tabulon::desktop::testing {

// A child window that logs what the frame asks of it ("design: 112", "design: activated").
class RecordingChild : public TMdiChild {
public:
    RecordingChild(TLabelFrame& frame, TWindowKind kind, std::vector<std::string>& log)
        : TMdiChild(frame, kind, ChildCaption(kind)), log_(log)
    {
        // An empty widget to fill the window; tests may put a layout and controls into it.
        setWidget(new QWidget);
        resize(300, 200);
    }
    void HandleCommand(uint16_t command) override
    {
        log_.push_back(Name() + ": " + std::to_string(command));
        TMdiChild::HandleCommand(command);
    }
    void Activated() override
    {
        log_.push_back(Name() + ": activated");
        TMdiChild::Activated();
    }
    // Does not call the base class, so no question reaches the scripted ui and mayClose alone
    // decides. The text tells an exit from any other close.
    bool MayClose(TCloseReason reason) override
    {
        log_.push_back(Name() + (reason == TCloseReason::Exit ? ": may exit?" : ": may close?"));
        return mayClose;
    }
    // Names whose turn it is when the program exits. The preview has no turn and is therefore not
    // asked.
    std::optional<TExitAsker> ExitTurn() const override
    {
        if (Kind() == TWindowKind::Design) return TExitAsker::Layout;
        if (Kind() == TWindowKind::Database) return TExitAsker::Record;
        return std::nullopt;
    }
    std::string Name() const
    {
        switch (Kind()) {
        case TWindowKind::Design: return "design";
        case TWindowKind::Preview: return "preview";
        case TWindowKind::Database: return "database";
        default: return "frame";
        }
    }

    bool mayClose = true;

private:
    std::vector<std::string>& log_;
};

class FrameTest : public ::testing::Test {
protected:
    // Turns a question without a scripted answer into a test failure that shows its text.
    FrameTest() { ui.unscripted = [](const std::string& q) { ADD_FAILURE() << "unscripted: " << q; }; }

    // The frame with the program's own child windows, or with recording ones.
    void MakeFrame(bool recording = false)
    {
        TLabelFrame::ChildMaker maker;
        if (recording) {
            maker = [this](TLabelFrame& f, TWindowKind kind) -> TMdiChild* {
                return new RecordingChild(f, kind, log);
            };
        }
        frame = std::make_unique<TLabelFrame>(state, maker);
        frame->resize(1000, 700);
        frame->show();
        // Key tests send to the focus widget, so the frame must be the active window before a test
        // goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    void OpenWindows()
    {
        frame->OpenChildWindows();
        QApplication::processEvents();
    }
    void Activate(TMdiChild* child)
    {
        frame->MdiArea().setActiveSubWindow(child);
        QApplication::processEvents();
    }
    // The titles on the menu bar.
    std::vector<std::string> BarTitles() const
    {
        std::vector<std::string> t;
        for (QAction* a : frame->menuBar()->actions()) t.push_back(a->text().toStdString());
        return t;
    }
    // A pane without text reads as "(none)", which keeps it apart from one that holds an empty
    // string.
    std::string Pane(int id) const { return frame->StatusBar().PaneText(id).value_or("(none)"); }
    // Lets deleteLater and posted messages run.
    static void Settle()
    {
        // Outside a running event loop processEvents does not carry out deleteLater, so those
        // events are sent by type. Three rounds let events posted by the handlers and destructors
        // of one round run in the next.
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    int Count(const std::string& line) const { return int(std::count(log.begin(), log.end(), line)); }

    // The order matters: state is built on ui, the frame on state, and recording children write to
    // log. Members are destroyed in reverse, so the frame goes first while everything it uses
    // still exists.
    ScriptedUi ui;
    TProgramState state{ui};
    std::vector<std::string> log;
    std::unique_ptr<TLabelFrame> frame;
};

// The frame with the program's own windows on a copy of the address example (40 addresses
// on the 30-up sheet), opened as File > Open opens it.
class ExampleFrameTest : public FrameTest {
protected:
    ExampleFrameTest()
    {
        for (const char* ext : {".LOF", ".LDB", ".LBG"}) {
            std::filesystem::copy_file(std::string(TABULON_DATA_DIR) + "/examples/ADDRESS" + ext,
                                       dir / (std::string("ADDRESS") + ext));
        }
    }
    void OpenExample()
    {
        MakeFrame();
        OpenWindows();
        EXPECT_TRUE(OpenLayoutPath(state, dir / "ADDRESS.LOF"));
        Settle();
    }

    fixtures::TempDir dir;
};

} // namespace tabulon::desktop::testing
