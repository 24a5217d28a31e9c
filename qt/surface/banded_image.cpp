#include "qt/surface/banded_image.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <numeric>

#include "qt/surface/image_surface.h"

namespace tabulon {

namespace {

size_t PageSize() { return size_t(sysconf(_SC_PAGESIZE)); }

// Address space that has memory from the first write to a page of it.
void* Reserve(void* at, size_t bytes)
{
    const int fixed = at ? MAP_FIXED : 0;
    return mmap(at, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | fixed, -1, 0);
}

} // namespace

BandedImage::BandedImage(int width, int height, double dpi)
{
    if (width <= 0 || height <= 0) return;
    // Rows of a multiple of 16 bytes, so that a band of whole pages of memory is a few hundred
    // rows at most (256 with pages of 4 KB) and can move on to the next band as it is.
    stride_ = (size_t(width) * sizeof(QRgb) + 15) / 16 * 16;
    bytes_ = stride_ * size_t(height);
    void* memory = Reserve(nullptr, bytes_);
    if (memory == MAP_FAILED) {
        bytes_ = 0;
        return;
    }
    pixels_ = static_cast<uchar*>(memory);
    image_ = QImage(pixels_, width, height, qsizetype(stride_), QImage::Format_RGB32);
    SetImageDpi(image_, dpi);
}

BandedImage::~BandedImage()
{
    image_ = QImage();
    if (pixels_) munmap(pixels_, bytes_);
}

int BandedImage::BandRowsFor(size_t bytes) const
{
    if (IsNull()) return 1;
    const size_t unit = PageSize() / std::gcd(stride_, PageSize());
    return int(std::max<size_t>(1, bytes / stride_ / unit) * unit);
}

void BandedImage::MoveOn(int top, int bottom, int next)
{
    uchar* from = pixels_ + size_t(top) * stride_;
    uchar* to = pixels_ + size_t(bottom) * stride_;
    const size_t page = PageSize();
    const size_t size = size_t(bottom - top) * stride_;
    // The last band may end within a page, as the page does.
    const size_t nextSize = (size_t(next - bottom) * stride_ + page - 1) / page * page;
    // The band's pages become the next band's, which is made white before it is drawn: the
    // memory is neither given back nor cleared and faulted in again, a page at a time. The
    // band's own place is address space without memory again.
    if (next > bottom && (size_t(top) * stride_) % page == 0 && size % page == 0 && nextSize <= size &&
        mremap(from, size, nextSize, MREMAP_MAYMOVE | MREMAP_FIXED, to) != MAP_FAILED) {
        if (Reserve(from, size) != MAP_FAILED) return;
    }
    // Else given back a page at a time, but for a page the band shares with the next.
    const size_t whole = size_t(bottom) * stride_ / page * page;
    const size_t start = size_t(top) * stride_ / page * page;
    if (whole > start) madvise(pixels_ + start, whole - start, MADV_DONTNEED);
}

bool BandedImage::Draw(int bandRows, const DrawPage& draw, const TakeRow& take)
{
    if (IsNull()) return false;
    const int width = image_.width(), height = image_.height();
    // The rows straight from the memory: the surface's painter holds the image meanwhile.
    const auto row = [this](int y) { return reinterpret_cast<QRgb*>(pixels_ + size_t(y) * stride_); };
    bandRows = std::max(1, bandRows);
    QtSurface surface(image_);
    bool taken = surface.IsActive();
    for (int top = 0; taken && top < height; top += bandRows) {
        const int bottom = std::min(height, top + bandRows);
        for (int y = top; y < bottom; ++y) std::fill_n(row(y), width, QRgb(0xFFFFFFFFu));
        surface.Restart();
        surface.LimitTo({0, top, width, bottom});
        draw(surface);
        for (int y = top; taken && y < bottom; ++y) taken = take(row(y));
        MoveOn(top, bottom, taken ? std::min(height, bottom + bandRows) : bottom);
    }
    surface.End();
    // Whatever a drawing left beyond its band.
    madvise(pixels_, bytes_, MADV_DONTNEED);
    return taken;
}

} // namespace tabulon
