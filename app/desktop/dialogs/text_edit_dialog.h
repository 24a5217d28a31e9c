#pragma once
// "TEXTEDIT": the text of a text object, several lines long, in at most the bytes its block
// stores (a line break takes two).
#include <string>

#include <QDialog>

#include "core/base/rect.h"

class QCheckBox;
class QPlainTextEdit;

namespace tabulon::desktop {

class TTextEditDialog : public QDialog {
public:
    // text holds its line breaks as '\n'. With options, the dialog shows "Shrink to fit"
    // (kShrinkToFitFlag) as they hold it.
    TTextEditDialog(const std::string& text, QWidget* parent, const uint8_t* options = nullptr);
    std::string Text() const;
    // The options with the check box's bit as it stands.
    uint8_t Options(uint8_t options) const;
    QPlainTextEdit* Edit() const { return edit_; }

private:
    // An edit that would not be stored whole is taken back.
    void Changed();

    QPlainTextEdit* edit_;
    QCheckBox* shrink_ = nullptr;
    QString accepted_;
    int acceptedCursor_ = 0;
    bool restoring_ = false;
};

// Runs the dialog with its top-left corner at the screen point; the text is written only on
// OK. With options, they are shown and written too.
bool RunTextEditDialog(std::string& text, IntPoint at, QWidget* parent, uint8_t* options = nullptr);

} // namespace tabulon::desktop
