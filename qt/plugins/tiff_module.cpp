// libtiff's message handlers set from a module of its own, loaded when the first picture is
// decoded through Qt's readers (qt/picture/decoder_messages.h): libtiff and the libraries it
// brings are not loaded at every start of the program. Qt's TIFF reader loads the same
// libtiff, so the handlers are its.
#include <cstdarg>

#include <tiffio.h>

#define TABULON_EXPORT extern "C" __attribute__((visibility("default")))

TABULON_EXPORT void tabulon_tiff_route_messages(void (*handler)(const char* module, const char* format, va_list arguments))
{
    TIFFSetWarningHandler(handler);
    TIFFSetErrorHandler(handler);
}
