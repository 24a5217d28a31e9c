#include "core/database/datafile/data_file_reader.h"

#include <fstream>
#include <vector>

namespace tabulon {

int DataFileReader::DFileOpenRead(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return 0;
    const std::streamoff size = in.tellg();
    if (size < 0 || uint64_t(size) > kMaxFileBytes) return 0;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return 0;
    return DFileOpenBytes(bytes);
}

} // namespace tabulon
