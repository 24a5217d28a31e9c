#pragma once
// Scripted UIs on which a question the test did not script fails the test, naming the
// question; it is then answered as the plain scripted UI would (OK, Yes, Cancel).
#include <string>

#include <gtest/gtest.h>

#include "core/ui/scripted_ui.h"

namespace tabulon::fixtures {

// Every message box, dialog and file dialog must be scripted, notices too.
inline void MakeStrict(ScriptedUi& ui)
{
    ui.unscripted = [](const std::string& question) { ADD_FAILURE() << "unscripted: " << question; };
}

// Every question must be scripted: a message box with a choice, a dialog, a file dialog. A
// notice (OK alone) asks nothing; it is logged in messages, where the tests check it.
class StrictScriptedUi : public ScriptedUi {
public:
    StrictScriptedUi()
    {
        MakeStrict(*this);
        strictAboutNotices = false;
    }
};

} // namespace tabulon::fixtures
