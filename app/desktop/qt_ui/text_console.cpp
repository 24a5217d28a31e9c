/*
 * Appends lines to a read-only window made on demand; a guarded pointer turns null once closing
 * deletes it, so the next line builds a new one.
 */
#include "app/desktop/qt_ui/text_console.h"

#include <QFontDatabase>
#include <QScrollBar>

#include "qt/text/ui_text.h"

namespace tabulon::desktop {

TTextConsole::~TTextConsole()
{
    // A window with a parent is left for Qt to delete; only one made without an owner is deleted
    // here.
    if (window_ && !window_->parent()) delete window_;
}

void TTextConsole::Line(std::string_view line)
{
    if (!window_) {
        window_ = new QPlainTextEdit(owner_);
        window_->setWindowFlag(Qt::Window);
        window_->setAttribute(Qt::WA_DeleteOnClose);
        window_->setObjectName(QStringLiteral("TextConsole"));
        window_->setWindowTitle(UiText("TextConsole", "Text Console"));
        window_->setReadOnly(true);
        window_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        window_->resize(560, 260);
        window_->show();
    }
    window_->appendPlainText(QString::fromUtf8(line.data(), qsizetype(line.size())));
    window_->verticalScrollBar()->setValue(window_->verticalScrollBar()->maximum());
}

} // namespace tabulon::desktop
