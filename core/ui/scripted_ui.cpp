#include "core/ui/scripted_ui.h"

namespace tabulon {

MbResult ScriptedUi::MessageBox(std::string_view text, std::string_view caption, MbButtons buttons,
                                MbIcon icon)
{
    MbResult answer;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    } else {
        switch (buttons) {
        case MbButtons::YesNo:
        case MbButtons::YesNoCancel: answer = MbResult::Yes; break;
        case MbButtons::RetryCancel: answer = MbResult::Retry; break;
        default: answer = MbResult::Ok; break;
        }
    }
    messages.push_back({std::string(text), std::string(caption), buttons, icon, answer});
    return answer;
}

std::optional<std::string> ScriptedUi::ChooseFile(const FileDialogRequest& request)
{
    fileRequests.push_back(request);
    if (files.empty()) return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
}

void ScriptedUi::ConsoleLine(std::string_view line) { console.emplace_back(line); }

std::vector<std::string> ScriptedUi::Texts() const
{
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
}

} // namespace tabulon
