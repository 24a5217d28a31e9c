/*
 * Cuts a workbook stream into records and reads values across the pieces of a continued one.
 * BiffRecordStream gathers a record and its CONTINUE bodies as spans into the stream, without
 * copying, so the stream's bytes must outlive them. ContinuedReader walks those pieces as one
 * sequence; running out of bytes sets a failure that stays set, so a caller can read several
 * values and test Failed() once.
 */
#include "core/database/datafile/biff_records.h"

#include "core/base/byte_reader.h"

namespace tabulon {

bool BiffRecordStream::Next(BiffRecord& record)
{
    auto header = [&](size_t at, uint16_t& id, uint16_t& length) {
        // The position is compared first because Seek can put it past the end, where the unsigned
        // subtraction would wrap to a huge size.
        if (at > stream_.size() || stream_.size() - at < 4) return false;
        id = PeekU16(stream_.data() + at);
        length = PeekU16(stream_.data() + at + 2);
        return stream_.size() - at - 4 >= length;
    };
    uint16_t id, length;
    if (!header(pos_, id, length)) return false;
    record.id = id;
    record.data = stream_.subspan(pos_ + 4, length);
    record.continued.clear();
    pos_ += 4 + size_t(length);
    uint16_t nextId, nextLength;
    // A CONTINUE record cut short by the end of the stream ends the loop unconsumed: this record
    // is still delivered, and the following call returns false.
    while (header(pos_, nextId, nextLength) && nextId == biff::kContinue) {
        record.continued.push_back(stream_.subspan(pos_ + 4, nextLength));
        pos_ += 4 + size_t(nextLength);
    }
    return true;
}

ContinuedReader::ContinuedReader(const BiffRecord& record)
{
    pieces_.push_back(record.data);
    pieces_.insert(pieces_.end(), record.continued.begin(), record.continued.end());
}

bool ContinuedReader::NextPiece()
{
    // Empty pieces are passed over, so after true at least one byte can be read at pos_; Chars
    // relies on this for its option byte.
    while (piece_ + 1 < pieces_.size()) {
        ++piece_;
        pos_ = 0;
        if (!pieces_[piece_].empty()) return true;
    }
    return false;
}

bool ContinuedReader::AtEnd() const
{
    if (failed_) return true;
    if (pos_ < pieces_[piece_].size()) return false;
    for (size_t k = piece_ + 1; k < pieces_.size(); ++k) {
        if (!pieces_[k].empty()) return false;
    }
    return true;
}

uint8_t ContinuedReader::U8()
{
    if (failed_) return 0;
    if (pos_ >= pieces_[piece_].size() && !NextPiece()) {
        failed_ = true;
        return 0;
    }
    return pieces_[piece_][pos_++];
}

uint16_t ContinuedReader::U16()
{
    const uint8_t b0 = U8();
    // The low byte is read in its own statement because the operands of | have no fixed order of
    // evaluation.
    return uint16_t(b0 | U8() << 8);
}

uint32_t ContinuedReader::U32()
{
    const uint32_t lo = U16();
    return lo | uint32_t(U16()) << 16;
}

void ContinuedReader::Skip(uint64_t n)
{
    while (n > 0 && !failed_) {
        const size_t here = pieces_[piece_].size() - pos_;
        if (here == 0) {
            if (!NextPiece()) { failed_ = true; return; }
            continue;
        }
        const size_t step = n < here ? size_t(n) : here;
        pos_ += step;
        n -= step;
    }
}

std::u16string ContinuedReader::Chars(size_t count, bool wide)
{
    std::u16string out;
    while (out.size() < count && !failed_) {
        if (pos_ >= pieces_[piece_].size()) {
            if (!NextPiece()) { failed_ = true; break; }
            // The option byte is taken only while characters are still missing. With five
            // characters, three of them wide in a 6-byte rest, the next piece gives one option
            // byte and then the other two.
            wide = (pieces_[piece_][pos_++] & 0x01) != 0;
            continue;
        }
        if (wide) {
            if (pieces_[piece_].size() - pos_ < 2) { failed_ = true; break; }
            out += char16_t(PeekU16(pieces_[piece_].data() + pos_));
            pos_ += 2;
        } else {
            out += char16_t(pieces_[piece_][pos_++]);
        }
    }
    if (failed_) out.clear();
    return out;
}

} // namespace tabulon
