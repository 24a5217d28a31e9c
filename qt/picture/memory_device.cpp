/*
 * Serves reads by copying from a span it does not own, starting at the position QIODevice keeps,
 * which seek holds within the data.
 */
#include "qt/picture/memory_device.h"

#include <algorithm>
#include <cstring>

namespace tabulon {

MemoryDevice::MemoryDevice(std::span<const uint8_t> bytes) : bytes_(bytes)
{
    // Unbuffered, so that pos() is where readData reads from.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool MemoryDevice::seek(qint64 pos)
{
    if (pos < 0 || pos > size()) return false;
    return QIODevice::seek(pos);
}

qint64 MemoryDevice::readData(char* data, qint64 maxSize)
{
    const qint64 at = pos();
    // With 10 bytes and the position at 8, a request for 5 gives 2.
    const qint64 n = std::max<qint64>(0, std::min(maxSize, size() - at));
    if (n > 0) std::memcpy(data, bytes_.data() + at, size_t(n));
    return n;
}

qint64 MemoryDevice::writeData(const char*, qint64) { return -1; }

} // namespace tabulon
