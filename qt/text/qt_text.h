#pragma once
// Windows-1252 texts of the records as Qt strings and back.
#include <QString>
#include <string>
#include <string_view>

namespace tabulon {

QString QStringFromCp1252(std::string_view text);
std::string Cp1252FromQString(const QString& text, size_t* replaced = nullptr);

} // namespace tabulon
