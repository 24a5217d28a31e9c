#include "qt/picture/decoder_messages.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include <tiffio.h>

namespace tabulon {

Q_LOGGING_CATEGORY(lcPictureDecoder, "tabulon.picture.decoder", QtCriticalMsg)

namespace {

void TiffMessage(const char* module, const char* format, va_list arguments)
{
    if (!lcPictureDecoder().isInfoEnabled()) return;
    char text[1024];
    std::vsnprintf(text, sizeof text, format, arguments);
    qCInfo(lcPictureDecoder, "libtiff %s: %s", module ? module : "", text);
}

} // namespace

void RouteDecoderMessages()
{
    static std::once_flag once;
    std::call_once(once, [] {
        TIFFSetWarningHandler(TiffMessage);
        TIFFSetErrorHandler(TiffMessage);
    });
}

} // namespace tabulon
