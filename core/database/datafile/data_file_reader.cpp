/*
 * Loads a whole file into memory, piece by piece, then hands the bytes to the format's
 * DFileOpenBytes, with one progress scale shared by both stages.
 */
#include "core/database/datafile/data_file_reader.h"

#include <algorithm>
#include <vector>

namespace tabulon {

namespace {
// 1000 / 10 = 100, so reading moves the progress from 0 to 100 and parsing from 100 to 1000.
constexpr int64_t kReadSteps = DataFileReader::kOpenSteps / 10;
// Read in pieces, so that a slow disk shows progress too.
constexpr size_t kReadPiece = size_t(4) << 20;
} // namespace

int DataFileReader::DFileOpenRead(const std::string& path, FileSystem& files)
{
    const auto in = files.OpenForReading(path);
    if (!in) return 0;
    const auto size = in->Size();
    if (!size || *size > kMaxFileBytes) return 0;
    std::vector<uint8_t> bytes(static_cast<size_t>(*size));
    WorkPass reading(openProgress_, 0, kReadSteps, kOpenSteps);
    for (size_t done = 0; done < bytes.size();) {
        if (!reading.Advance(int64_t(done), int64_t(bytes.size()))) return 0;
        const size_t piece = std::min(kReadPiece, bytes.size() - done);
        if (in->Read(bytes.data() + done, piece) != piece) return 0;
        done += piece;
    }
    WorkPass parsing(openProgress_, kReadSteps, kOpenSteps, kOpenSteps);
    // Points to a local, so it must be null again before this function returns.
    parseProgress_ = openProgress_ ? &parsing : nullptr;
    const int opened = DFileOpenBytes(bytes);
    parseProgress_ = nullptr;
    if (opened) parsing.Advance(1, 1);
    return opened;
}

} // namespace tabulon
