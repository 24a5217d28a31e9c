#pragma once
// Whether the PDF file Qt's print engine wrote reached the disk whole. The engine writes
// through a buffered file of its own and ignores the result of the writes and of its last
// flush, so a full disk leaves a file without its end and the job looks printed. The file
// is whole when it ends with its trailer and the cross-reference table it points at is
// there; a buffered file that failed keeps the rest and never skips a piece, so what
// reached the disk is always the start of the file.
#include <string>

#include <QString>

namespace tabulon {

bool PdfFileIsComplete(const QString& path);

// Why the disk takes no more of the file at path, in the system's words ("No space left
// on device"), found by appending to it, which is only done to a file about to be removed;
// empty when the disk took the probe.
std::string WhyFileCannotGrow(const QString& path);

} // namespace tabulon
