#pragma once
// The system's own words for why a file operation failed ("No space left on device"), put
// into the program's messages the one way: "DATA.LOF: the file cannot be written (No space
// left on device)." A message that has no reason to give keeps its text as it is.
#include <string>

namespace tabulon {

// The words for an errno value; empty for 0. Callers set errno to 0 before the call whose
// failure they explain, so that a value left by an earlier call is never blamed.
std::string SystemReason(int error);

// text with " (reason)" before its closing full stop, or at its end when it has none; text
// itself when reason is empty.
std::string WithReason(const std::string& text, const std::string& reason);

} // namespace tabulon
