#pragma once
// The hourglass around a long command: Qt's wait cursor for as long as the object lives.
#include <QCursor>
#include <QGuiApplication>

namespace tabulon::desktop {

class TWaitCursor {
public:
    TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

} // namespace tabulon::desktop
