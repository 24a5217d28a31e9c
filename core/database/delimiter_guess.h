#pragma once
// The delimiter a text file's first lines show, for the import's dialog to preselect and for
// "--delimiter auto": the character that splits the lines into the same number of fields,
// most of them, line after line.
#include <cstdint>
#include <span>
#include <string>

#include "core/base/file_system.h"

namespace tabulon {

// The candidates, in the order that wins a tie: Tab, comma, semicolon, "|", space. A file
// named .csv prefers the comma whenever commas split its lines, and takes the comma when
// nothing does; any other file takes Tab then. Quoted text is not looked into.
uint8_t GuessDelimiter(std::span<const uint8_t> firstBytes, bool csvName);

// The same over the first 64 KiB of the file at path (Tab or, for .csv, comma when it
// cannot be read).
uint8_t GuessFileDelimiter(const std::string& path, FileSystem& files = DiskFileSystem());

// True for a name ending in ".csv" in any case.
bool HasCsvExtension(const std::string& path);

} // namespace tabulon
