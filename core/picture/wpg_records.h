#pragma once
// The record structure of a WordPerfect Graphics file, walked before libwpg draws it: libwpg
// draws the records of a file cut short that it has and calls the file read.
#include <cstdint>
#include <span>

namespace tabulon {

// True when every record from the data offset on lies within the file and the end record
// (WPG 1 type 0x10, WPG 2 type 0x02) comes before the file ends. A WPG 1 record is a type
// byte and a length; a WPG 2 record a class byte, a type byte, an extension count and a
// length. Counts and lengths are one byte below 0xFF, else 0xFF and a 16-bit word, whose top
// bit asks for a second word below it.
bool WpgRecordsComplete(std::span<const uint8_t> bytes);

} // namespace tabulon
