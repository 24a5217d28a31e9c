#include "app/qt_module.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace tabulon {

namespace {

namespace fs = std::filesystem;

constexpr const char* kModuleFile = "tabulon-qt.so";

#define TABULON_STRINGIFY(x) #x
#define TABULON_NAME_OF(x) TABULON_STRINGIFY(x)

// Beside the executable in a build; under lib/tabulon once installed.
std::string ModulePath()
{
    std::error_code ec;
    const fs::path dir = fs::read_symlink("/proc/self/exe", ec).parent_path();
    for (const fs::path& candidate : {dir / kModuleFile, dir.parent_path() / "lib" / "tabulon" / kModuleFile}) {
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return (dir / kModuleFile).string();
}

} // namespace

int RunInQtModule(int argc, char** argv)
{
    const std::string path = ModulePath();
    void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "tabulon: %s\n", dlerror());
        return 1;
    }
    using Main = int (*)(int, char**);
    const auto main = reinterpret_cast<Main>(dlsym(module, TABULON_NAME_OF(TABULON_QT_MAIN)));
    if (!main) {
        std::fprintf(stderr, "tabulon: %s: %s\n", path.c_str(), dlerror());
        return 1;
    }
    // The module stays loaded to the end: Qt's own clean-up runs as the process exits.
    return main(argc, argv);
}

} // namespace tabulon
