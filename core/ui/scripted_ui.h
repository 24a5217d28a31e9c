#pragma once
// A UiServices that answers from a script and keeps a log of everything it was asked, for
// tests and for the headless command line (which scripts "OK" to every question).
#include <deque>
#include <string>
#include <vector>

#include "core/ui/ui_services.h"

namespace tabulon {

class ScriptedUi : public UiServices {
public:
    struct Message {
        std::string text;
        std::string caption;
        MbButtons buttons;
        MbIcon icon;
        MbResult answer;
    };

    // Answers given in order; when the script runs out, a message box gets its first button
    // (OK or Yes) and a file dialog is cancelled.
    std::deque<MbResult> answers;
    std::deque<std::optional<std::string>> files;

    std::vector<Message> messages;
    std::vector<FileDialogRequest> fileRequests;
    std::vector<std::string> console;

    MbResult MessageBox(std::string_view text, std::string_view caption, MbButtons buttons,
                        MbIcon icon) override;
    std::optional<std::string> ChooseFile(const FileDialogRequest& request) override;
    void ConsoleLine(std::string_view line) override;

    // The texts of the message boxes shown so far, in order.
    std::vector<std::string> Texts() const;
};

} // namespace tabulon
