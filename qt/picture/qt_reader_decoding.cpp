#include "qt/picture/qt_reader_decoding.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include "core/picture/png_chunks.h"
#include "qt/picture/raster_conversion.h"

namespace tabulon {
namespace {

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

} // namespace

DecodeResult DecodeWithQtReader(std::span<const uint8_t> bytes, PictureFormat format)
{
    const char* name = ReaderName(format);
    if (name == nullptr || !QImageReader::supportedImageFormats().contains(name)) {
        return DecodeResult::Failure(kImageFormatNotAllowed);
    }
    if (format == PictureFormat::Png && !PngChunksComplete(bytes)) {
        return DecodeResult::Failure(kImageCorruptedFile);
    }
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, name);
    reader.setDecideFormatFromContent(false);
    if (!reader.canRead()) return DecodeResult::Failure(kImageCorruptedFile);
    // The size is known before anything is decoded; Qt refuses more than its allocation
    // limit, which is below ours.
    const QSize size = reader.size();
    if (size.isValid()) {
        const uint64_t pixels = uint64_t(size.width()) * uint64_t(size.height());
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
