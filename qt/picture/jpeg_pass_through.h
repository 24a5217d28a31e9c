#pragma once
// JPEG pictures in a PDF as their own JPEG data. Qt's PDF engine stores a picture as its
// pixels (lossless, large) or as a JPEG it encodes itself (a second loss); it takes no JPEG
// as it is. So a JPEG picture is drawn the second way, and the device the PDF is written
// through swaps the engine's JPEG for the picture's own file, made exactly as long by
// comment segments: every length and offset in the PDF stays as the engine wrote it.
//
// The engine hands each image's data to the device in one write; a write that is no image
// offered here passes unchanged.
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include <QByteArray>
#include <QIODevice>

class QPaintDevice;

namespace tabulon {

class JpegPassThroughDevice final : public QIODevice {
public:
    // Writes to target, which must stay open while this is used. Open for writing once made.
    explicit JpegPassThroughDevice(QIODevice& target);

    // Asks for original in place of encoded, the engine's JPEG of the same picture; false
    // when original is longer than encoded (or leaves too little room for a comment), and
    // the picture is then better stored as its pixels.
    bool Offer(const QByteArray& encoded, std::span<const uint8_t> original);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    struct Swap {
        QByteArray encoded;
        QByteArray original;  // padded to encoded's length
    };
    QIODevice& target_;
    std::unordered_multimap<qint64, Swap> swaps_;  // by length
};

// The device painting on paintDevice goes through, while a PDF printer has it so.
JpegPassThroughDevice* JpegPassThroughFor(const QPaintDevice* paintDevice);
// Sets it (nullptr: none).
void SetJpegPassThrough(const QPaintDevice* paintDevice, JpegPassThroughDevice* through);

// The JPEG Qt's PDF engine makes of image when it may store it with loss.
QByteArray PdfEngineJpeg(const QImage& image);

} // namespace tabulon
