// The text line reader on arbitrary bytes (the first byte is the delimiter): every line and
// field stays within its limits, no stored text holds a zero byte, and lines that the export
// writes back read again as the same fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/base/cp1252.h"
#include "core/database/text_export.h"
#include "core/database/text_line_reader.h"
#include "core/ui/scripted_ui.h"

namespace {

using namespace tabulon;

class SilentUi : public ScriptedUi {
public:
    void ConsoleLine(std::string_view) override {}
};

std::vector<std::vector<std::string>> ReadAll(std::span<const uint8_t> bytes, uint8_t delimiter)
{
    SilentUi ui;
    TTextLineReader reader(ui, bytes, delimiter);
    std::vector<std::vector<std::string>> lines;
    size_t guard = 0;
    for (;;) {
        if (!reader.ReadLine() && reader.AtEnd()) break;
        // Every call that is not the last takes at least one byte.
        if (++guard > bytes.size() + 1) std::abort();
        size_t held = 1;
        std::vector<std::string> fields;
        for (size_t n = 0; n <= reader.FieldCount() + 2; ++n) {
            std::string text;
            const bool ok = reader.GetField(n, text);
            if (n > reader.FieldCount() + 1 && ok) std::abort();
            if (text.size() > TTextLineReader::kMaxFieldLength) std::abort();
            if (text.find('\0') != std::string::npos) std::abort();
            if (n >= 1 && n <= reader.FieldCount()) {
                held += text.size() + 1;
                fields.push_back(text);
            }
        }
        if (held > TTextLineReader::kMaxLineLength) std::abort();
        lines.push_back(fields);
    }
    if (!reader.AtEnd() || reader.ReadLine()) std::abort();
    return lines;
}

bool IsAscii(const std::string& s)
{
    for (unsigned char c : s) {
        if (c >= 0x80) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;

    // The piecewise UTF-8 check agrees with the check of the whole text, wherever it is cut.
    const std::string_view whole(reinterpret_cast<const char*>(data), size);
    const size_t cut = data[0] % (size + 1);
    Utf8Checker checker;
    checker.Add({data, cut});
    checker.Add({data + cut, size - cut});
    if (checker.Valid() != IsValidUtf8(whole)) std::abort();

    const uint8_t delimiter = data[0];
    const auto lines = ReadAll({data + 1, size - 1}, delimiter);

    // The export of those fields, read with Tab, gives them back; only for ASCII, where the
    // encoding cannot change, and for lines that fit the limit once quoted.
    std::string exported;
    std::vector<std::vector<std::string>> kept;
    for (const auto& fields : lines) {
        std::string line;
        bool usable = true;
        for (size_t i = 0; i < fields.size(); ++i) {
            if (i) line += '\t';
            line += ExportFieldText(fields[i]);
            usable = usable && IsAscii(fields[i]);
        }
        if (!usable || line.size() + 2 > TTextLineReader::kMaxLineLength) continue;
        exported += line + "\r\n";
        kept.push_back(fields);
    }
    const std::string& e = exported;
    if (ReadAll({reinterpret_cast<const uint8_t*>(e.data()), e.size()}, '\t') != kept) std::abort();
    return 0;
}
