/*
 * Turns the bytes of a picture file into a raster or a vector picture. DecodePicture chooses the
 * path by the format recognised in the bytes themselves. Raster formats go through a decoder and
 * then FromRaster, SVG goes to SvgPicture, WPG is first converted to SVG, and EPS becomes a PDF
 * page by way of Ghostscript. A result holds either error 0 and a picture, or an error code and
 * null.
 */
#include "qt/picture/picture_decoding.h"

#include "core/picture/eps_file.h"
#include "core/picture/gem_img_decoder.h"
#include "core/picture/jpeg_frame.h"
#include "core/picture/pcx_decoder.h"
#include "core/picture/picture_format.h"
#include "core/picture/tga_decoder.h"
#include "core/picture/wpg_records.h"
#include "qt/picture/pdf_page_picture.h"
#include "qt/picture/qt_reader_decoding.h"
#include "qt/picture/svg_picture.h"
#include "qt/picture/wpg_svg.h"

namespace tabulon {
namespace {

PictureDecodeResult Failure(int32_t code) { return {code, nullptr}; }

// The jpeg bytes stay empty unless FromJpeg found the file fit to be embedded.
PictureDecodeResult FromRaster(DecodeResult decoded, std::vector<uint8_t> jpeg = {})
{
    if (!decoded.Ok()) return Failure(decoded.error);
    return {0, std::make_shared<const RasterPicture>(std::move(decoded.image), std::move(jpeg))};
}

// A JPEG a PDF can hold as it is: 8-bit colour (three components, as the PDF's device RGB
// image takes them) of the size decoded.
PictureDecodeResult FromJpeg(std::span<const uint8_t> bytes)
{
    DecodeResult decoded = DecodeWithQtReader(bytes, PictureFormat::Jpeg);
    const auto frame = JpegFrameOf(bytes);
    // A grey JPEG (one component) or a 12-bit one fails this test and keeps just its pixels, as
    // does a 600 x 400 frame that was decoded as 400 x 600. The test has to come before decoded is
    // moved from below.
    const bool asItIs = decoded.Ok() && frame && frame->precision == 8 && frame->components == 3 &&
                        frame->width == decoded.image.width && frame->height == decoded.image.height;
    return FromRaster(std::move(decoded), asItIs ? std::vector<uint8_t>(bytes.begin(), bytes.end()) : std::vector<uint8_t>{});
}

PictureDecodeResult FromSvg(const QByteArray& svg, const std::string& directory)
{
    auto picture = SvgPicture::FromSvg(svg, directory);
    if (!picture) return Failure(kImageCorruptedFile);
    return {0, std::move(picture)};
}

PictureDecodeResult FromEps(std::span<const uint8_t> bytes, const GhostscriptOptions& options)
{
    const auto postscript = EpsPostScript(bytes);
    // Tested before the conversion, so an incomplete file never starts a Ghostscript process.
    if (!postscript || !EpsPostScriptComplete(*postscript)) return Failure(kImageCorruptedFile);
    const PdfConversion converted = PostScriptToPdf(*postscript, options);
    if (converted.error != 0) return Failure(converted.error);
    auto picture = PdfPagePicture::FromPdf(converted.pdf);
    // Null also when the poppler module could not be loaded, so this code does not prove the PDF
    // bad.
    if (!picture) return Failure(kImageNoBitmapFound);
    return {0, std::move(picture)};
}

} // namespace

PictureDecodeResult DecodePicture(std::span<const uint8_t> bytes, const PictureDecodeOptions& options,
                                  const std::string& directory)
{
    const PictureFormat format = RecognisePictureFormat(bytes);
    switch (format) {
    case PictureFormat::Jpeg: return FromJpeg(bytes);
    case PictureFormat::Bmp:
    case PictureFormat::Gif:
    case PictureFormat::Png:
    case PictureFormat::Tiff: return FromRaster(DecodeWithQtReader(bytes, format));
    case PictureFormat::Pcx: return FromRaster(DecodePcx(bytes));
    case PictureFormat::GemImg: return FromRaster(DecodeGemImg(bytes));
    case PictureFormat::Tga: return FromRaster(DecodeTga(bytes));
    case PictureFormat::Svg:
        // The array borrows the bytes without copying them, so it is valid only as long as the
        // caller's buffer.
        return FromSvg(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                               qsizetype(bytes.size())),
                       directory);
    case PictureFormat::Wpg: {
        if (!WpgRecordsComplete(bytes)) return Failure(kImageCorruptedFile);
        const SvgConversion converted = WpgToSvg(bytes);
        if (converted.error != 0) return Failure(converted.error);
        return FromSvg(converted.svg, {});  // its bitmaps are data: URLs
    }
    case PictureFormat::Eps: return FromEps(bytes, options.ghostscript);
    case PictureFormat::Unknown: break;
    }
    // An unrecognised format gets the same code as a damaged file.
    return Failure(kImageCorruptedFile);
}

} // namespace tabulon
