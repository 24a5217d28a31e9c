#include "qt/picture/svg_images.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "core/base/regular_file.h"
#include "core/picture/picture_format.h"

namespace tabulon {
namespace {

namespace fs = std::filesystem;

const QString kXlink = QStringLiteral("http://www.w3.org/1999/xlink");

// Larger pictures are no part of clip art worth reading.
constexpr qint64 kMaxImageBytes = qint64(64) << 20;

// The renderer draws both; feImage in case a later renderer does.
bool IsImageElement(QStringView name) { return name == u"image" || name == u"feImage"; }

// The renderer reads the style sheet an xml-stylesheet instruction names, from any path.
bool IsStyleSheetLink(const QXmlStreamReader& xml)
{
    return xml.isProcessingInstruction() && xml.processingInstructionTarget() == QLatin1String("xml-stylesheet");
}

// Whether the drawing names anything outside itself.
bool NamesOtherFiles(const QByteArray& svg, bool& parses)
{
    QXmlStreamReader xml(svg);
    bool names = false;
    while (!xml.atEnd()) {
        xml.readNext();
        names |= (xml.isStartElement() && IsImageElement(xml.name())) || IsStyleSheetLink(xml);
    }
    parses = !xml.hasError();
    return names;
}

bool IsDataUrl(const QString& reference) { return reference.trimmed().startsWith(QLatin1String("data:"), Qt::CaseInsensitive); }

// What a data: URL carries, base64 or percent-encoded; nothing when it is not one.
std::optional<QByteArray> DataUrlPayload(const QString& reference)
{
    const QString url = reference.trimmed();
    const qsizetype comma = url.indexOf(QLatin1Char(','));
    if (comma < 0) return std::nullopt;
    const QString header = url.left(comma);
    const QByteArray data = url.mid(comma + 1).toLatin1();
    if (header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)) {
        const auto decoded = QByteArray::fromBase64Encoding(data, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) return std::nullopt;
        return *decoded;
    }
    return QByteArray::fromPercentEncoding(data);
}

// The renderer hands an image's bytes to whichever of Qt's readers takes them, SVG's too,
// and an SVG read that way opens whatever files it names: only raster pictures pass.
bool IsRasterPicture(const QByteArray& bytes)
{
    switch (RecognisePictureFormat(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())))) {
    case PictureFormat::Bmp:
    case PictureFormat::Gif:
    case PictureFormat::Jpeg:
    case PictureFormat::Png:
    case PictureFormat::Tiff: return true;
    default: return false;
    }
}

std::optional<QString> AsDataUrl(const QByteArray& bytes)
{
    if (!IsRasterPicture(bytes)) return std::nullopt;
    return QStringLiteral("data:application/octet-stream;base64,") + QString::fromLatin1(bytes.toBase64());
}

// The file reference names when, all links followed, it lies in directory or below.
std::optional<fs::path> OwnFile(const QString& reference, const std::string& directory)
{
    if (directory.empty()) return std::nullopt;
    QString name = reference.trimmed();
    const QUrl url(name);
    if (!url.scheme().isEmpty()) {
        if (url.scheme() != QLatin1String("file")) return std::nullopt;
        name = url.toLocalFile();
    }
    if (name.isEmpty()) return std::nullopt;
    fs::path path = name.toStdString();
    if (path.is_relative()) path = fs::path(directory) / path;
    std::error_code error;
    const fs::path real = fs::canonical(path, error);
    if (error) return std::nullopt;
    const fs::path root = fs::canonical(directory, error);
    if (error) return std::nullopt;
    const auto [inRoot, inReal] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    if (inRoot != root.end() || inReal == real.end()) return std::nullopt;
    if (!fs::is_regular_file(real, error)) return std::nullopt;
    return real;
}

// The file's bytes; nothing when it cannot be read or is too large.
std::optional<QByteArray> FileBytes(const fs::path& path)
{
    // The last link was followed when the path was checked; one made since is not.
    const int fd = OpenRegularFile(path.string(), O_RDONLY | O_NOFOLLOW);
    if (fd < 0) return std::nullopt;
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 || bytes.size() + n > kMaxImageBytes) {
            close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, qsizetype(n));
    }
    close(fd);
    return bytes;
}

// The reference as a data: URL of a raster picture, written the one way the renderer reads.
std::optional<QString> ImageUrl(const QString& reference, const std::string& directory)
{
    std::optional<QByteArray> bytes;
    if (IsDataUrl(reference)) {
        bytes = DataUrlPayload(reference);
    } else if (const auto file = OwnFile(reference, directory)) {
        bytes = FileBytes(*file);
    }
    if (!bytes) return std::nullopt;
    return AsDataUrl(*bytes);
}

void WriteImageElement(QXmlStreamWriter& writer, const QXmlStreamReader& xml, const QString& url)
{
    writer.writeStartElement(xml.namespaceUri().toString(), xml.name().toString());
    bool xlinkDeclared = false;
    for (const QXmlStreamNamespaceDeclaration& declaration : xml.namespaceDeclarations()) {
        if (declaration.prefix().isEmpty()) {
            writer.writeDefaultNamespace(declaration.namespaceUri().toString());
        } else {
            writer.writeNamespace(declaration.namespaceUri().toString(), declaration.prefix().toString());
            xlinkDeclared |= declaration.prefix() == QLatin1String("xlink");
        }
    }
    // The renderer looks for the reference under the prefix "xlink".
    if (!xlinkDeclared) writer.writeNamespace(kXlink, QStringLiteral("xlink"));
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
        if (attribute.name() != QLatin1String("href")) writer.writeAttribute(attribute);
    }
    writer.writeAttribute(kXlink, QStringLiteral("href"), url);
}

} // namespace

std::optional<QByteArray> SvgWithOwnImagesOnly(const QByteArray& svg, const std::string& directory)
{
    bool parses = true;
    if (!NamesOtherFiles(svg, parses)) return parses ? std::optional<QByteArray>(svg) : std::nullopt;
    if (!parses) return std::nullopt;

    QByteArray out;
    QXmlStreamWriter writer(&out);
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.hasError()) return std::nullopt;
        if (IsStyleSheetLink(xml)) continue;
        if (xml.isStartElement() && IsImageElement(xml.name())) {
            QString reference;
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                if (attribute.name() == QLatin1String("href") && reference.isEmpty()) reference = attribute.value().toString();
            }
            const auto url = ImageUrl(reference, directory);
            if (!url) {
                xml.skipCurrentElement();
                continue;
            }
            WriteImageElement(writer, xml, *url);
            continue;
        }
        writer.writeCurrentToken(xml);
    }
    if (xml.hasError()) return std::nullopt;
    return out;
}

} // namespace tabulon
