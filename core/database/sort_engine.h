#pragma once
// A sort for fixed-length items that need not fit in memory. The caller's input routine
// releases the items one by one, the engine keeps them in a virtual array of pages — the
// first pages in memory, the rest in a scratch file that lives for this one sort — sorts them
// with a non-recursive quicksort and the caller's output routine takes them back in order.
// The sort is not stable: equal items may come out in any order.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/database/sort_scratch_file.h"

namespace tabulon {

enum class SortResult : int16_t {
    Sorted = 0,
    NoMemory = 3,           // a page cannot hold one item, or the pages cannot be had
    IllegalItemLength = 8,  // an item length of 1 or less
    TooManyItems = 9,
    WriteError = 10,        // the scratch file could not be written
    ReadError = 11,         // the scratch file could not be read
    CreateError = 12,       // the scratch file could not be created
};

struct TSortOptions {
    static constexpr size_t kDefaultMemoryBudget = 400000;
    static constexpr int64_t kDefaultItemLimit = 2147483647;

    // Bytes of page buffers; a larger budget keeps more pages in memory, the order stays the
    // same. Buffers are only taken as items arrive, so a small sort uses little of it.
    size_t MemoryBudget = kDefaultMemoryBudget;
    // Where the scratch file comes from; nullptr means a private temporary file.
    TSortScratchSpace* Scratch = nullptr;
    // Releasing an item when this many are already held ends the sort with TooManyItems.
    int64_t ItemLimit = kDefaultItemLimit;
    // When given, gets the system's words for a scratch file that could not be created,
    // written or read ("No space left on device"); empty when the system gave none.
    std::string* ScratchError = nullptr;
};

// How a memory budget is cut into pages: the page count, and pages of whole 128-byte blocks
// (a multiple of 4 blocks once above 20) that each hold ItemsPerPage items.
struct TSortGeometry {
    int64_t PageCount = 0;
    int64_t PageBlocks = 0;
    size_t PageBytes = 0;
    int64_t ItemsPerPage = 0;
};
TSortGeometry SortGeometryFor(size_t memoryBudget, size_t itemLength);

class TSortEngine;
using SortInput = std::function<void(TSortEngine&)>;
using SortOutput = std::function<void(TSortEngine&)>;
// Whether item a sorts before item b; both point at ItemLength bytes.
using SortLess = std::function<bool(const uint8_t* a, const uint8_t* b)>;

// Runs one sort. An item length of 1 or less gives IllegalItemLength and a page too small for
// one item NoMemory, both without calling the routines. The output routine is called only
// when input and sorting went well. The scratch file, when one was made, is erased before
// the return. The first error wins; after it every release, fetch and return does nothing.
SortResult RunExternalSort(size_t itemLength, const SortInput& input, const SortLess& less,
                           const SortOutput& output, const TSortOptions& options = {});

class TSortEngine {
public:
    TSortEngine(const TSortEngine&) = delete;
    TSortEngine& operator=(const TSortEngine&) = delete;
    ~TSortEngine();

    // Copies ItemLength bytes from item into the virtual array.
    void SortRelease(const uint8_t* item);
    // Copies the next item in sorted order to item; past the end, or after an error, item
    // is left as it is.
    void SortReturn(uint8_t* item);
    // True when every item has been returned or an error is pending.
    bool SortEOS() const { return outputPos_ >= itemCount_ || result_ != SortResult::Sorted; }

    size_t ItemLength() const { return itemLength_; }
    const TSortGeometry& Geometry() const { return geometry_; }
    int64_t ItemCount() const { return itemCount_; }
    SortResult Result() const { return result_; }
    bool ScratchFileOpen() const { return scratch_ != nullptr; }

private:
    friend SortResult RunExternalSort(size_t, const SortInput&, const SortLess&,
                                      const SortOutput&, const TSortOptions&);
    TSortEngine(size_t itemLength, const TSortGeometry& geometry, const TSortOptions& options);

    void Fail(SortResult code);
    // Fail for a scratch file operation, with the system's words for it.
    void FailScratch(SortResult code);
    bool AddBuffer();
    bool WriteBuffer(size_t buffer);
    int64_t PageOf(int64_t k) const { return k / geometry_.ItemsPerPage; }
    // Makes item k's page resident, evicting the lowest-numbered buffer that holds neither
    // of the two kept pages; false after an error.
    bool Fetch(int64_t k, int64_t keepPage1, int64_t keepPage2);
    uint8_t* Address(int64_t k);
    void Quicksort(const SortLess& less);

    size_t itemLength_;
    TSortGeometry geometry_;
    TSortOptions options_;
    TTempScratchSpace tempSpace_;

    std::vector<std::vector<uint8_t>> buffers_;  // taken one by one as input fills them
    std::vector<int64_t> pageTable_;              // the page each buffer holds
    std::vector<uint8_t> dirty_;                  // buffer differs from its page on file
    std::vector<int64_t> bufferOfPage_;           // the buffer holding each page, or -1

    int64_t itemCount_ = 0;
    int64_t fillPos_ = 0;
    int64_t inputPage_ = 0;
    int64_t outputPos_ = 0;
    SortResult result_ = SortResult::Sorted;
    std::unique_ptr<TSortScratchFile> scratch_;
    std::vector<uint8_t> pivot_;
    std::vector<uint8_t> swap_;
};

} // namespace tabulon
