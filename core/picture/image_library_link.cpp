/*
 * Creates the picture cache on first demand and drops it when no job holds it.
 */
#include "core/picture/image_library_link.h"

namespace tabulon {

ImageLibrary* LoadImageLibrary(TImageLibraryLink& link)
{
    if (link.Installed == nullptr) return nullptr;
    if (!link.Loaded) link.Loaded = std::make_unique<CachingImageLibrary>(*link.Installed);
    return link.Loaded.get();
}

void UnloadImageLibrary(TImageLibraryLink& link)
{
    if (link.OpenJobs == 0) link.Loaded.reset();
}

PictureJob::~PictureJob()
{
    // Jobs can overlap: ending one of two leaves OpenJobs at 1 and the cache in place.
    if (--link_.OpenJobs == 0) link_.Loaded.reset();
}

} // namespace tabulon
