#pragma once
// Bytes in memory as a read-only, seekable device for Qt's image readers. Unlike QBuffer it
// answers a seek beyond the end with false alone: a reader looking for a directory past the
// end of a file cut short is a damaged picture, reported once in the program's words, not a
// warning of Qt's on stderr.
#include <cstdint>
#include <span>

#include <QIODevice>

namespace tabulon {

class MemoryDevice final : public QIODevice {
public:
    // The bytes must outlive the device. It is open for reading once made.
    explicit MemoryDevice(std::span<const uint8_t> bytes);

    bool isSequential() const override { return false; }
    qint64 size() const override { return qint64(bytes_.size()); }
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    std::span<const uint8_t> bytes_;
};

} // namespace tabulon
