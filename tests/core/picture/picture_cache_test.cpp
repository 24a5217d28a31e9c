/*
 * Checks that CachingImageLibrary, laid over another image library, gives the same handle for an
 * unchanged file and asks the inner library only once. The fixture writes small real files to a
 * temporary folder and registers their paths with a fake inner library, whose Opens and OpenCount
 * then show what got past the cache. Opens counts attempts, failed ones included, while OpenCount
 * tells how many pictures are still held.
 */
#include "core/picture/picture_cache.h"

#include <gtest/gtest.h>

#include "support/fake_image_library.h"
#include "support/temp_dir.h"

namespace tabulon {
namespace {

using fixtures::FakeImageLibrary;
using fixtures::TempDir;
using fixtures::WriteBytes;

class PictureCacheTest : public ::testing::Test {
protected:
    TempDir dir;
    FakeImageLibrary inner;

    std::string Picture(const std::string& name, TBitmapHeader size, std::vector<uint8_t> bytes = {1, 2, 3})
    {
        const std::string path = dir.File(name);
        WriteBytes(path, bytes);
        inner.pictures[path] = {0, size};
        return path;
    }
};

TEST_F(PictureCacheTest, APictureOpenedAgainIsTheSameHandleDecodedOnce)
{
    const std::string a = Picture("a.pcx", {10, 20});
    const std::string b = Picture("b.pcx", {30, 40});
    {
        // The inner braces end the cache's life before the last check, which needs its destructor
        // to have run.
        CachingImageLibrary cache(inner);
        const int32_t first = cache.DecompressBitmap(a);
        cache.DeleteBitmap(first);
        EXPECT_EQ(cache.DecompressBitmap(a), first);
        const int32_t other = cache.DecompressBitmap(b);
        EXPECT_NE(other, first);
        EXPECT_EQ(cache.GetBitmapHeader(other).Width, 30);
        EXPECT_EQ(inner.Opens(), 2u);
        EXPECT_EQ(inner.OpenCount(), 2u) << "kept although deleted";
    }
    EXPECT_EQ(inner.OpenCount(), 0u) << "released with the cache";
}

TEST_F(PictureCacheTest, AChangedFileIsReadAgain)
{
    const std::string a = Picture("a.pcx", {10, 20});
    CachingImageLibrary cache(inner);
    const int32_t first = cache.DecompressBitmap(a);
    // From 3 bytes to 4, so the change shows even if both writes get the same time stamp.
    WriteBytes(a, {1, 2, 3, 4});  // another size
    EXPECT_NE(cache.DecompressBitmap(a), first);
    EXPECT_EQ(inner.Opens(), 2u);
}

TEST_F(PictureCacheTest, AFailedFileFailsAgainWithoutBeingRead)
{
    // The empty braces are the header; the file itself still gets the default three bytes, so it
    // exists and can be looked at.
    const std::string bad = Picture("bad.pcx", {});
    inner.pictures[bad].error = kImageCorruptedFile;
    CachingImageLibrary cache(inner);
    EXPECT_EQ(cache.DecompressBitmap(bad), kImageCorruptedFile);
    EXPECT_EQ(cache.DecompressBitmap(bad), kImageCorruptedFile);
    EXPECT_EQ(inner.Opens(), 1u);
}

TEST_F(PictureCacheTest, AFileThatCannotBeLookedAtGoesStraightThrough)
{
    CachingImageLibrary cache(inner);
    const std::string missing = dir.File("missing.pcx");
    EXPECT_EQ(cache.DecompressBitmap(missing), kImageFileNotFound);
    EXPECT_EQ(cache.DecompressBitmap(missing), kImageFileNotFound);
    EXPECT_EQ(inner.Opens(), 2u);

    // The library may know pictures that are no files; those are released when deleted.
    inner.pictures["virtual"] = {0, {5, 5}};
    const int32_t handle = cache.DecompressBitmap("virtual");
    // A negative result is an error code, not a handle to delete.
    ASSERT_GE(handle, 0);
    cache.DeleteBitmap(handle);
    EXPECT_EQ(inner.OpenCount(), 0u);
}

} // namespace
} // namespace tabulon
