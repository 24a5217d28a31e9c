/*
 * Decodes a picture with the Qt reader named for its format and returns it as a TRasterImage or an
 * error code. The checks run from cheap to costly: an installed reader, a complete file, a
 * readable header, an acceptable size, and only then the decoding itself.
 */
#include "qt/picture/qt_reader_decoding.h"

#include <QImage>
#include <QImageReader>

#include "core/picture/png_chunks.h"
#include "core/picture/raster_completeness.h"
#include "qt/picture/decoder_messages.h"
#include "qt/picture/memory_device.h"
#include "qt/picture/raster_conversion.h"

namespace tabulon {
namespace {

// The names are Qt's own format keys; nullptr marks a format that is not for this decoder and ends
// as kImageFormatNotAllowed.
const char* ReaderName(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Bmp: return "bmp";
    case PictureFormat::Gif: return "gif";
    case PictureFormat::Jpeg: return "jpeg";
    case PictureFormat::Png: return "png";
    case PictureFormat::Tiff: return "tiff";
    default: return nullptr;
    }
}

// The readers draw most files cut short in part and call them read.
bool Complete(std::span<const uint8_t> bytes, PictureFormat format)
{
    switch (format) {
    case PictureFormat::Bmp: return BmpPixelsComplete(bytes);
    case PictureFormat::Gif: return GifFirstImageComplete(bytes);
    case PictureFormat::Jpeg: return JpegComplete(bytes);
    case PictureFormat::Png: return PngChunksComplete(bytes);
    default: return true;
    }
}

} // namespace

DecodeResult DecodeWithQtReader(std::span<const uint8_t> bytes, PictureFormat format)
{
    const char* name = ReaderName(format);
    if (name == nullptr || !QImageReader::supportedImageFormats().contains(name)) {
        return DecodeResult::Failure(kImageFormatNotAllowed);
    }
    if (!Complete(bytes, format)) return DecodeResult::Failure(kImageCorruptedFile);
    RouteDecoderMessages();
    // Declared before the reader, which keeps a pointer to it, so that it is destroyed after it.
    MemoryDevice device(bytes);
    QImageReader reader(&device, name);
    reader.setDecideFormatFromContent(false);
    if (!reader.canRead()) return DecodeResult::Failure(kImageCorruptedFile);
    // The size is known before anything is decoded; Qt refuses more than its allocation
    // limit, which is below ours.
    const QSize size = reader.size();
    // A reader that cannot tell the size beforehand skips these checks, and read() below decides.
    if (size.isValid()) {
        const uint64_t pixels = uint64_t(size.width()) * uint64_t(size.height());
        // allocationLimit() counts megabytes, and 0 means no limit. At 256 the limit is
        // 268,435,456 bytes, so 10000 by 7000 pixels, at 4 bytes each 280,000,000, is refused here
        // as kImageOutOfMemory; left to read(), it would come out as kImageCorruptedFile.
        const uint64_t limitBytes = uint64_t(QImageReader::allocationLimit()) << 20;
        const bool beyondQt = limitBytes != 0 && pixels * 4 > limitBytes;
        if (CheckPictureSize(size.width(), size.height()) != 0 || beyondQt) {
            return DecodeResult::Failure(kImageOutOfMemory);
        }
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) return DecodeResult::Failure(kImageCorruptedFile);
    return DecodeResult::Success(RasterFromQImage(image));
}

} // namespace tabulon
