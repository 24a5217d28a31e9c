#pragma once
// Encapsulated PostScript files: plain PostScript text, or the DOS binary form, whose 30-byte
// header (mark C5 D0 D3 C6, then offset and length of the PostScript, of a Windows metafile
// preview and of a TIFF preview, and a checksum) leads to the PostScript section.
#include <cstdint>
#include <optional>
#include <span>

namespace tabulon {

constexpr size_t kDosEpsHeaderSize = 30;

bool LooksLikeDosEps(std::span<const uint8_t> bytes);

// The PostScript to run: the whole file for plain PostScript, the section a DOS header names
// otherwise. Nothing when a DOS header's section does not lie within the file or is empty.
std::optional<std::span<const uint8_t>> EpsPostScript(std::span<const uint8_t> bytes);

// False for PostScript that claims to be EPS (its first line names "EPSF") and does not end
// with the "%%EOF" line such files end with: a file cut short, which Ghostscript would draw
// as far as it goes. Blanks and a Ctrl-D may follow the line. Other PostScript is taken as
// it is, unless its first line, a comment, never ends.
bool EpsPostScriptComplete(std::span<const uint8_t> postscript);

} // namespace tabulon
