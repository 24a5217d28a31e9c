/*
 * Splits delimited text into lines and fields, from a file read in blocks or from bytes in memory.
 * Fill keeps enough bytes ahead, NextChar decodes one character, and ReadLine runs the quote and
 * delimiter rules, with TakeOrdinaryRun copying plain stretches in bulk. A line's fields lie back
 * to back in text_, and fields_ holds their bounds, so GetField serves only the line last read. A
 * character that did not fit a line waits in pendingChar_ for the next ReadLine.
 */
#include "core/database/text_line_reader.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/base/translation.h"
#include "core/base/user_messages.h"

namespace tabulon {

namespace {

constexpr size_t kBlockSize = 65536;
// The longest UTF-8 sequence: a character is decoded only when it lies whole in the block.
constexpr size_t kLongestSequence = 4;

} // namespace

TTextLineReader::TTextLineReader(UserMessages& ui, const std::string& path, uint64_t startOffset,
                                 uint8_t delimiter, FileSystem& files)
    : ui_(ui)
{
    // Only plain files: a device or a pipe could go on for ever.
    std::error_code ec;
    // Each early return leaves open_ false and atEnd_ true, so the reader serves no line.
    if (!std::filesystem::is_regular_file(path, ec)) return;
    file_ = files.OpenForReading(path);
    if (file_ && startOffset != 0 && !file_->Seek(startOffset)) file_ = nullptr;
    if (!file_) return;
    consumedBefore_ = startOffset;
    // Detection reads through the file and then seeks back to startOffset, so it must come before
    // the first block is filled.
    encoding_ = DetectTextEncoding(*file_, startOffset);
    block_.resize(kBlockSize);
    data_ = block_.data();
    sourceDone_ = false;
    Start(delimiter);
    // A byte order mark counts only at the very start of the file and must not become part of the
    // first field. Fill may find fewer than three bytes, which the check allows for.
    if (startOffset == 0 && encoding_ == TextEncoding::Utf8) {
        Fill(3);
        if (StartsWithByteOrderMark({data_ + blockPos_, blockEnd_ - blockPos_})) blockPos_ += 3;
    }
}

TTextLineReader::TTextLineReader(UserMessages& ui, std::span<const uint8_t> bytes, uint8_t delimiter)
    : ui_(ui)
{
    encoding_ = DetectTextEncoding(bytes);
    data_ = bytes.data();
    blockEnd_ = bytes.size();
    // Keeps Fill from calling Refill, which needs the file and the block that this constructor
    // does not set up.
    sourceDone_ = true;
    Start(delimiter);
    if (encoding_ == TextEncoding::Utf8 && StartsWithByteOrderMark(bytes)) blockPos_ = 3;
}

TTextLineReader::~TTextLineReader() = default;

void TTextLineReader::Start(uint8_t delimiter)
{
    open_ = true;
    atEnd_ = false;
    delimiter_ = delimiter;
    // With the quote itself as the delimiter a quote can only separate.
    quoting_ = delimiter != '"';
}

// Moves the unread bytes to the front and reads behind them, so a character split between two
// blocks becomes whole. BytesRead does not change by the move: with blockPos_ at 65534,
// consumedBefore_ grows by 65534 and blockPos_ drops to 0. Needs data_ to point at block_.
void TTextLineReader::Refill(size_t need)
{
    const size_t left = blockEnd_ - blockPos_;
    consumedBefore_ += blockPos_;
    std::memmove(block_.data(), block_.data() + blockPos_, left);
    blockPos_ = 0;
    blockEnd_ = left;
    while (blockEnd_ < need && !sourceDone_) {
        const size_t n = file_->Read(block_.data() + blockEnd_, block_.size() - blockEnd_);
        blockEnd_ += n;
        // A read error ends the file where it happened; what was read stays.
        if (n == 0) sourceDone_ = true;
    }
}

int TTextLineReader::NextChar(bool& storable)
{
    // The held character precedes everything still in the block, so it has to be served first.
    if (pendingChar_ >= 0) {
        const int c = pendingChar_;
        storable = pendingStorable_;
        pendingChar_ = -1;
        return c;
    }
    Fill(kLongestSequence);
    if (blockPos_ >= blockEnd_) return -1;
    const uint8_t b = data_[blockPos_];
    if (b < 0x80 || encoding_ == TextEncoding::Windows1252) {
        ++blockPos_;
        storable = b != 0;
        return b != 0 ? b : '?';
    }
    const TDecodedChar d = DecodeUtf8Char({data_ + blockPos_, blockEnd_ - blockPos_});
    blockPos_ += d.length;
    storable = d.storable;
    return d.code;
}

int TTextLineReader::PeekByte()
{
    Fill(1);
    return blockPos_ < blockEnd_ ? data_[blockPos_] : -1;
}

size_t TTextLineReader::TakeOrdinaryRun(bool inQuotes, size_t room)
{
    const uint8_t* p = data_ + blockPos_;
    // Does not refill: at the end of the block the run is just shorter or empty, and NextChar then
    // fetches more.
    const size_t available = std::min(blockEnd_ - blockPos_, room);
    const bool anyByte = encoding_ == TextEncoding::Windows1252;
    size_t n = 0;
    while (n < available) {
        const uint8_t b = p[n];
        if (b == 0 || b == '"' || (b >= 0x80 && !anyByte)) break;
        if (!inQuotes && (b == delimiter_ || b == '\r' || b == '\n')) break;
        ++n;
    }
    text_.append(reinterpret_cast<const char*>(p), n);
    if (inQuotes) CountLineEnds(reinterpret_cast<const char*>(p), n);
    blockPos_ += n;
    return n;
}

void TTextLineReader::CountLineEnds(const char* text, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        // CR LF counts once, at the CR. afterCr_ outlives the call, because the two may arrive in
        // separate runs.
        if (text[i] == '\r' || (text[i] == '\n' && !afterCr_)) ++fileLine_;
        afterCr_ = text[i] == '\r';
    }
}

bool TTextLineReader::ReadLine()
{
    text_.clear();
    fields_.clear();
    if (atEnd_) return false;

    Field field;
    size_t length = 1;  // the delimiter before the first field
    bool inQuotes = false;
    bool atFieldStart = true;
    bool anything = false;
    uint64_t quoteLine = 0;
    auto endField = [&] {
        field.end = text_.size();
        fields_.push_back(field);
        // The next field starts where this one ended: a,b is stored as "ab" with bounds 0 to 1 and
        // 1 to 2.
        field = Field{text_.size(), text_.size(), 0};
        atFieldStart = true;
    };
    // length counts the delimiter before the first field as well.
    auto fits = [&] { return length <= kMaxLineLength; };
    auto cut = [&](int c, bool storable) {
        pendingChar_ = c;
        pendingStorable_ = storable;
        endField();
        ui_.ConsoleLine(Tr("Messages", "Line too long, 4095 max "));
        return false;
    };

    for (;;) {
        // The run is skipped while a character is pending, as it would overtake it, and at the
        // start of a field, where the first character must clear atFieldStart; otherwise a later
        // quote could pass for an opening one.
        if (pendingChar_ < 0 && (inQuotes || !atFieldStart)) {
            // length starts at 1, so a new line has room for 4095 characters; at length 4000 there
            // is room for 96. At 4096 the room is 0 and the next character or delimiter causes the
            // cut.
            const size_t room = length <= kMaxLineLength ? kMaxLineLength + 1 - length : 0;
            const size_t taken = TakeOrdinaryRun(inQuotes, room);
            length += taken;
            anything = anything || taken > 0;
        }
        bool storable = true;
        const int c = NextChar(storable);
        if (c < 0) {
            // Nothing was read since the last line end, so a file that ends with a line end gets
            // no extra empty line.
            if (!anything) {
                atEnd_ = true;
                return false;
            }
            if (inQuotes) {
                ui_.ConsoleLine(tabulon::Fill(Tr("Messages", "Line %1: the quote that opens a field is not closed; the field ends at the end of the file"),
                                     {std::to_string(quoteLine)}));
            }
            endField();
            break;
        }
        anything = true;
        if (storable && inQuotes && c == '"') {
            // A single quote closes the field's quoting, and text after it still joins the field:
            // "ab"c gives abc. Of a doubled quote the second is passed over here and the first is
            // stored below.
            if (PeekByte() != '"') {
                inQuotes = false;
                continue;
            }
            ++blockPos_;
        } else if (storable && !inQuotes) {
            // Line ends are not tested against the limit, so a line of exactly 4095 characters is
            // still whole.
            if (c == '\r' || c == '\n') {
                if (c == '\r' && PeekByte() == '\n') ++blockPos_;
                ++fileLine_;
                afterCr_ = false;
                endField();
                break;
            }
            if (c == delimiter_) {
                if (!fits()) return cut(c, storable);
                ++length;
                endField();
                continue;
            }
            if (c == '"' && atFieldStart && quoting_) {
                inQuotes = true;
                quoteLine = fileLine_;
                atFieldStart = false;
                continue;
            }
        }
        if (!fits()) return cut(c, storable);
        text_ += static_cast<char>(c);
        if (inQuotes) CountLineEnds(&text_.back(), 1);
        ++length;
        if (!storable) ++field.replaced;
        atFieldStart = false;
    }
    ++lineCount_;
    return true;
}

void TTextLineReader::SkipLines(uint32_t n)
{
    if (atEnd_) return;
    // Each part of a cut line counts as one line here, just as the scan counts it as one row.
    for (uint32_t i = 0; i < n; ++i) ReadLine();
    lineCount_ = 0;
}

bool TTextLineReader::GetField(size_t n, std::string& text)
{
    text.clear();
    const size_t k = fields_.size();
    if (n == 0 || n == k + 1) return true;
    if (n > k) return false;
    const Field& f = fields_[n - 1];
    if (f.end - f.start > kMaxFieldLength) {
        // Both counters rise with every call, so asking twice for the same field counts its losses
        // twice.
        ++longFields_;
        return false;
    }
    text.assign(text_, f.start, f.end - f.start);
    replaced_ += f.replaced;
    return true;
}

} // namespace tabulon
