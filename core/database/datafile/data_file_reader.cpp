/*
 * Loads a file whole and passes it to DFileOpenBytes; a missing, oversized or short-read file
 * gives 0.
 */
#include "core/database/datafile/data_file_reader.h"

#include <vector>

namespace tabulon {

int DataFileReader::DFileOpenRead(const std::string& path, FileSystem& files)
{
    const auto in = files.OpenForReading(path);
    if (!in) return 0;
    const auto size = in->Size();
    if (!size || *size > kMaxFileBytes) return 0;
    std::vector<uint8_t> bytes(static_cast<size_t>(*size));
    if (in->Read(bytes.data(), bytes.size()) != bytes.size()) return 0;
    // The buffer dies on return, so implementations must not keep the span.
    return DFileOpenBytes(bytes);
}

} // namespace tabulon
