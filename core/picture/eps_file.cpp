/*
 * Finds the PostScript in a file's bytes and judges whether it was cut short. The section returned
 * is a view into the caller's bytes, which must outlive it.
 */
#include "core/picture/eps_file.h"

#include <string_view>

#include "core/base/byte_reader.h"

namespace tabulon {

bool LooksLikeDosEps(std::span<const uint8_t> bytes)
{
    return bytes.size() >= 4 && bytes[0] == 0xC5 && bytes[1] == 0xD0 && bytes[2] == 0xD3 &&
           bytes[3] == 0xC6;
}

std::optional<std::span<const uint8_t>> EpsPostScript(std::span<const uint8_t> bytes)
{
    if (!LooksLikeDosEps(bytes)) return bytes;
    if (bytes.size() < kDosEpsHeaderSize) return std::nullopt;
    // Held in 64 bits so the sum below cannot wrap: offset 30 with length 0xFFFFFFFF would come to
    // 29 in 32 bits and pass the size check.
    const uint64_t offset = PeekU32(bytes.data() + 4);
    const uint64_t length = PeekU32(bytes.data() + 8);
    if (length == 0 || offset < kDosEpsHeaderSize || offset + length > bytes.size()) return std::nullopt;
    return bytes.subspan(size_t(offset), size_t(length));
}

bool EpsPostScriptComplete(std::span<const uint8_t> postscript)
{
    const std::string_view text(reinterpret_cast<const char*>(postscript.data()), postscript.size());
    const size_t firstEnd = text.find_first_of("\r\n");
    if (firstEnd == std::string_view::npos) return false;  // all of it the opening comment
    if (text.substr(0, firstEnd).find("EPSF") == std::string_view::npos) return true;
    // Trailing blanks, line ends, form feeds and Ctrl-D (0x04) are dropped, so the mark must be
    // the last thing left.
    const size_t last = text.find_last_not_of(" \t\r\n\f\x04");
    if (last == std::string_view::npos) return false;
    const std::string_view body = text.substr(0, last + 1);
    constexpr std::string_view kEnd = "%%EOF";
    if (!body.ends_with(kEnd)) return false;
    // The mark must also start its line: "x%%EOF" gives lineStart 1 with 'x' before it and counts
    // as incomplete.
    const size_t lineStart = body.size() - kEnd.size();
    return lineStart == 0 || body[lineStart - 1] == '\n' || body[lineStart - 1] == '\r';
}

} // namespace tabulon
