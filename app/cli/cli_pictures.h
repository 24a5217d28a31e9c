#pragma once
// The clip-art pictures of one command (a render or a print job), drawn through the image
// library the job's program state has (TQtProgramParts): decoded pictures are kept for the
// whole job, and each image error is written to stderr once per picture file; the labels
// print without the picture and the command goes on.
#include <cstdint>
#include <set>
#include <string>

#include "core/picture/image_library_link.h"

namespace tabulon {
struct TProgramState;
}

namespace tabulon::cli {

class CliPictures {
public:
    explicit CliPictures(TProgramState& state);
    ~CliPictures();
    CliPictures(const CliPictures&) = delete;
    CliPictures& operator=(const CliPictures&) = delete;

private:
    void Report(int32_t code, const std::string& path);

    TImageLibraryLink& link_;
    std::set<std::string> reported_;
    PictureJob job_;
};

} // namespace tabulon::cli
