#pragma once
// A picture file's bytes decoded into what the Qt image library draws, by the format its
// content shows: Qt's readers, the core's own decoders, SVG, WordPerfect Graphics through
// libwpg, EPS through Ghostscript.
#include <span>
#include <string>

#include "qt/picture/ghostscript_pdf.h"
#include "qt/picture/qt_picture.h"

namespace tabulon {

struct PictureDecodeOptions {
    GhostscriptOptions ghostscript;
};

// Data that is no picture format known here, or that does not parse as the format it shows,
// is kImageCorruptedFile. directory is the picture file's own, where an SVG drawing may take
// the images it shows from (empty: nowhere).
PictureDecodeResult DecodePicture(std::span<const uint8_t> bytes, const PictureDecodeOptions& options,
                                  const std::string& directory = {});

} // namespace tabulon
