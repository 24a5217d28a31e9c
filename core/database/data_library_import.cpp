#include "core/database/data_library_import.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace tabulon {

namespace {

std::string UpperExtension(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string extension = path.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return extension;
}

} // namespace

bool UsesDataLibrary(const std::string& path)
{
    static constexpr std::array<std::string_view, 4> kExtensions = {".XLS", ".XLSX", ".DBF", ".WKS"};
    const std::string extension = UpperExtension(path);
    return std::find(kExtensions.begin(), kExtensions.end(), extension) != kExtensions.end();
}

// The readers are not part of this build yet: a file for them fails as a reader that cannot
// be loaded does, with the "File Error" of the scan.
bool ScanWithDataLibrary(TProgramState&, const std::string&, TDbLayout& layout)
{
    layout = TDbLayout();
    return false;
}

bool ImportWithDataLibrary(TProgramState&, const std::string&, const std::string&, TDbLayout&)
{
    return false;
}

} // namespace tabulon
