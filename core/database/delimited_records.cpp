/*
 * Decodes a text file one character at a time through a sliding buffer and splits it into records
 * or lines. Open settles the encoding and the start behind any byte-order mark. Peek then decodes
 * the character at pos_ and notes its length in bytes, and Take moves on by that length, so a Take
 * or TakeInto needs a Peek before it. Next, NextLine and TakeLineEnd are built on this pair and
 * know nothing of the encoding. Fill may move the buffer's contents, so places in it are kept as
 * offsets.
 */
#include "core/database/delimited_records.h"

#include <algorithm>
#include <array>

#include "core/base/cp1252.h"
#include "core/database/text_line_reader_encoding.h"

namespace tabulon {

namespace {

constexpr size_t kBlock = 64 * 1024;

// The code points of Windows-1252's bytes 0x80 to 0x9F (the rest are Latin-1's own).
const std::array<int32_t, 256>& Cp1252CodePoints()
{
    // Built once, by decoding the UTF-8 form of each byte: 0x80 becomes E2 82 AC, which is 0x2000
    // + 0x80 + 0x2C = 0x20AC, the euro sign.
    static const std::array<int32_t, 256> table = [] {
        std::array<int32_t, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const std::string utf8 = Cp1252ToUtf8(std::string(1, char(b)));
            const auto* u = reinterpret_cast<const uint8_t*>(utf8.data());
            if (utf8.size() == 1) t[b] = u[0];
            else if (utf8.size() == 2) t[b] = ((u[0] & 0x1F) << 6) | (u[1] & 0x3F);
            else if (utf8.size() == 3) t[b] = ((u[0] & 0x0F) << 12) | ((u[1] & 0x3F) << 6) | (u[2] & 0x3F);
            else t[b] = 0xFFFD;
        }
        return t;
    }();
    return table;
}

} // namespace

bool TDelimitedRecords::Open(std::unique_ptr<OpenFile> file)
{
    file_ = std::move(file);
    if (!file_) return false;
    uint8_t start[3] = {};
    const size_t n = file_->Read(start, sizeof start);
    uint64_t skip = 0;
    if (n >= 3 && StartsWithByteOrderMark(start)) {
        encoding_ = DataTextEncoding::Utf8;
        skip = 3;
    } else if (n >= 2 && start[0] == 0xFF && start[1] == 0xFE) {
        encoding_ = DataTextEncoding::Utf16LE;
        skip = 2;
    } else if (n >= 2 && start[0] == 0xFE && start[1] == 0xFF) {
        encoding_ = DataTextEncoding::Utf16BE;
        skip = 2;
    } else {
        // The bytes read belong to the text, so the detection starts from the beginning again.
        file_->Seek(0);
        encoding_ = DetectTextEncoding(*file_, 0) == TextEncoding::Utf8 ? DataTextEncoding::Utf8
                                                                          : DataTextEncoding::Windows1252;
    }
    buffer_.resize(kBlock);
    return SeekTo(skip);
}

bool TDelimitedRecords::SeekTo(uint64_t position)
{
    // A character peeked at the old place must be forgotten, or the next Peek would return it at
    // the new one.
    peekLength_ = 0;
    if (position >= bufferStart_ && position <= bufferStart_ + end_) {
        pos_ = size_t(position - bufferStart_);
        return true;
    }
    if (!file_->Seek(position)) return false;
    bufferStart_ = position;
    pos_ = end_ = 0;
    // After a move back there may be more to read, though the end was met before.
    atEnd_ = false;
    return true;
}

bool TDelimitedRecords::Fill(size_t need)
{
    if (end_ - pos_ >= need) return true;
    if (atEnd_) return false;
    // The bytes not taken yet move to the front; the block after them is read.
    std::copy(buffer_.begin() + ptrdiff_t(pos_), buffer_.begin() + ptrdiff_t(end_), buffer_.begin());
    // Position() is bufferStart_ + pos_, so the start grows by what pos_ loses. With pos_ at 65535
    // of a first block, one byte moves to the front and bufferStart_ becomes 65535.
    bufferStart_ += pos_;
    end_ -= pos_;
    pos_ = 0;
    // A read may bring less than asked for; only one that brings nothing marks the end.
    while (end_ < need && !atEnd_) {
        const size_t got = file_->Read(buffer_.data() + end_, buffer_.size() - end_);
        if (got == 0) atEnd_ = true;
        end_ += got;
    }
    return end_ - pos_ >= need;
}

int32_t TDelimitedRecords::Peek()
{
    // Peeking again without a Take costs nothing and gives the same character.
    if (peekLength_ > 0) return peeked_;
    if (!Fill(1)) return -1;
    const uint8_t* b = buffer_.data() + pos_;
    switch (encoding_) {
    case DataTextEncoding::Windows1252:
        peekLength_ = 1;
        peeked_ = Cp1252CodePoints()[b[0]];
        break;
    case DataTextEncoding::Utf8: {
        // The lead byte tells the length. A file with the mark may still hold malformed
        // sequences: each of their bytes is a replacement character.
        const size_t length = b[0] < 0x80 ? 1 : b[0] < 0xC2 ? 0 : b[0] < 0xE0 ? 2 : b[0] < 0xF0 ? 3 : b[0] < 0xF5 ? 4 : 0;
        // Set up for the malformed case: each early exit below then takes one byte as a
        // replacement character, and decoding resumes at the very next byte.
        peekLength_ = 1;
        peeked_ = 0xFFFD;
        if (length == 0) break;
        if (length == 1) {
            peeked_ = b[0];
            break;
        }
        if (!Fill(length)) break;
        // Fill may have moved the bytes, so the pointer is taken anew.
        b = buffer_.data() + pos_;
        // The shift leaves the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
        int32_t c = b[0] & (0x7F >> length);
        for (size_t i = 1; i < length; ++i) {
            if ((b[i] & 0xC0) != 0x80) return peeked_;
            c = (c << 6) | (b[i] & 0x3F);
        }
        const int32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        // Refuses overlong forms such as E0 80 80, surrogates, and values above Unicode's last
        // code point.
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) break;
        peeked_ = c;
        peekLength_ = length;
        break;
    }
    case DataTextEncoding::Utf16LE:
    case DataTextEncoding::Utf16BE: {
        const bool le = encoding_ == DataTextEncoding::Utf16LE;
        const auto unit = [&](size_t at) {
            const uint8_t* u = buffer_.data() + pos_ + at;
            return int32_t(le ? u[0] | (u[1] << 8) : (u[0] << 8) | u[1]);
        };
        if (!Fill(2)) {
            peekLength_ = end_ - pos_;  // an odd last byte
            peeked_ = 0xFFFD;
            break;
        }
        const int32_t first = unit(0);
        peekLength_ = 2;
        peeked_ = first;
        if (first >= 0xD800 && first < 0xDC00 && Fill(4)) {
            const int32_t second = unit(2);
            if (second >= 0xDC00 && second < 0xE000) {
                // The units D83D DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
                peeked_ = 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
                peekLength_ = 4;
            } else {
                // The length stays 2, so the unit after a lone surrogate is decoded on its own.
                peeked_ = 0xFFFD;
            }
        } else if (first >= 0xD800 && first < 0xE000) {
            peeked_ = 0xFFFD;
        }
        break;
    }
    }
    // A zero would end the text where a record keeps it.
    if (peeked_ == 0) peeked_ = 0xFFFD;
    return peeked_;
}

void TDelimitedRecords::TakeInto(std::string& text)
{
    // Past the limit characters are still taken, just not kept, so the split into fields is not
    // disturbed. A character goes in whole or not at all.
    if (text.size() < kMaxFieldBytes) {
        // Well-formed UTF-8 is copied as it stands. A replacement character must be encoded, as
        // the bytes in the buffer may be the malformed ones or a zero.
        if (encoding_ == DataTextEncoding::Utf8 && peeked_ != 0xFFFD) {
            text.append(reinterpret_cast<const char*>(buffer_.data() + pos_), peekLength_);
        } else {
            AppendUtf8(text, peeked_);
        }
    }
    Take();
}

bool TDelimitedRecords::Next(std::vector<std::string>& fields)
{
    fields.clear();
    int32_t c = Peek();
    while (c == '\r' || c == '\n') {
        Take();
        c = Peek();
    }
    if (c < 0) return false;
    std::string field;
    for (;;) {
        field.clear();
        // Only a quote at the very start of a field opens a quoted part; elsewhere it is an
        // ordinary character.
        if (Peek() == '"') {
            Take();
            for (c = Peek(); c >= 0; c = Peek()) {
                if (c == '"') {
                    Take();
                    // Of a doubled quote the first is dropped and the second falls through to
                    // TakeInto: "a""b" gives a"b.
                    if (Peek() != '"') break;
                }
                TakeInto(field);
            }
        }
        // Also gathers what follows a closing quote, so "ab"cd is the field abcd.
        for (c = Peek(); c >= 0 && c != delimiter_ && c != '\r' && c != '\n'; c = Peek()) TakeInto(field);
        fields.push_back(field);
        if (c == delimiter_) {
            // The loop then reads another field even when the line ends here: with a comma as
            // delimiter, "a," has two fields, the second empty.
            Take();
            continue;
        }
        TakeLineEnd(c);
        return true;
    }
}

// Unlike Next, gives blank lines as empty strings. The field limit applies to the whole line here.
bool TDelimitedRecords::NextLine(std::string& line)
{
    line.clear();
    int32_t c = Peek();
    if (c < 0) return false;
    for (; c >= 0 && c != '\r' && c != '\n'; c = Peek()) TakeInto(line);
    TakeLineEnd(c);
    return true;
}

void TDelimitedRecords::TakeLineEnd(int32_t c)
{
    if (c == '\r') {
        Take();
        if (Peek() == '\n') Take();
    } else if (c == '\n') {
        Take();
    }
}

// A file that can't be opened gives an empty text. Line ends all become LF, and since whole lines
// are added the result can run past the block size.
std::string DataTextStart(const std::string& path, FileSystem& files)
{
    TDelimitedRecords records;
    if (!records.Open(files.OpenForReading(path))) return {};
    std::string text, line;
    while (text.size() < kBlock && records.NextLine(line)) text += line + '\n';
    return text;
}

} // namespace tabulon
