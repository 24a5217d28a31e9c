#pragma once
// How the bytes of a delimited text file become the Windows-1252 text the records hold. A
// file is UTF-8 when it starts with the UTF-8 byte-order mark or is well-formed UTF-8
// throughout (plain ASCII is both); any other file is taken as Windows-1252 already.
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/base/file_system.h"

namespace tabulon {

enum class TextEncoding { Utf8, Windows1252 };

constexpr uint8_t kUtf8ByteOrderMark[3] = {0xEF, 0xBB, 0xBF};

bool StartsWithByteOrderMark(std::span<const uint8_t> bytes);

// Checks UTF-8 piece by piece, so a file of any size is judged without holding it: a
// sequence cut by the end of one piece is finished with the next.
class Utf8Checker {
public:
    void Add(std::span<const uint8_t> bytes);
    // True when everything added is well-formed UTF-8 and no sequence is left unfinished.
    bool Valid() const { return valid_ && pendingLength_ == 0; }
    // True once a malformed sequence was met; nothing added later changes that.
    bool Malformed() const { return !valid_; }

private:
    bool valid_ = true;
    uint8_t pending_[4] = {};
    size_t pendingLength_ = 0;
};

// The encoding of a whole file in memory, and of an open file read from start to its end
// (the position is put back at start).
TextEncoding DetectTextEncoding(std::span<const uint8_t> bytes);
TextEncoding DetectTextEncoding(OpenFile& file, uint64_t start);

// One character decoded from bytes: its Windows-1252 code and how many bytes it took;
// storable is false when Windows-1252 cannot hold it (code is then '?'). A malformed sequence
// counts as one byte that cannot be stored. bytes must not be empty.
struct TDecodedChar {
    uint8_t code = 0;
    uint8_t length = 1;
    bool storable = true;
};
TDecodedChar DecodeUtf8Char(std::span<const uint8_t> bytes);

} // namespace tabulon
