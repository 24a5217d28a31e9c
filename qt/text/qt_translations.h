#pragma once
// The desktop program's texts in the user's language: the program's catalogue for the
// locale and Qt's own (the standard buttons and dialogs), and the core's Tr routed to
// QCoreApplication::translate. A locale without a catalogue (C, POSIX, English) keeps the
// English texts, byte for byte.
#include <memory>

#include <QLocale>
#include <QString>

class QTranslator;

namespace tabulon {

class TQtTranslations {
public:
    // Loads "tabulon_<language>.qm" from catalogueDir (the compiled-in ":/i18n" unless told)
    // and "qtbase_<language>.qm" from Qt's translations folder when there is one. Needs the
    // application object.
    explicit TQtTranslations(const QLocale& locale, const QString& catalogueDir = QStringLiteral(":/i18n"));
    // Takes both away again: the texts made afterwards are English.
    ~TQtTranslations();
    TQtTranslations(const TQtTranslations&) = delete;
    TQtTranslations& operator=(const TQtTranslations&) = delete;

    // Whether the program's own catalogue was found for the locale.
    bool Loaded() const { return program_ != nullptr; }

private:
    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> qt_;
};

} // namespace tabulon
