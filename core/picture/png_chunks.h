#pragma once
// The chunk structure of a PNG file, walked before the pixels are decoded: a file cut short
// is told apart here, where the PNG library would complain on stderr by itself.
#include <cstdint>
#include <span>

namespace tabulon {

// True when every chunk after the signature lies within the file and an IEND chunk ends them.
bool PngChunksComplete(std::span<const uint8_t> bytes);

} // namespace tabulon
