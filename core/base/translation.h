#pragma once
// The texts users read pass through Tr, so the desktop program can show them in the user's
// language: it installs a translator (Qt's catalogues) at start-up. Without one - the command
// line, whose messages scripts parse, and the tests - Tr gives the English text unchanged.
//
// lupdate finds the texts with -tr-function-alias translate+=Tr,QT_TRANSLATE_NOOP+=TR_NOOP:
// Tr(context, text) where a text is used, TR_NOOP(context, text) in a table whose texts are
// translated where they are shown. A sentence that holds a name or a number is one text with
// %1, %2 ... in it, filled by Fill, so the translator has the whole sentence and may put the
// places where German wants them.
#include <initializer_list>
#include <string>
#include <string_view>

// Marks a table's text for the catalogue; the text itself stays English.
#define TR_NOOP(context, source) source

namespace tabulon {

// The text in the user's language, UTF-8; the source (English) text when there is no
// translator or it has no translation.
using TTranslator = std::string (*)(std::string_view context, std::string_view source);

// Installed once by the desktop program; nullptr takes it away again (English).
void SetTranslator(TTranslator translator);

std::string Tr(std::string_view context, std::string_view source);

// The sentence with %1 ... %9 replaced by the values, in one pass, so a value that holds a
// "%1" itself stays as it is. A place without a value, and "%" before anything else, stay
// as written.
std::string Fill(std::string_view sentence, std::initializer_list<std::string_view> values);

} // namespace tabulon
