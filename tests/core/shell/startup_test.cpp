/*
 * Runs StartProgram against a platform that records its calls, and checks the order of steps, the
 * defaults left in the program state and the stop on failure. The fixture writes a one-line stock
 * file into a temporary start directory and names a second directory for work files. Tests adjust
 * the options, the platform's answers or the state first, then start the program once and inspect
 * what was logged and stored.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/program/program_state.h"
#include "core/shell/startup.h"
#include "core/ui/scripted_ui.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

// Logs each platform step with what the program state holds when it comes.
class RecordingPlatform : public TStartupPlatform {
public:
    // Keeps a reference, not a copy, so the log shows the state as it is at the moment of the
    // call. The state must outlive this object.
    explicit RecordingPlatform(TProgramState& s) : state(s) {}

    void ShowSplash() override { Log("splash"); }
    void MakeFrame() override { Log("frame"); }
    void MeasureScreen() override { Log("screen"); }
    std::optional<PageSizeInches> DefaultPrinterPage() override
    {
        Log("printer");
        return printerPage;
    }
    void OpenChildWindows() override { Log("child windows"); }
    bool LoadAccelerators() override
    {
        Log("accelerators");
        return acceleratorsLoad;
    }
    void OpenLayout(const std::string& path) override { Log("open " + path); }

    TProgramState& state;
    // Left empty, it plays a machine without a printer, and the page falls back to 8.5 by 11.
    std::optional<PageSizeInches> printerPage;
    // Set to false, it makes StartProgram return -1.
    bool acceleratorsLoad = true;
    std::vector<std::string> steps;
    // What each step saw: the active stock's name, the page width, the document's objects.
    std::vector<std::string> seen;

private:
    void Log(const std::string& step)
    {
        steps.push_back(step);
        // std::to_string prints a double with six decimals, so a width of 8.5 appears as
        // "8.500000" in the expected strings.
        seen.push_back(step + ": " + state.ActiveStock.Name + " " + std::to_string(state.PageWidth) +
                       " " + std::to_string(state.Document.Objects.Count()));
    }
};

class Startup : public ::testing::Test {
protected:
    Startup()
    {
        // A call to this handler fails the test and prints the text it was given.
        ui.unscripted = [](const std::string& q) { ADD_FAILURE() << q; };
        const std::string line = "E  1  2.625  1.000   3  10  0.000  0.000  0.125  0.000  0.500  "
                                 "0.188  0.000  0.000 Stock zero\r\n";
        // Binary mode keeps the \r\n as written on any platform. The file must be closed before
        // StartProgram reads the stock.
        FILE* f = std::fopen(dir.File("LBSPECS.DAT").c_str(), "wb");
        std::fputs(line.c_str(), f);
        std::fclose(f);
        options.StartDir = dir.Path();
        options.WorkDir = work.Path();
    }

    // Members are built in declaration order: state takes ui and platform takes state, so these
    // lines can't be reordered freely.
    fixtures::TempDir dir, work;
    ScriptedUi ui;
    TProgramState state{ui};
    RecordingPlatform platform{state};
    TStartupOptions options;
};

TEST_F(Startup, StepsComeInTheirOrder)
{
    platform.printerPage = PageSizeInches{8.2677, 11.6929};
    options.LayoutPath = "/x/ADDRESS.LOF";
    EXPECT_EQ(StartProgram(state, platform, options), 0);
    EXPECT_EQ(platform.steps, (std::vector<std::string>{"splash", "frame", "screen", "printer",
                                                        "child windows", "accelerators",
                                                        "open /x/ADDRESS.LOF"}));
    // The stock list is read before the splash; the printer's page is known when the child
    // windows are made.
    EXPECT_EQ(platform.seen.front(), "splash: Stock zero 8.500000 0");
    // Index 4 is the fifth step, right after "printer" at index 3.
    EXPECT_EQ(platform.seen.at(4), "child windows: Stock zero 8.267700 0");
    EXPECT_DOUBLE_EQ(state.PageHeight, 11.6929);
}

TEST_F(Startup, DefaultsOfTheShellAndOfPrinting)
{
    // Stale values go in first, so the checks below prove that starting resets them rather than
    // that they were right from construction.
    state.StatusBuffer = "left over";
    state.PageWidth = 3;
    state.StartLabel = 7;
    state.Document.ScreenPpiX = 120;
    state.Dialogs.SerialForm.Start.SetText("99");
    options.Splash = false;
    ASSERT_EQ(StartProgram(state, platform, options), 0);
    EXPECT_EQ(platform.steps.front(), "frame") << "no splash";
    EXPECT_EQ(state.StatusBuffer, "0");
    EXPECT_EQ(state.PageWidth, 8.5) << "no printer: Letter";
    EXPECT_EQ(state.PageHeight, 11.0);
    // 16/17 equals 8/8.5 and 21/22 equals 10.5/11: half an inch less than the page on both axes.
    EXPECT_DOUBLE_EQ(state.PrintRatioX, 16.0 / 17.0);
    EXPECT_DOUBLE_EQ(state.PrintRatioY, 21.0 / 22.0);
    EXPECT_EQ(state.StartLabel, 0);
    EXPECT_EQ(state.StartDir, dir.Path().string() + "/");
    EXPECT_EQ(state.Document.ScreenPpiX, 96.0) << "the layout's resolution, whatever the screen's";
    EXPECT_EQ(state.Dialogs.SerialForm.Start.Text(), "1");
}

TEST_F(Startup, AnUnnamedDocumentKeepsItsWorkFilesInTheRunsOwnDirectory)
{
    ASSERT_EQ(StartProgram(state, platform, options), 0);
    EXPECT_EQ(state.Document.WorkLayoutName, work.Path().string() + "/TEMPJUNK.LOF");
    EXPECT_EQ(state.Document.WorkRecordName, work.Path().string() + "/TEMPJUNK.LDB");
    EXPECT_EQ(state.Document.WorkFieldLayoutName, work.Path().string() + "/TEMPJUNK.LBG");
    // InitDocument gets no directory argument, yet the name must return to the work directory
    // given at start.
    state.Document.WorkRecordName = "/elsewhere/a.ldb";
    InitDocument(state.Document);
    EXPECT_EQ(state.Document.WorkRecordName, work.Path().string() + "/TEMPJUNK.LDB") << "after New too";
}

TEST_F(Startup, WithoutAcceleratorsTheProgramStops)
{
    // A layout path is set as well, so the last step being "accelerators" shows that the layout
    // was not opened.
    platform.acceleratorsLoad = false;
    options.LayoutPath = "/x/ADDRESS.LOF";
    EXPECT_EQ(StartProgram(state, platform, options), -1);
    EXPECT_EQ(platform.steps.back(), "accelerators");
}

} // namespace
} // namespace tabulon
