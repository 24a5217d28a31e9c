/*
 * Swaps JPEG data inside a stream of writes on its way to another device. Offer files a pair under
 * the encoded length; writeData looks a write up by length, then by content, and sends the padded
 * original on a match. An offer therefore has to come before the write it is meant for. The
 * registry lets code that knows just the paint device find the device to offer to.
 */
#include "qt/picture/jpeg_pass_through.h"

#include <cstring>
#include <map>
#include <mutex>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include "core/picture/jpeg_frame.h"

namespace tabulon {
namespace {

std::mutex registryMutex;
std::map<const QPaintDevice*, JpegPassThroughDevice*>& Registry()
{
    static std::map<const QPaintDevice*, JpegPassThroughDevice*> registry;
    return registry;
}

} // namespace

JpegPassThroughDevice::JpegPassThroughDevice(QIODevice& target) : target_(target)
{
    // Unbuffered, so that each of the engine's writes arrives here as one.
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool JpegPassThroughDevice::Offer(const QByteArray& encoded, std::span<const uint8_t> original)
{
    if (encoded.isEmpty()) return false;
    const auto [from, to] = swaps_.equal_range(encoded.size());
    // A picture drawn twice finds its earlier pair, and no second one is stored.
    for (auto it = from; it != to; ++it) {
        if (it->second.encoded == encoded) return true;
    }
    const auto padded = PaddedJpeg(original, size_t(encoded.size()));
    if (!padded) return false;
    swaps_.emplace(encoded.size(),
                   Swap{encoded, QByteArray(reinterpret_cast<const char*>(padded->data()), qsizetype(padded->size()))});
    return true;
}

qint64 JpegPassThroughDevice::readData(char*, qint64) { return -1; }

qint64 JpegPassThroughDevice::writeData(const char* data, qint64 size)
{
    const char* out = data;
    const auto [from, to] = swaps_.equal_range(size);
    // Different pictures may share a length, so the bytes decide.
    for (auto it = from; it != to; ++it) {
        if (std::memcmp(it->second.encoded.constData(), data, size_t(size)) == 0) {
            out = it->second.original.constData();
            break;
        }
    }
    // A short write counts as failed: the rest, sent again with another length, would no longer
    // find its swap.
    return target_.write(out, size) == size ? size : -1;
}

JpegPassThroughDevice* JpegPassThroughFor(const QPaintDevice* paintDevice)
{
    // The lock covers the map alone. The pointer is not owned, so the entry must be cleared before
    // the device goes.
    std::lock_guard lock(registryMutex);
    const auto found = Registry().find(paintDevice);
    return found == Registry().end() ? nullptr : found->second;
}

void SetJpegPassThrough(const QPaintDevice* paintDevice, JpegPassThroughDevice* through)
{
    std::lock_guard lock(registryMutex);
    if (through) Registry()[paintDevice] = through;
    else Registry().erase(paintDevice);
}

QByteArray PdfEngineJpeg(const QImage& image)
{
    // As the engine does it: the image as it is, quality 94.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // Offer's pair matches only if these bytes equal the engine's exactly; another quality would
    // leave the engine's own JPEG in the PDF.
    writer.setQuality(94);
    if (!writer.write(image)) return {};
    return bytes;
}

} // namespace tabulon
