#pragma once
// What the decoding libraries have to say about a damaged picture. The picture is reported
// once, in the program's words, by whoever drew it; the libraries' own lines go to the Qt
// logging category "tabulon.picture.decoder" (off unless QT_LOGGING_RULES turns it on)
// instead of straight to stderr, where libtiff would print them.
#include <QLoggingCategory>

namespace tabulon {

Q_DECLARE_LOGGING_CATEGORY(lcPictureDecoder)

// Points libtiff's warning and error handlers at the category; once per process, before the
// first TIFF is read.
void RouteDecoderMessages();

} // namespace tabulon
