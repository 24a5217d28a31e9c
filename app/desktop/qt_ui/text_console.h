#pragma once
// The text console: a plain scrolling window of diagnostic lines. It opens on the first line
// written and stays until the user closes it; the next line opens it again.
#include <string_view>

#include <QPlainTextEdit>
#include <QPointer>

namespace tabulon::desktop {

class TTextConsole {
public:
    explicit TTextConsole(QWidget* owner) : owner_(owner) {}
    ~TTextConsole();

    void Line(std::string_view line);
    // The open window, or none.
    QPlainTextEdit* Window() const { return window_; }

private:
    QPointer<QWidget> owner_;
    QPointer<QPlainTextEdit> window_;
};

} // namespace tabulon::desktop
