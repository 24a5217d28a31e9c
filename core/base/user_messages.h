#pragma once
// The part of the user interface every layer may use: message boxes and the text console.
// The program's lower layers (the document, the record files, the picture decoders) only
// tell and ask through this; the dialogs that edit their records are the UI services'.
// Texts are UTF-8; the program's own texts are ASCII.
#include <string_view>

namespace tabulon {

enum class MbButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MbIcon { None, Information, Question, Warning, Stop };
// The answers keep the platform's numbers, which some callers compare against.
enum class MbResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

class UserMessages {
public:
    virtual ~UserMessages() = default;

    virtual MbResult MessageBox(std::string_view text, std::string_view caption,
                                MbButtons buttons = MbButtons::Ok, MbIcon icon = MbIcon::None) = 0;

    // One line of the text console.
    virtual void ConsoleLine(std::string_view line) = 0;
};

} // namespace tabulon
