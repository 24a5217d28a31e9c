#include "qt/modules/loadable_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include <QtGlobal>

namespace tabulon {

namespace {

namespace fs = std::filesystem;

// Beside the code that loads it (the program's Qt module, in a build or under lib/tabulon),
// under lib/tabulon beside an executable's bin, or where the build puts it for the tests.
std::vector<fs::path> Candidates(const char* file)
{
    std::vector<fs::path> paths;
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&ModuleSymbol), &info) && info.dli_fname) {
        std::error_code ec;
        const fs::path dir = fs::weakly_canonical(fs::path(info.dli_fname), ec).parent_path();
        paths.push_back(dir / file);
        paths.push_back(dir.parent_path() / "lib" / "tabulon" / file);
    }
#ifdef TABULON_BUILD_MODULE_DIR
    paths.push_back(fs::path(TABULON_BUILD_MODULE_DIR) / file);
#endif
    return paths;
}

void* Load(const char* file)
{
    std::string reason = "not found";
    for (const fs::path& path : Candidates(file)) {
        std::error_code ec;
        if (!fs::is_regular_file(path, ec)) continue;
        if (void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return module;
        reason = dlerror();
    }
    qWarning("tabulon: %s: %s", file, reason.c_str());
    return nullptr;
}

} // namespace

void* ModuleSymbol(const char* file, const char* symbol)
{
    static std::mutex mutex;
    static std::map<std::string, void*> modules;
    std::lock_guard lock(mutex);
    const auto [it, added] = modules.try_emplace(file, nullptr);
    if (added) it->second = Load(file);
    if (!it->second) return nullptr;
    void* found = dlsym(it->second, symbol);
    if (!found) qWarning("tabulon: %s: no %s", file, symbol);
    return found;
}

} // namespace tabulon
