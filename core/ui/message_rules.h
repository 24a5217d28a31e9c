#pragma once
// How a message box of the program is shown beyond its text, caption, buttons and icon: which
// button Enter presses, and how its line breaks read.
#include <string>
#include <string_view>

#include "core/base/user_messages.h"
#include "core/model/text_object_forms.h"

namespace tabulon {

// The first of a message box's buttons: OK or Yes, or Retry.
MbResult FirstButton(MbButtons buttons);

// The button a message box starts on: the safe one for a question that destroys data
// (resetting a database file, deleting a record or a label stock), otherwise the first.
MbResult DefaultButton(std::string_view text, MbButtons buttons);

// The text with each of the program's "\n\r" (and "\r\n") breaks as one "\n".
std::string DisplayText(std::string_view text);

// The range check's refusal of a number typed into a dialog.
std::string RangeRefusalText(const TRangeRefusal& refusal);
inline constexpr std::string_view kRangeRefusalCaption = "Tabulon";

} // namespace tabulon
