#pragma once
// Serves a delimited text file line by line and field by field, as the text import reads it.
//
// A line ends with CR LF, LF alone or CR alone; a last line without a line end is a line too.
// A field that starts with a double quote runs to its closing quote: the enclosing quotes are
// not part of its text, a doubled quote inside is one quote character, and delimiters and line
// ends inside belong to the field. A quote anywhere else is an ordinary character. The text is
// read as UTF-8 or Windows-1252 (see text_line_reader_encoding.h) and served as Windows-1252;
// a character that cannot be stored (a zero byte included, which would end the stored text)
// becomes "?". Lengths and limits count the served bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/base/file_system.h"
#include "core/database/text_line_reader_encoding.h"
#include "core/base/user_messages.h"

namespace tabulon {


class TTextLineReader {
public:
    // Characters of a line, the delimiters between its fields counted and the quotes that
    // enclose a field not. A longer line is reported on the console and cut after this
    // many; its rest is read as further lines.
    static constexpr size_t kMaxLineLength = 4095;
    // A longer field reads as empty.
    static constexpr size_t kMaxFieldLength = 255;

    // A file that cannot be opened, and anything but a plain file (a directory, a device, a
    // pipe), serves no line: the reader is at its end at once.
    TTextLineReader(UserMessages& ui, const std::string& path, uint64_t startOffset, uint8_t delimiter,
                    FileSystem& files = DiskFileSystem());
    // The same over bytes in memory, which must outlive the reader.
    TTextLineReader(UserMessages& ui, std::span<const uint8_t> bytes, uint8_t delimiter);
    ~TTextLineReader();
    TTextLineReader(const TTextLineReader&) = delete;
    TTextLineReader& operator=(const TTextLineReader&) = delete;

    bool IsOpen() const { return open_; }
    // True once a ReadLine found nothing left to read.
    bool AtEnd() const { return atEnd_; }
    TextEncoding Encoding() const { return encoding_; }

    // Makes the next line the current one. False at the end of the file (no line then) and
    // for a line cut at the length limit, whose first part is the current line. A quote that
    // opens a field and is never closed takes the rest of the file into the field (up to the
    // length limit), and the console names the line where it opened.
    bool ReadLine();
    // n calls of ReadLine, whatever their results; then LineCount starts again at 0.
    void SkipLines(uint32_t n);

    // Field n of the current line, counted from 1, with k the line's FieldCount: n = 0 and
    // n = k + 1 give an empty text; 1 <= n <= k its field, except that a field longer than
    // 255 gives false and an empty text; a larger n gives false and an empty text.
    bool GetField(size_t n, std::string& text);
    size_t FieldCount() const { return fields_.size(); }

    // Bytes of the source taken so far, from its start (a start offset counted), for progress.
    uint64_t BytesRead() const { return consumedBefore_ + blockPos_; }

    // Whole lines read since the start or the last SkipLines.
    uint64_t LineCount() const { return lineCount_; }
    // Characters that became "?" in the fields GetField served.
    uint64_t ReplacedCharacters() const { return replaced_; }
    // Fields GetField read as empty because they were too long.
    uint64_t LongFields() const { return longFields_; }

private:
    struct Field {
        size_t start = 0;
        size_t end = 0;
        size_t replaced = 0;
    };

    void Start(uint8_t delimiter);
    // Makes at least need bytes available from blockPos_, or every byte left.
    void Fill(size_t need)
    {
        if (blockEnd_ - blockPos_ < need && !sourceDone_) Refill(need);
    }
    void Refill(size_t need);
    // The next character as it is served, or -1 at the end; storable is false for a "?"
    // that stands for a character that could not be stored.
    int NextChar(bool& storable);
    // Takes, at most room, the bytes from blockPos_ on that are plain text where the line is
    // (no quote, zero byte or byte of a UTF-8 sequence; outside quotes no delimiter or line
    // end either) into the current field; the bulk of a file goes this way. How many.
    size_t TakeOrdinaryRun(bool inQuotes, size_t room);
    // The next byte without taking it, or -1 at the end.
    int PeekByte();
    // Counts the line ends among text taken into a field, for the lines named on the console.
    void CountLineEnds(const char* text, size_t n);

    UserMessages& ui_;
    std::unique_ptr<OpenFile> file_;
    bool open_ = false;
    bool atEnd_ = true;
    TextEncoding encoding_ = TextEncoding::Windows1252;
    uint8_t delimiter_ = '\t';
    bool quoting_ = true;

    std::vector<uint8_t> block_;
    const uint8_t* data_ = nullptr;
    size_t blockPos_ = 0;
    uint64_t consumedBefore_ = 0;  // bytes of the source before the block's first
    size_t blockEnd_ = 0;
    bool sourceDone_ = true;
    // The character a cut line could not take; the next line starts with it.
    int pendingChar_ = -1;
    bool pendingStorable_ = true;

    std::string text_;  // the current line's field texts, back to back
    std::vector<Field> fields_;
    uint64_t lineCount_ = 0;
    uint64_t fileLine_ = 1;  // the line of the file, counted from 1, where reading is
    bool afterCr_ = false;   // the last text taken ended with a carriage return
    uint64_t replaced_ = 0;
    uint64_t longFields_ = 0;
};

} // namespace tabulon
