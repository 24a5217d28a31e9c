/*
 * Runs the external sort through its input and output callbacks and compares the result with
 * std::sort. The input callback hands items over with SortRelease, the engine orders them by a
 * caller's comparison, and the output callback takes them back with SortReturn until SortEOS.
 * Items stay in page buffers while they fit the memory budget and otherwise spill to a scratch
 * file, which most tests replace by TMemoryScratchSpace to count, inspect or fail its operations.
 * An error skips the output callback, and the scratch file must be gone when RunExternalSort
 * returns.
 */
#include "core/database/sort_engine.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/core/database/sort_scratch_test_space.h"

namespace tabulon {
namespace {

using Item = std::vector<uint8_t>;

// Items of the given length: keyBytes bytes of key drawn from a few letters, so that many
// keys repeat, then a serial number that makes every item tell apart.
std::vector<Item> RandomItems(size_t count, size_t length, size_t keyBytes, uint32_t seed)
{
    // A fixed seed gives the same items on each run of a build, so a failure can be repeated.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> letter('A', 'E');
    std::vector<Item> items(count, Item(length, 0));
    for (size_t n = 0; n < count; ++n) {
        for (size_t b = 0; b < keyBytes && b < length; ++b)
            items[n][b] = static_cast<uint8_t>(letter(random));
        // The serial number is stored low byte first: item 258 gets 2, 1, 0, 0 behind its key.
        // Where the length leaves less than 4 bytes after the key, only the low bytes are kept.
        for (size_t b = keyBytes; b < length && b < keyBytes + 4; ++b)
            items[n][b] = static_cast<uint8_t>(n >> (8 * (b - keyBytes)));
    }
    return items;
}

SortLess KeyLess(size_t keyBytes)
{
    // Looks at the key bytes only, so items that differ just in the serial number count as equal.
    // Items must be at least keyBytes long.
    return [keyBytes](const uint8_t* a, const uint8_t* b) { return std::memcmp(a, b, keyBytes) < 0; };
}

// Records which callbacks ran as well as what came out, since several tests need to show that a
// failed sort never reached its output.
struct SortRun {
    SortResult result = SortResult::Sorted;
    std::vector<Item> out;
    bool inputCalled = false;
    bool outputCalled = false;
    bool eosAtOutputStart = false;
};

SortRun Sort(const std::vector<Item>& items, size_t length, const SortLess& less,
             const TSortOptions& options = {})
{
    SortRun run;
    run.result = RunExternalSort(
        length,
        [&](TSortEngine& engine) {
            run.inputCalled = true;
            // Each item is passed by pointer without its size; the engine knows the length from
            // the call to RunExternalSort.
            for (const Item& item : items) engine.SortRelease(item.data());
        },
        less,
        [&](TSortEngine& engine) {
            run.outputCalled = true;
            run.eosAtOutputStart = engine.SortEOS();
            // The end has to be tested before each SortReturn, because a return past the end
            // leaves the item unchanged and would add a row of zeros here.
            while (!engine.SortEOS()) {
                Item item(length, 0);
                engine.SortReturn(item.data());
                run.out.push_back(item);
            }
        },
        options);
    return run;
}

// Takes its argument by value so that the items can be cut down to their keys without touching the
// caller's.
std::vector<Item> Keys(std::vector<Item> items, size_t keyBytes)
{
    for (Item& item : items) item.resize(keyBytes);
    return items;
}

// The engine's order of keys must be std::sort's, and it must hand back exactly the items
// it was given (the sort is not stable, so equal keys may come in any order).
void ExpectSortedLikeStdSort(const std::vector<Item>& items, const std::vector<Item>& out,
                             size_t keyBytes)
{
    std::vector<Item> expected = items;
    std::sort(expected.begin(), expected.end(), [&](const Item& a, const Item& b) {
        return std::memcmp(a.data(), b.data(), keyBytes) < 0;
    });
    // A size mismatch leaves only this helper, not the calling test, as a fatal gtest assertion
    // returns from the function it stands in.
    ASSERT_EQ(out.size(), items.size());
    EXPECT_EQ(Keys(out, keyBytes), Keys(expected, keyBytes));
    // Sorting both sides by all their bytes removes the free order among equal keys. What remains
    // shows any item that was lost, doubled or altered.
    std::vector<Item> given = items;
    std::vector<Item> returned = out;
    std::sort(given.begin(), given.end());
    std::sort(returned.begin(), returned.end());
    EXPECT_EQ(returned, given);
}

TEST(SortGeometry, DefaultBudgetMakesSevenPagesOf444Blocks)
{
    // 400000 / 65534 + 1 = 7 pages; 3125 blocks / 7 = 446, down to a multiple of 4.
    const TSortGeometry g = SortGeometryFor(400000, 100);
    EXPECT_EQ(g.PageCount, 7);
    EXPECT_EQ(g.PageBlocks, 444);
    // A block is 128 bytes: 400000 / 128 = 3125 blocks in the budget, and 444 * 128 = 56832 bytes
    // a page. A page then takes 56832 / 100 = 568 whole items.
    EXPECT_EQ(g.PageBytes, 56832u);
    EXPECT_EQ(g.ItemsPerPage, 568);
}

TEST(SortGeometry, SmallBudgetKeepsThreePagesAndLargeOnesStayBelow64KiB)
{
    const TSortGeometry small = SortGeometryFor(1000, 10);
    // 1000 / 65534 + 1 would give a single page, but the engine keeps at least three.
    EXPECT_EQ(small.PageCount, 3);
    EXPECT_EQ(small.PageBlocks, 2);  // 7 blocks / 3, not above 20 so not rounded
    EXPECT_EQ(small.PageBytes, 256u);
    // For 1 << 20 the formula gives 17 pages; 8192 blocks / 17 = 481, rounded down to 480, so a
    // page has 61440 bytes and all pages together 1044480, within the budget of 1048576.
    for (size_t budget : {size_t{1} << 20, size_t{1} << 26, size_t{1} << 30}) {
        const TSortGeometry g = SortGeometryFor(budget, 2);
        EXPECT_LT(g.PageBytes, 65536u) << budget;
        EXPECT_EQ(g.PageBlocks % 4, 0) << budget;
        EXPECT_LE(static_cast<size_t>(g.PageCount) * g.PageBytes, budget) << budget;
    }
}

TEST(ExternalSort, ItemLengthOneOrZeroIsIllegalAndCallsNothing)
{
    for (size_t length : {size_t{0}, size_t{1}}) {
        const SortRun run = Sort({}, length, KeyLess(1));
        EXPECT_EQ(run.result, SortResult::IllegalItemLength);
        EXPECT_FALSE(run.inputCalled);
        EXPECT_FALSE(run.outputCalled);
    }
}

TEST(ExternalSort, ItemLargerThanAPageIsNotEnoughMemory)
{
    // The default budget has pages of 56832 bytes, and an item may not span two. The refusal comes
    // before the input callback, so the caller has not produced any items yet.
    const SortRun run = Sort({}, 60000, KeyLess(1));
    EXPECT_EQ(run.result, SortResult::NoMemory);
    EXPECT_FALSE(run.inputCalled);
    EXPECT_FALSE(run.outputCalled);
    // A page of 56832 bytes still takes an item of exactly that size.
    EXPECT_EQ(Sort({}, 56832, KeyLess(1)).result, SortResult::Sorted);
}

TEST(ExternalSort, ZeroItemsCallTheOutputWithEndOfSortAtOnce)
{
    TMemoryScratchSpace space;
    TSortOptions options;
    options.Scratch = &space;
    const SortRun run = Sort({}, 8, KeyLess(8), options);
    EXPECT_EQ(run.result, SortResult::Sorted);
    // An empty sort is a success, so the output still runs and has to cope with SortEOS being true
    // from the start.
    EXPECT_TRUE(run.outputCalled);
    EXPECT_TRUE(run.eosAtOutputStart);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(space.creates, 0);
}

TEST(ExternalSort, SevenFullPagesStayInMemoryAndTheNextItemMakesTheScratchFile)
{
    const size_t length = 100;
    // At length 100 this is 7 * 568 = 3976 items, the most that fits without a scratch file.
    const int64_t inMemory = 7 * SortGeometryFor(400000, length).ItemsPerPage;
    const std::vector<Item> items = RandomItems(static_cast<size_t>(inMemory) + 1, length, 3, 7);

    for (int64_t count : {inMemory, inMemory + 1}) {
        TMemoryScratchSpace space;
        TSortOptions options;
        options.Scratch = &space;
        int64_t releasedBeforeFile = -1;
        std::vector<Item> out;
        const SortResult result = RunExternalSort(
            length,
            [&](TSortEngine& engine) {
                for (int64_t n = 0; n < count; ++n) {
                    engine.SortRelease(items[static_cast<size_t>(n)].data());
                    // Keeps only the first index at which the file is seen open. Since the check
                    // follows the release, this is the item whose arrival created the file.
                    if (engine.ScratchFileOpen() && releasedBeforeFile < 0) releasedBeforeFile = n;
                }
            },
            KeyLess(3),
            [&](TSortEngine& engine) {
                while (!engine.SortEOS()) {
                    out.emplace_back(length);
                    engine.SortReturn(out.back().data());
                }
            },
            options);
        EXPECT_EQ(result, SortResult::Sorted);
        if (count == inMemory) {
            EXPECT_EQ(space.creates, 0);
            EXPECT_EQ(releasedBeforeFile, -1);
        } else {
            EXPECT_EQ(space.creates, 1);
            EXPECT_EQ(releasedBeforeFile, inMemory);  // the 0-based index of the next item
        }
        // The scratch file is erased after a successful sort too, not only after an error.
        EXPECT_EQ(space.live, 0);
        ExpectSortedLikeStdSort({items.begin(), items.begin() + count}, out, 3);
    }
}

TEST(ExternalSort, ScratchFileHoldsWholePagesAtTheirPlaces)
{
    TMemoryScratchSpace space;
    TSortOptions options;
    options.Scratch = &space;
    const TSortGeometry g = SortGeometryFor(options.MemoryBudget, 40);
    // Items of 40 bytes go 1420 to a page, so twelve full pages, 17040 items, are sorted through
    // seven buffers.
    const std::vector<Item> items = RandomItems(static_cast<size_t>(12 * g.ItemsPerPage), 40, 4, 3);
    const SortRun run = Sort(items, 40, KeyLess(4), options);
    ASSERT_EQ(run.result, SortResult::Sorted);
    ASSERT_FALSE(space.writeOffsets.empty());
    // Creating the file reserves pages 0..5, then page 6 leaves the last buffer.
    for (uint64_t p = 0; p < 7; ++p) EXPECT_EQ(space.writeOffsets[p], p * g.PageBytes);
    for (size_t n = 0; n < space.writeOffsets.size(); ++n) {
        // Transfers are whole pages even though 1420 items fill only 56800 of the 56832 bytes; the
        // unused tail travels along, which keeps page p at p * PageBytes.
        EXPECT_EQ(space.writeOffsets[n] % g.PageBytes, 0u);
        EXPECT_EQ(space.writeSizes[n], g.PageBytes);
    }
    EXPECT_GT(space.reads, 0);
    EXPECT_EQ(space.live, 0);
    ExpectSortedLikeStdSort(items, run.out, 4);
}

struct RandomCase {
    // Becomes part of the test's name, so it has to be unique in the list and made of letters,
    // digits and underscores only.
    const char* name;
    size_t count;
    size_t length;
    size_t keyBytes;
    size_t budget;
};

class ExternalSortRandom : public ::testing::TestWithParam<RandomCase> {};

TEST_P(ExternalSortRandom, OrdersLikeStdSort)
{
    const RandomCase& c = GetParam();
    TMemoryScratchSpace space;
    TSortOptions options;
    options.MemoryBudget = c.budget;
    options.Scratch = &space;
    const std::vector<Item> items = RandomItems(c.count, c.length, c.keyBytes, 1234);
    const SortRun run = Sort(items, c.length, KeyLess(c.keyBytes), options);
    ASSERT_EQ(run.result, SortResult::Sorted);
    ExpectSortedLikeStdSort(items, run.out, c.keyBytes);
    EXPECT_EQ(space.live, 0);
}

// The counts are chosen around what the buffers hold. At 16 bytes an item, seven pages take 24864,
// so 5000 stay in memory; at 40 bytes they take 9940, so 30000 spill. With a budget of 1000, a
// page holds 25 items of 10 bytes, and 3000 items need 120 pages in three buffers.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExternalSortRandom,
    ::testing::Values(
        RandomCase{"one_item", 1, 16, 4, 400000},
        RandomCase{"two_items", 2, 16, 4, 400000},
        RandomCase{"in_memory", 5000, 16, 4, 400000},
        RandomCase{"with_scratch_file", 30000, 40, 5, 400000},
        // Three pages of 256 bytes, items not dividing the page: every access may evict.
        RandomCase{"tiny_budget", 3000, 10, 3, 1000},
        RandomCase{"tiny_budget_short_keys", 4000, 6, 1, 1000},
        RandomCase{"large_budget_in_memory", 30000, 40, 5, size_t{64} << 20},
        RandomCase{"two_byte_items", 20000, 2, 2, 400000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExternalSort, EqualAndPresortedInputs)
{
    const size_t length = 12;
    TMemoryScratchSpace space;
    TSortOptions options;
    // This budget gives three pages of 5 blocks, 640 bytes each. They hold 53 items of 12 bytes
    // apiece, 159 in all, so these inputs go through the scratch file.
    options.MemoryBudget = 2000;
    options.Scratch = &space;

    std::vector<Item> equal = RandomItems(2000, length, 0, 1);  // every key empty
    const SortRun allEqual = Sort(equal, length, KeyLess(4), options);
    ASSERT_EQ(allEqual.result, SortResult::Sorted);
    ExpectSortedLikeStdSort(equal, allEqual.out, 4);

    std::vector<Item> ascending = RandomItems(3000, length, 4, 2);
    std::sort(ascending.begin(), ascending.end());
    std::vector<Item> descending(ascending.rbegin(), ascending.rend());
    for (const auto* items : {&ascending, &descending}) {
        // The comparison covers the whole item, serial number included, so no two items tie. Only
        // one order is possible, which allows the exact comparison with ascending below.
        const SortRun run = Sort(*items, length, KeyLess(length), options);
        ASSERT_EQ(run.result, SortResult::Sorted);
        EXPECT_EQ(run.out, ascending);
    }
}

TEST(ExternalSort, InconsistentComparisonStaysInsideTheItems)
{
    // Everything sorts before everything: no order exists, but the sort must still end and
    // hand back the items it was given.
    const std::vector<Item> items = RandomItems(3000, 8, 2, 5);
    TMemoryScratchSpace space;
    TSortOptions options;
    options.MemoryBudget = 1000;
    options.Scratch = &space;
    // With such a comparison, a scan that relies on it to stop at a pivot would run off the end,
    // so the engine has to bound its scans itself. Only the set of items can be checked
    // afterwards, not their order.
    const SortRun run = Sort(items, 8, [](const uint8_t*, const uint8_t*) { return true; }, options);
    ASSERT_EQ(run.result, SortResult::Sorted);
    std::vector<Item> given = items;
    std::vector<Item> returned = run.out;
    std::sort(given.begin(), given.end());
    std::sort(returned.begin(), returned.end());
    EXPECT_EQ(returned, given);
}

// failWriteAt and failReadAt count operations from 1, with 0 for no failure. transferBytes is how
// much the failing operation still moves, so both an empty and a partial transfer are covered.
struct ScratchFailure {
    const char* name;
    bool failCreate;
    int failWriteAt;
    int failReadAt;
    size_t transferBytes;
    SortResult expected;
};

class ExternalSortScratchFailure : public ::testing::TestWithParam<ScratchFailure> {};

TEST_P(ExternalSortScratchFailure, GivesItsCodeAndErasesTheFile)
{
    const ScratchFailure& c = GetParam();
    TMemoryScratchSpace space;
    space.failCreate = c.failCreate;
    space.failWriteAt = c.failWriteAt;
    space.failReadAt = c.failReadAt;
    space.failedTransferBytes = c.transferBytes;
    TSortOptions options;
    options.Scratch = &space;
    // 20000 items of 40 bytes fill 15 pages, more than the seven buffers, so the scratch file is
    // needed and each planned fault is reached.
    const std::vector<Item> items = RandomItems(20000, 40, 4, 9);
    int64_t heldAtEnd = 0;
    bool outputCalled = false;
    const SortResult result = RunExternalSort(
        40,
        [&](TSortEngine& engine) {
            for (const Item& item : items) engine.SortRelease(item.data());
            heldAtEnd = engine.ItemCount();
        },
        KeyLess(4), [&](TSortEngine&) { outputCalled = true; }, options);
    EXPECT_EQ(result, c.expected);
    EXPECT_FALSE(outputCalled);
    EXPECT_EQ(space.live, 0);
    // Creating and writing fail during input, when item 9941 finds all seven pages full, so 7 *
    // 1420 = 9940 items stay held. Write 7 belongs to the same moment: six writes reserve pages
    // and the seventh moves page 6 out.
    if (c.expected != SortResult::ReadError) {
        // Releases after the error do nothing.
        EXPECT_EQ(heldAtEnd, 7 * SortGeometryFor(options.MemoryBudget, 40).ItemsPerPage);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExternalSortScratchFailure,
    ::testing::Values(
        ScratchFailure{"create", true, 0, 0, 0, SortResult::CreateError},
        ScratchFailure{"first_write_writes_nothing", false, 1, 0, 0, SortResult::WriteError},
        ScratchFailure{"page_write_falls_short", false, 7, 0, 100, SortResult::WriteError},
        ScratchFailure{"read_reads_nothing", false, 0, 1, 0, SortResult::ReadError},
        ScratchFailure{"read_falls_short", false, 0, 3, 100, SortResult::ReadError}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExternalSort, WriteFailureWhileSortingStopsTheSort)
{
    TMemoryScratchSpace space;
    TSortOptions options;
    options.Scratch = &space;
    const std::vector<Item> items = RandomItems(20000, 40, 4, 11);
    // Input writes pages 0..5 to reserve them and then each page that leaves the last
    // buffer, pages - 1 writes in all; the next write is the quicksort's first eviction.
    const int64_t perPage = SortGeometryFor(options.MemoryBudget, 40).ItemsPerPage;
    // Rounded up: (20000 + 1419) / 1420 = 15 pages. Input makes 14 writes, so failing the 15th
    // hits the sorting phase. A change in how pages are reserved would shift this number.
    const int64_t pages = (20000 + perPage - 1) / perPage;
    space.failWriteAt = static_cast<int>(pages);
    const SortRun run = Sort(items, 40, KeyLess(4), options);
    EXPECT_EQ(run.result, SortResult::WriteError);
    EXPECT_FALSE(run.outputCalled);
    EXPECT_EQ(space.live, 0);
}

TEST(ExternalSort, ItemLimitGivesTooManyItems)
{
    TSortOptions options;
    options.ItemLimit = 5;
    int64_t held = 0;
    bool outputCalled = false;
    const std::vector<Item> items = RandomItems(10, 4, 4, 1);
    const SortResult result = RunExternalSort(
        4,
        [&](TSortEngine& engine) {
            for (const Item& item : items) engine.SortRelease(item.data());
            held = engine.ItemCount();
        },
        KeyLess(4), [&](TSortEngine&) { outputCalled = true; }, options);
    EXPECT_EQ(result, SortResult::TooManyItems);
    // The sixth item is the first beyond the limit of 5. It is stored and sets the error, and the
    // four releases after it are ignored.
    EXPECT_EQ(held, 6);  // the item that met the limit is still stored
    EXPECT_FALSE(outputCalled);
}

TEST(ExternalSort, ReturnPastTheEndLeavesTheItem)
{
    // A fill that differs from the released item, so any write by the surplus return would be
    // seen.
    Item last(4, 0xEE);
    // The released item is a temporary that is destroyed right after the call, so SortRelease has
    // to copy the bytes before it returns.
    RunExternalSort(
        4, [](TSortEngine& engine) { engine.SortRelease(Item{1, 2, 3, 4}.data()); }, KeyLess(4),
        [&](TSortEngine& engine) {
            Item first(4, 0);
            engine.SortReturn(first.data());
            EXPECT_EQ(first, (Item{1, 2, 3, 4}));
            EXPECT_TRUE(engine.SortEOS());
            engine.SortReturn(last.data());
        });
    EXPECT_EQ(last, Item(4, 0xEE));
}

TEST(ExternalSort, DefaultScratchFileSortsLikeStdSort)
{
    // The system's private temporary file, not a test double.
    const std::vector<Item> items = RandomItems(25000, 40, 5, 21);
    // No options are given, so the default budget applies. 25000 items exceed the 9940 that fit in
    // memory, which makes the sort use the real file.
    const SortRun run = Sort(items, 40, KeyLess(5));
    ASSERT_EQ(run.result, SortResult::Sorted);
    ExpectSortedLikeStdSort(items, run.out, 5);
}

} // namespace
} // namespace tabulon
