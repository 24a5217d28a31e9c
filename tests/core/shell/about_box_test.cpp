/*
 * Checks how the free memory figure is read from meminfo text and how it is worded for display.
 * ParseMemAvailable yields bytes or nullopt, and AvailableMemoryText accepts either.
 */
#include "core/shell/about_box.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(AboutBox, TheFreeMemoryComesFromTheMemAvailableLine)
{
    // An expected nullopt differs from a value of 0, so a parser that returned 0 for unreadable
    // text would fail. A kB figure is multiplied by 1024 (3 kB gives 3072); a figure without a
    // unit counts as bytes.
    struct Case {
        const char* name;
        const char* meminfo;
        std::optional<uint64_t> bytes;
    } cases[] = {
        {"kilobytes", "MemTotal:       16318204 kB\nMemFree:         1234 kB\nMemAvailable:    8000000 kB\n",
         uint64_t(8000000) * 1024},
        {"last line without break", "MemFree: 1 kB\nMemAvailable: 3 kB", 3072},
        {"bare number", "MemAvailable: 512\n", 512},
        {"missing", "MemTotal: 1 kB\nMemFree: 1 kB\n", std::nullopt},
        {"not a number", "MemAvailable: lots\n", std::nullopt},
        {"unknown unit", "MemAvailable: 3 MB\n", std::nullopt},
        {"a longer key is not it", "MemAvailableX: 3 kB\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseMemAvailable(c.meminfo), c.bytes);
    }
}

TEST(AboutBox, TheMemoryLineHasNoLeadingBlanks)
{
    // This is 8000000 kB in bytes, more than 32 bits can hold.
    EXPECT_EQ(AvailableMemoryText(uint64_t(8192000000)), "Available memory = 8192000000");
    EXPECT_EQ(AvailableMemoryText(std::nullopt), "Available memory = ");
}

} // namespace
} // namespace tabulon
