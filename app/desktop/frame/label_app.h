#pragma once
// The application: makes the frame and carries out the platform's steps of the start-up,
// over a program state that has the Qt layer's parts the command line has too (the clip
// art's image library, the .XLSX import) for as long as the application lives.
#include <QPointer>

#include "app/desktop/frame/label_frame.h"
#include "core/shell/startup.h"
#include "qt/program/qt_program_parts.h"

namespace tabulon::desktop {

class TLabelApp : public TStartupPlatform {
public:
    explicit TLabelApp(TProgramState& state, TLabelFrame::ChildMaker makeChild = {});
    ~TLabelApp() override;
    TLabelApp(const TLabelApp&) = delete;
    TLabelApp& operator=(const TLabelApp&) = delete;

    // Runs the start-up up to the message loop; 0, or -1 when the program must stop.
    int Start(const TStartupOptions& options);
    TLabelFrame* Frame() const { return frame_; }

    void ShowSplash() override;
    void MakeFrame() override;
    void MeasureScreen() override;
    std::optional<PageSizeInches> DefaultPrinterPage() override;
    void OpenChildWindows() override;
    bool LoadAccelerators() override;
    void OpenLayout(const std::string& path) override;

private:
    TProgramState& state_;
    TQtProgramParts parts_;
    TLabelFrame::ChildMaker makeChild_;
    QPointer<TLabelFrame> frame_;
};

} // namespace tabulon::desktop
