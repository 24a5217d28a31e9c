/*
 * Converts between Windows-1252 bytes and QString by way of UTF-8: the core functions handle the
 * code page, Qt reads and writes the UTF-8.
 */
#include "qt/text/qt_text.h"

#include "core/base/cp1252.h"

namespace tabulon {

QString QStringFromCp1252(std::string_view text)
{
    const std::string utf8 = Cp1252ToUtf8(text);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string Cp1252FromQString(const QString& text, size_t* replaced)
{
    const QByteArray utf8 = text.toUtf8();
    return Utf8ToCp1252(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), replaced);
}

} // namespace tabulon
