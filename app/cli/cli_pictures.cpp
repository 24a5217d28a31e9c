#include "app/cli/cli_pictures.h"

#include <cstdio>
#include <string_view>

#include "core/picture/image_error_message.h"
#include "core/program/program_state.h"

namespace tabulon::cli {

CliPictures::CliPictures(TProgramState& state) : link_(state.Pictures), job_(state.Pictures)
{
    link_.ImageError = [this](int32_t code, const std::string& path) { Report(code, path); };
}

CliPictures::~CliPictures()
{
    link_.ImageError = nullptr;
    // job_ ends after this: the kept pictures are released while the library still exists.
}

void CliPictures::Report(int32_t code, const std::string& path)
{
    if (!reported_.insert(path).second) return;
    const std::string_view text = ImageErrorText(code);
    std::fprintf(stderr, "tabulon: %s: %.*s\n", path.c_str(), int(text.size()), text.data());
}

} // namespace tabulon::cli
