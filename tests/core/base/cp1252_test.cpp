/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 from both sides. The first two tests
 * go there and back, over the 256 byte values and then over chosen pairs, so an error made in one
 * direction cannot be hidden by the other. The last test feeds text that has no exact result and
 * checks the question marks, their count and the UTF-8 validity check.
 */
#include "core/base/cp1252.h"

#include <string>

#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(Cp1252, EveryByteSurvivesTheRoundTripThroughUtf8)
{
    std::string all;
    // The counter is an int because an eight-bit one would wrap before reaching 256 and never end
    // the loop.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_TRUE(IsValidUtf8(utf8));
    // Starts at 99 so that the 0 expected below proves the call wrote the count.
    size_t replaced = 99;
    EXPECT_EQ(Utf8ToCp1252(utf8, &replaced), all);
    EXPECT_EQ(replaced, 0u);
}

struct MappingCase {
    unsigned byte;
    const char* utf8;
    const char* source;
};

TEST(Cp1252, MapsTheCodePageCharactersToTheirCodePoints)
{
    const MappingCase cases[] = {
        {0x41, "A", "ASCII is unchanged"},
        {0x80, "\xE2\x82\xAC", "0x80 = U+20AC euro sign (Windows-1252 table)"},
        {0x8A, "\xC5\xA0", "0x8A = U+0160 S with caron"},
        {0x93, "\xE2\x80\x9C", "0x93 = U+201C left double quotation mark"},
        {0x99, "\xE2\x84\xA2", "0x99 = U+2122 trade mark sign"},
        {0x9F, "\xC5\xB8", "0x9F = U+0178 Y with diaeresis"},
        {0x81, "\xC2\x81", "0x81 is undefined: passed through as U+0081"},
        {0xA0, "\xC2\xA0", "0xA0..0xFF are Latin-1: U+00A0"},
        {0xE9, "\xC3\xA9", "0xE9 = U+00E9 e acute"},
        {0xFF, "\xC3\xBF", "0xFF = U+00FF"},
    };
    for (const auto& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(Cp1252ToUtf8(byte), c.utf8) << c.source;
        EXPECT_EQ(Utf8ToCp1252(c.utf8), byte) << c.source;
    }
}

TEST(Cp1252, CharactersTheCodePageCannotHoldBecomeQuestionMarks)
{
    // The first literal is split before b, a hexadecimal digit that would otherwise be read as
    // part of the \xAD escape.
    struct Case {
        const char* utf8;
        const char* expected;
        // Counts question marks, not input bytes: the four-byte emoji gives 1, the two bytes C0 80
        // give 2.
        size_t replaced;
        const char* why;
    } cases[] = {
        {"a\xE4\xB8\xAD" "b", "a?b", 1, "U+4E2D has no Windows-1252 byte"},
        {"\xC2\x80", "?", 1, "U+0080 is not a character of the code page (0x80 is the euro)"},
        {"\xF0\x9F\x98\x80", "?", 1, "a four-byte emoji"},
        {"x\xC3", "x?", 1, "a sequence cut at the end"},
        {"\xC0\x80", "??", 2, "overlong encoding of NUL: two bad bytes"},
        {"\xED\xA0\x80", "???", 3, "a UTF-16 surrogate is not UTF-8"},
    };
    for (const auto& c : cases) {
        size_t replaced = 0;
        EXPECT_EQ(Utf8ToCp1252(c.utf8, &replaced), c.expected) << c.why;
        EXPECT_EQ(replaced, c.replaced) << c.why;
    }
    EXPECT_FALSE(IsValidUtf8("\xC0\x80"));
    EXPECT_FALSE(IsValidUtf8("x\xC3"));
    EXPECT_TRUE(IsValidUtf8("\xE2\x82\xAC"));
}

} // namespace
} // namespace tabulon
