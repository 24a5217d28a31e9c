#pragma once
// A delimited text file read record by record as UTF-8, for merging straight from the file:
// nothing is converted to Windows-1252 and nothing is held but the record being read. The
// file is UTF-8 when it starts with UTF-8's byte-order mark or is well-formed UTF-8
// throughout, UTF-16 when it starts with a UTF-16 byte-order mark (either byte order), else
// Windows-1252.
//
// Records are split as the text import splits lines: a field that starts with a double quote
// runs to its closing quote (a doubled quote inside is one quote; delimiters and line ends
// inside belong to the field); a record ends with CR LF, LF or CR; lines with nothing on
// them are no records.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/file_system.h"

namespace tabulon {

enum class DataTextEncoding { Utf8, Utf16LE, Utf16BE, Windows1252 };

class TDelimitedRecords {
public:
    // A field keeps at most this many bytes; the rest of a longer one is read past.
    static constexpr size_t kMaxFieldBytes = 4096;

    // Takes the file from its start; false when there is none.
    bool Open(std::unique_ptr<OpenFile> file);
    // A character of the file's text (ASCII: Tab, comma, ...).
    void SetDelimiter(uint8_t delimiter) { delimiter_ = delimiter; }
    DataTextEncoding Encoding() const { return encoding_; }

    // The next record's fields; false at the end of the file.
    bool Next(std::vector<std::string>& fields);
    // The next line as it stands, quotes and all; false at the end of the file.
    bool NextLine(std::string& line);
    // Where the next record starts, in bytes of the file; SeekTo goes back there.
    uint64_t Position() const { return bufferStart_ + pos_; }
    bool SeekTo(uint64_t position);
    // Whether reading the file failed (rather than met its end).
    bool ReadFailed() const { return file_ && file_->ReadFailed(); }

private:
    // The next character without taking it: a code point, -1 at the end.
    int32_t Peek();
    void Take() { pos_ += peekLength_, peekLength_ = 0; }
    // Appends the peeked character as UTF-8 to text (up to the field limit) and takes it.
    void TakeInto(std::string& text);
    // Takes the line end c starts (CR LF, CR or LF), if c is one.
    void TakeLineEnd(int32_t c);
    bool Fill(size_t need);

    std::unique_ptr<OpenFile> file_;
    DataTextEncoding encoding_ = DataTextEncoding::Windows1252;
    uint8_t delimiter_ = '\t';
    std::vector<uint8_t> buffer_;
    size_t pos_ = 0, end_ = 0;
    uint64_t bufferStart_ = 0;
    bool atEnd_ = false;
    int32_t peeked_ = -1;
    size_t peekLength_ = 0;
};

// The bytes of a data text as UTF-8: the first 64 KiB of a file decoded as TDelimitedRecords
// would read it, for guessing its delimiter.
std::string DataTextStart(const std::string& path, FileSystem& files = DiskFileSystem());

} // namespace tabulon
