/*
 * Sorts fixed-length items held in a virtual array of pages, of which only a limited number are in
 * memory. RunExternalSort drives one engine through three phases in fixed order: input through
 * SortRelease, Quicksort, then output through SortReturn. Sorting and output reach an item by
 * calling Fetch, which makes its page resident, and then Address, which points into the buffer.
 * The page table and its inverse must agree at each step, and the first error stored in result_
 * turns the later steps into no-ops.
 */
#include "core/database/sort_engine.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "core/base/system_reason.h"

namespace tabulon {

namespace {

constexpr size_t kBlockBytes = 128;
constexpr size_t kMaxPageBytes = 65534;
// The quicksort always goes on with the smaller part and stacks the larger, so each stacked
// pair at least halves the range; 32 pairs cover any count of items below 2^32.
constexpr int kStackPairs = 32;

} // namespace

TSortGeometry SortGeometryFor(size_t memoryBudget, size_t itemLength)
{
    TSortGeometry g;
    // At least three pages are needed because Fetch may have to keep two resident while it
    // replaces a third.
    g.PageCount = std::max<int64_t>(3, static_cast<int64_t>(memoryBudget / kMaxPageBytes) + 1);
    // A budget of 400000 gives 7 pages; 3125 blocks over 7 make 446, rounded down to 444, so a
    // page has 56832 bytes and holds 568 items of 100 bytes.
    g.PageBlocks = static_cast<int64_t>(memoryBudget / kBlockBytes) / g.PageCount;
    if (g.PageBlocks > 20) g.PageBlocks -= g.PageBlocks % 4;
    // PageCount exceeds budget / 65534, so a page stays below 64 KiB.
    g.PageBytes = static_cast<size_t>(g.PageBlocks) * kBlockBytes;
    g.ItemsPerPage = itemLength == 0 ? 0 : static_cast<int64_t>(g.PageBytes / itemLength);
    return g;
}

SortResult RunExternalSort(size_t itemLength, const SortInput& input, const SortLess& less,
                           const SortOutput& output, const TSortOptions& options)
{
    if (itemLength <= 1) return SortResult::IllegalItemLength;
    const TSortGeometry geometry = SortGeometryFor(options.MemoryBudget, itemLength);
    if (geometry.ItemsPerPage <= 0) return SortResult::NoMemory;

    TSortEngine engine(itemLength, geometry, options);
    if (engine.result_ == SortResult::Sorted) input(engine);
    if (engine.result_ == SortResult::Sorted) {
        // Input leaves every buffer marked as unchanged, yet the page filled last has not been
        // written to the scratch file. Without these marks, evicting it would lose its items.
        std::fill(engine.dirty_.begin(), engine.dirty_.end(), uint8_t{1});
        engine.Quicksort(less);
    }
    engine.outputPos_ = 0;
    if (engine.result_ == SortResult::Sorted) output(engine);
    engine.scratch_.reset();
    return engine.result_;
}

TSortEngine::TSortEngine(size_t itemLength, const TSortGeometry& geometry,
                         const TSortOptions& options)
    : itemLength_(itemLength), geometry_(geometry), options_(options)
{
    // A failed allocation becomes a result code, which RunExternalSort checks before it calls the
    // input routine.
    try {
        pivot_.resize(itemLength_);
        swap_.resize(itemLength_);
    } catch (const std::bad_alloc&) {
        Fail(SortResult::NoMemory);
    }
}

TSortEngine::~TSortEngine() = default;

void TSortEngine::Fail(SortResult code)
{
    if (result_ == SortResult::Sorted) result_ = code;
}

void TSortEngine::FailScratch(SortResult code)
{
    // The reason is stored before Fail changes result_, so it belongs to the first error. Callers
    // set errno to 0 before the operation so that an older value is not reported.
    if (result_ == SortResult::Sorted && options_.ScratchError) *options_.ScratchError = SystemReason(errno);
    Fail(code);
}

bool TSortEngine::AddBuffer()
{
    // The four vectors grow together, one entry for each page, so during this stage buffer n holds
    // page n.
    try {
        buffers_.emplace_back(geometry_.PageBytes);
        const int64_t page = static_cast<int64_t>(buffers_.size()) - 1;
        pageTable_.push_back(page);
        dirty_.push_back(0);
        bufferOfPage_.push_back(page);
        return true;
    } catch (const std::bad_alloc&) {
        Fail(SortResult::NoMemory);
        return false;
    }
}

bool TSortEngine::WriteBuffer(size_t buffer)
{
    // Pages lie in the file by page number, whichever buffer held them: with 444 blocks to a page,
    // page 3 starts at byte 170496. A whole page is written even when partly filled, so a later
    // full-length read succeeds.
    const uint64_t offset = static_cast<uint64_t>(pageTable_[buffer]) *
                            static_cast<uint64_t>(geometry_.PageBlocks) * kBlockBytes;
    errno = 0;
    if (scratch_->WriteAt(offset, buffers_[buffer].data(), geometry_.PageBytes) !=
        geometry_.PageBytes) {
        FailScratch(SortResult::WriteError);
        return false;
    }
    return true;
}

void TSortEngine::SortRelease(const uint8_t* item)
{
    if (result_ != SortResult::Sorted) return;
    // The item that reaches the limit is still stored.
    if (itemCount_ == options_.ItemLimit) Fail(SortResult::TooManyItems);

    // A new page begins. The first PageCount pages each get a buffer; after that the last buffer
    // is written out and reused for each further page. With three pages, page 3 creates the file,
    // writes pages 0 and 1, then page 2, and takes over buffer 2.
    if (fillPos_ == 0) {
        if (inputPage_ < geometry_.PageCount) {
            if (!AddBuffer()) return;
        } else {
            const size_t last = static_cast<size_t>(geometry_.PageCount - 1);
            if (inputPage_ == geometry_.PageCount) {
                TSortScratchSpace& space = options_.Scratch ? *options_.Scratch : tempSpace_;
                errno = 0;
                scratch_ = space.Create();
                if (!scratch_) {
                    FailScratch(SortResult::CreateError);
                    return;
                }
                // Reserves the places of the resident pages; they are written for real when
                // they are evicted.
                for (size_t b = 0; b < last; ++b)
                    if (!WriteBuffer(b)) return;
            }
            try {
                // Adds the entry for the new page, which is set to the last buffer once that
                // buffer's old page has been written.
                bufferOfPage_.push_back(-1);
            } catch (const std::bad_alloc&) {
                Fail(SortResult::NoMemory);
                return;
            }
            if (!WriteBuffer(last)) return;
            bufferOfPage_[static_cast<size_t>(pageTable_[last])] = -1;
            pageTable_[last] = inputPage_;
            bufferOfPage_[static_cast<size_t>(inputPage_)] = static_cast<int64_t>(last);
        }
    }

    const size_t target = static_cast<size_t>(std::min(inputPage_, geometry_.PageCount - 1));
    std::memcpy(buffers_[target].data() + static_cast<size_t>(fillPos_) * itemLength_, item,
                itemLength_);
    ++itemCount_;
    if (++fillPos_ == geometry_.ItemsPerPage) {
        fillPos_ = 0;
        ++inputPage_;
    }
}

bool TSortEngine::Fetch(int64_t k, int64_t keepPage1, int64_t keepPage2)
{
    if (result_ != SortResult::Sorted) return false;
    const int64_t page = PageOf(k);
    if (bufferOfPage_[static_cast<size_t>(page)] >= 0) return true;

    // The search ends within the first three buffers, since at most two hold kept pages. A page
    // can be absent only after all PageCount buffers have been taken, so those three exist.
    size_t victim = 0;
    while (pageTable_[victim] == keepPage1 || pageTable_[victim] == keepPage2) ++victim;
    // An unchanged buffer can be dropped without writing because the file already holds the same
    // bytes.
    if (dirty_[victim] && !WriteBuffer(victim)) return false;
    // Both tables forget the old page before the read overwrites its buffer.
    bufferOfPage_[static_cast<size_t>(pageTable_[victim])] = -1;
    pageTable_[victim] = -1;

    const uint64_t offset = static_cast<uint64_t>(page) *
                            static_cast<uint64_t>(geometry_.PageBlocks) * kBlockBytes;
    errno = 0;
    if (scratch_->ReadAt(offset, buffers_[victim].data(), geometry_.PageBytes) !=
        geometry_.PageBytes) {
        FailScratch(SortResult::ReadError);
        return false;
    }
    pageTable_[victim] = page;
    bufferOfPage_[static_cast<size_t>(page)] = static_cast<int64_t>(victim);
    dirty_[victim] = 0;
    return true;
}

// Valid only while item k's page is resident, so a Fetch for k must come first, and a later Fetch
// that does not keep the page may invalidate the pointer. With 568 items of 100 bytes to a page,
// item 1200 is slot 64 of page 2, at byte 6400.
uint8_t* TSortEngine::Address(int64_t k)
{
    const int64_t page = PageOf(k);
    const size_t buffer = static_cast<size_t>(bufferOfPage_[static_cast<size_t>(page)]);
    const size_t slot = static_cast<size_t>(k - page * geometry_.ItemsPerPage);
    return buffers_[buffer].data() + slot * itemLength_;
}

// Partitions around the middle item, from both ends inwards. For 3 1 2 the pivot is 1: items 0 and
// 1 are swapped to give 1 3 2, leaving i = 1 and j = 0. The range 1 to 2 is stacked, and its pass
// with pivot 3 gives 1 2 3.
void TSortEngine::Quicksort(const SortLess& less)
{
    if (itemCount_ == 0) return;
    std::array<std::pair<int64_t, int64_t>, kStackPairs> stack;
    int depth = 0;
    stack[depth++] = {0, itemCount_ - 1};
    do {
        auto [left, right] = stack[--depth];
        do {
            int64_t i = left;
            int64_t j = right;
            const int64_t m = (left + right) >> 1;
            if (!Fetch(m, PageOf(i), PageOf(j))) return;
            // The pivot is copied because swaps can move the item and its page may be evicted
            // while the ends are scanned.
            std::memcpy(pivot_.data(), Address(m), itemLength_);
            const int64_t mPage = PageOf(m);
            do {
                // The bounds hold by themselves for a consistent comparison; they keep an
                // inconsistent one inside the array.
                if (!Fetch(i, PageOf(j), mPage)) return;
                while (i < right && less(Address(i), pivot_.data()))
                    if (!Fetch(++i, PageOf(j), mPage)) return;
                // Keeping i's page here and in the loop below means both items are resident at the
                // swap, where two addresses are used at once.
                if (!Fetch(j, PageOf(i), mPage)) return;
                while (j > left && less(pivot_.data(), Address(j)))
                    if (!Fetch(--j, PageOf(i), mPage)) return;
                if (i <= j) {
                    if (i != j) {
                        uint8_t* a = Address(i);
                        uint8_t* b = Address(j);
                        std::memcpy(swap_.data(), a, itemLength_);
                        std::memcpy(a, b, itemLength_);
                        std::memcpy(b, swap_.data(), itemLength_);
                        // Both pages now differ from the file; without the marks an eviction would
                        // undo half of the swap or all of it.
                        dirty_[static_cast<size_t>(bufferOfPage_[static_cast<size_t>(PageOf(i))])] = 1;
                        dirty_[static_cast<size_t>(bufferOfPage_[static_cast<size_t>(PageOf(j))])] = 1;
                    }
                    ++i;
                    --j;
                }
            } while (i <= j);
            // With left 0, right 9, j = 2 and i = 4, the range 4 to 9 is stacked and 0 to 2 goes
            // on; item 3 equals the pivot and is in place. Ranges of one item are not stacked.
            if (j - left < right - i) {
                if (i < right) stack[depth++] = {i, right};
                right = j;
            } else {
                if (left < j) stack[depth++] = {left, j};
                left = i;
            }
        } while (left < right);
    } while (depth > 0);
}

void TSortEngine::SortReturn(uint8_t* item)
{
    if (result_ != SortResult::Sorted || outputPos_ >= itemCount_) return;
    // Keeps the array's last page in memory if it is there, while the pages before it pass through
    // the other buffers; -1 stands for no second page. After a failure outputPos_ does not move,
    // so the caller has to check Result() before using item.
    if (!Fetch(outputPos_, PageOf(itemCount_ - 1), -1)) return;
    std::memcpy(item, Address(outputPos_), itemLength_);
    ++outputPos_;
}

} // namespace tabulon
