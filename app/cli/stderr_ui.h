#pragma once
// The command line's answers to the core's questions: there are no dialogs, so every message
// box takes its first button (OK or Yes) and a file dialog is cancelled; the texts of the
// message boxes and the console lines go to stderr, one a line.
#include <cstdio>
#include <string_view>

#include "core/ui/scripted_ui.h"

namespace tabulon::cli {

class StderrUi : public ScriptedUi {
public:
    MbResult MessageBox(std::string_view text, std::string_view caption, MbButtons buttons,
                        MbIcon icon) override
    {
        std::fprintf(stderr, "%.*s\n", int(text.size()), text.data());
        return ScriptedUi::MessageBox(text, caption, buttons, icon);
    }
    void ConsoleLine(std::string_view line) override
    {
        std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    }
};

} // namespace tabulon::cli
