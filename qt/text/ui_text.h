#pragma once
// The desktop program's own texts (captions, labels, buttons) in the user's language. lupdate reads
// UiText as QCoreApplication::translate (scripts/check_translations.py); a table's texts are
// marked with QT_TRANSLATE_NOOP and given to UiText where they are shown.
#include <QCoreApplication>
#include <QString>

namespace tabulon {

inline QString UiText(const char* context, const char* source) { return QCoreApplication::translate(context, source); }

} // namespace tabulon
