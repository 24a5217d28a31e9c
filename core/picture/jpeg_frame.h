#pragma once
// What a JPEG file's frame header says (precision, size, components), and the same file
// made longer by comment segments without a change to its picture: a PDF can hold a JPEG
// as it is, and a comment makes it fill the room another encoding of the picture took.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tabulon {

struct JpegFrame {
    int precision = 0;  // bits a sample
    int width = 0, height = 0;
    int components = 0;
};

// The first start-of-frame header's values; nothing when the segments before it do not
// parse or there is none.
std::optional<JpegFrame> JpegFrameOf(std::span<const uint8_t> bytes);

// The file with comment segments after its start-of-image marker, size bytes long; nothing
// when size is shorter than the file or leaves fewer than the 4 bytes a comment takes.
std::optional<std::vector<uint8_t>> PaddedJpeg(std::span<const uint8_t> bytes, size_t size);

} // namespace tabulon
