#pragma once
// "TEXTEDIT": the text of a text object, several lines long, in at most the bytes its block
// stores (a line break takes two).
#include <string>

#include <QDialog>

#include "core/base/rect.h"

class QPlainTextEdit;

namespace tabulon::desktop {

class TTextEditDialog : public QDialog {
public:
    // text holds its line breaks as '\n'.
    TTextEditDialog(const std::string& text, QWidget* parent);
    std::string Text() const;
    QPlainTextEdit* Edit() const { return edit_; }

private:
    // An edit that would not be stored whole is taken back.
    void Changed();

    QPlainTextEdit* edit_;
    QString accepted_;
    int acceptedCursor_ = 0;
    bool restoring_ = false;
};

// Runs the dialog with its top-left corner at the screen point; the text is written only on
// OK.
bool RunTextEditDialog(std::string& text, IntPoint at, QWidget* parent);

} // namespace tabulon::desktop
