#pragma once
// The program's hold on the image library. The application (or the command line) installs
// one; the first raster picture of a drawing pass loads it, UnloadImageLibrary at the end of
// the pass lets it go again. Loaded means a cache in front of the installed library, so a
// picture drawn twice in one pass is decoded once; a print job keeps that cache from its
// first label to its last (PictureJob), and nothing is kept from one job to the next.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/picture/image_library.h"
#include "core/picture/picture_cache.h"

namespace tabulon {

struct TImageLibraryLink {
    // Without one, clip-art pictures draw nothing and report nothing.
    ImageLibrary* Installed = nullptr;
    // umImageError: the frame shows the code's text (ShowImageError). The picture's path
    // comes along, so the command line can report each file once.
    std::function<void(int32_t code, const std::string& path)> ImageError;

    // --- the loaded state
    std::unique_ptr<CachingImageLibrary> Loaded;
    int32_t OpenJobs = 0;
};

// The loaded library, loading it first when needed; nullptr when none is installed.
ImageLibrary* LoadImageLibrary(TImageLibraryLink& link);

// The end of a drawing pass: the library goes, unless a job keeps it.
void UnloadImageLibrary(TImageLibraryLink& link);

// A print job (or any run of passes that is one job, such as one command of the command
// line): the pictures decoded in it are kept until it ends.
class PictureJob {
public:
    explicit PictureJob(TImageLibraryLink& link) : link_(link) { ++link_.OpenJobs; }
    ~PictureJob();
    PictureJob(const PictureJob&) = delete;
    PictureJob& operator=(const PictureJob&) = delete;

private:
    TImageLibraryLink& link_;
};

} // namespace tabulon
