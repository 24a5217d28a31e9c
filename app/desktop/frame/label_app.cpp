/*
 * Carries out the start-up steps that need Qt, called back by StartProgram, which Start hands this
 * object to. MakeFrame has to run before OpenChildWindows, which uses the frame pointer unchecked.
 */
#include "app/desktop/frame/label_app.h"

#include "app/desktop/frame/splash.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinterInfo>
#include <QScreen>

#include "core/commands/layout_flows.h"
#include "core/program/program_state.h"

namespace tabulon::desktop {

TLabelApp::TLabelApp(TProgramState& state, TLabelFrame::ChildMaker makeChild)
    : state_(state), parts_(state), makeChild_(std::move(makeChild))
{
}

// The guarded pointer is null if the frame is already gone, and deleting null does nothing.
TLabelApp::~TLabelApp() { delete frame_; }

int TLabelApp::Start(const TStartupOptions& options) { return StartProgram(state_, *this, options); }

void TLabelApp::ShowSplash()
{
    desktop::ShowSplash(nullptr, 1500);
}

void TLabelApp::MakeFrame()
{
    frame_ = new TLabelFrame(state_, makeChild_);
    // Set before maximising, so this is the size the frame returns to when restored.
    if (QScreen* screen = QGuiApplication::primaryScreen()) frame_->setGeometry(screen->availableGeometry());
    frame_->showMaximized();
}

void TLabelApp::MeasureScreen()
{
    // The layout keeps 96 pixels per inch on every screen; Qt's high-DPI scaling sizes the
    // widgets for the monitor, so there is nothing to measure for the drawing.
}

std::optional<PageSizeInches> TLabelApp::DefaultPrinterPage()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) return std::nullopt;
    const QSizeF inches = printer.defaultPageSize().size(QPageSize::Inch);
    // A page without a positive width and height counts as no page at all.
    if (inches.width() <= 0 || inches.height() <= 0) return std::nullopt;
    return PageSizeInches{inches.width(), inches.height()};
}

void TLabelApp::OpenChildWindows() { frame_->OpenChildWindows(); }

// Reports the accelerators the frame made in its constructor; before MakeFrame the answer is
// false.
bool TLabelApp::LoadAccelerators() { return frame_ && !frame_->Accelerators().empty(); }

void TLabelApp::OpenLayout(const std::string& path) { OpenLayoutPath(state_, path); }

} // namespace tabulon::desktop
