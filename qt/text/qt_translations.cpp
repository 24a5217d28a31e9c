#include "qt/text/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "core/base/translation.h"

namespace tabulon {

namespace {

std::string TranslateWithQt(std::string_view context, std::string_view source)
{
    // Both are literals of the sources, but a view need not end in a NUL.
    const std::string c(context), s(source);
    return QCoreApplication::translate(c.c_str(), s.c_str()).toStdString();
}

std::unique_ptr<QTranslator> Load(const QLocale& locale, const QString& name, const QString& dir)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), dir) || !QCoreApplication::installTranslator(translator.get())) {
        return nullptr;
    }
    return translator;
}

} // namespace

TQtTranslations::TQtTranslations(const QLocale& locale, const QString& catalogueDir)
{
    // English is the sources' own language. LANG=C stays English even when LANGUAGE names
    // another, as the C library's own messages do. Qt's catalogue comes only with the
    // program's, so a dialog never mixes two languages.
    if (locale.language() == QLocale::C || locale.language() == QLocale::English) return;
    program_ = Load(locale, QStringLiteral("tabulon"), catalogueDir);
    if (!program_) return;
    qt_ = Load(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    SetTranslator(&TranslateWithQt);
}

TQtTranslations::~TQtTranslations()
{
    SetTranslator(nullptr);
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
    if (program_) QCoreApplication::removeTranslator(program_.get());
}

} // namespace tabulon
