/*
 * Libtiff's messages end in TiffMessage, which formats each into one info line of the category,
 * once RouteDecoderMessages has installed it through the module.
 */
#include "qt/picture/decoder_messages.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "qt/modules/loadable_module.h"

namespace tabulon {

Q_LOGGING_CATEGORY(lcPictureDecoder, "tabulon.picture.decoder", QtCriticalMsg)

namespace {

void TiffMessage(const char* module, const char* format, va_list arguments)
{
    if (!lcPictureDecoder().isInfoEnabled()) return;
    // A longer message is cut to 1023 characters and the terminator.
    char text[1024];
    std::vsnprintf(text, sizeof text, format, arguments);
    qCInfo(lcPictureDecoder, "libtiff %s: %s", module ? module : "", text);
}

} // namespace

void RouteDecoderMessages()
{
    static std::once_flag once;
    std::call_once(once, [] {
        using Route = void (*)(void (*)(const char*, const char*, va_list));
        // Without the module the once flag is spent all the same, so no later call tries again.
        if (const auto route = reinterpret_cast<Route>(ModuleSymbol("tabulon-tiff.so", "tabulon_tiff_route_messages"))) {
            route(TiffMessage);
        }
    });
}

} // namespace tabulon
