#pragma once
// PostScript turned into PDF by Ghostscript, run as a program of its own: with -dSAFER, its
// arguments handed over without a shell, within a time limit, with an environment of its
// own whose temporary directory is a private one (scratch_directory.h), the only place it
// may write, removed as soon as the PDF is read.
#include <cstdint>
#include <span>

#include <QByteArray>

namespace tabulon {

struct GhostscriptOptions {
    // A PostScript program may run forever; it gets this long. Clip art takes well under a
    // second.
    int timeoutMs = 5000;
};

struct PdfConversion {
    int32_t error = 0;  // an ImageError code
    QByteArray pdf;
};

// The EPS bounding box becomes the page. Without Ghostscript installed the format is not
// available (kImageFormatNotAllowed); PostScript that fails or runs out of time is a
// corrupted file.
PdfConversion PostScriptToPdf(std::span<const uint8_t> postscript, const GhostscriptOptions& options);

} // namespace tabulon
