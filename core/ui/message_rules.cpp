/*
 * Chooses the button a message box starts on and prepares its text. DefaultButton compares the
 * text's beginning with the list of destructive questions and takes SafeButton on a match,
 * FirstButton otherwise, so a question worded differently from its entry falls back to the first
 * button.
 */
#include "core/ui/message_rules.h"

#include <array>

namespace tabulon {

namespace {
// The questions whose first button throws data away.
constexpr std::array<std::string_view, 3> kDestructive = {
    "Reset database file: ",             // the record and field-layout files emptied
    "Delete current database record ?",  // the record removed from its file
    "Delete the label item ?",           // the label stock removed from the list
};

// substr stops at the end of s, so a text shorter than the prefix compares unequal.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

MbResult SafeButton(MbButtons buttons)
{
    switch (buttons) {
    case MbButtons::YesNo: return MbResult::No;
    case MbButtons::YesNoCancel:
    case MbButtons::OkCancel:
    case MbButtons::RetryCancel: return MbResult::Cancel;
    // A lone OK button leaves no other choice.
    case MbButtons::Ok: break;
    }
    return MbResult::Ok;
}
} // namespace

MbResult FirstButton(MbButtons buttons)
{
    switch (buttons) {
    case MbButtons::YesNo:
    case MbButtons::YesNoCancel: return MbResult::Yes;
    case MbButtons::RetryCancel: return MbResult::Retry;
    case MbButtons::Ok:
    case MbButtons::OkCancel: break;
    }
    return MbResult::Ok;
}

MbResult DefaultButton(std::string_view text, MbButtons buttons)
{
    for (std::string_view q : kDestructive) {
        if (StartsWith(text, q)) return SafeButton(buttons);
    }
    return FirstButton(buttons);
}

std::string DisplayText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Two equal characters are two breaks, so "\n\n" stays a blank line while "\n\r" becomes
        // one "\n".
        if ((c == '\n' || c == '\r') && i + 1 < text.size() && text[i + 1] == (c == '\n' ? '\r' : '\n')) {
            out += '\n';
            ++i;
        } else if (c == '\r') {
            out += '\n';
        } else {
            out += c;
        }
    }
    return out;
}

std::string RangeRefusalText(const TRangeRefusal& refusal)
{
    return "Value is not in the range " + std::to_string(refusal.Min) + " to " + std::to_string(refusal.Max) + ".";
}

} // namespace tabulon
