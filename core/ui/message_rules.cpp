#include "core/ui/message_rules.h"

#include <array>

#include "core/base/translation.h"

namespace tabulon {

namespace {
// The questions whose first button throws data away, as the catalogue has them.
constexpr std::array<std::string_view, 3> kDestructive = {
    "Reset database file: %1",             // the record and field-layout files emptied
    "Delete current database record ?  ",  // the record removed from its file
    "Delete the label item ?",             // the label stock removed from the list
};

// substr stops at the end of s, so a text shorter than the prefix compares unequal.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The question's text up to the first place filled in, in English and in the user's
// language, so the safe button stays the default in either.
bool IsQuestion(std::string_view text, std::string_view sentence)
{
    const auto fixedPart = [](std::string_view s) { return s.substr(0, s.find("%1")); };
    return StartsWith(text, fixedPart(sentence)) || StartsWith(text, fixedPart(Tr("Messages", sentence)));
}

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
        if (IsQuestion(text, q)) return SafeButton(buttons);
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
    return Fill(Tr("Messages", "Value is not in the range %1 to %2."), {std::to_string(refusal.Min), std::to_string(refusal.Max)});
}

} // namespace tabulon
