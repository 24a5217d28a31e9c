/*
 * Turns the bytes of a dBASE table into cells of a DataSheet. ReadDbfSheet checks the header,
 * walks the field descriptors to learn where each field lies in a record, then steps through the
 * fixed-length records and passes each field's raw bytes to DbfTable, which converts them by field
 * type. A header that does not add up refuses the file, while a record area shorter than the
 * header claims only gives fewer rows.
 */
#include "core/database/datafile/dbf_reader.h"

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/byte_reader.h"
#include "core/database/datafile/code_page.h"

namespace tabulon {

namespace {

constexpr size_t kHeaderSize = 32;
constexpr size_t kDescriptorSize = 32;
// Ends the field descriptors; without it they run to the header's stated length.
constexpr uint8_t kHeaderEnd = 0x0D;
constexpr uint8_t kFileEnd = 0x1A;
constexpr uint16_t kDateWidth = 10;  // 12/31/1999

struct DbfField {
    char type = 'C';
    uint32_t offset = 0;  // within the record, after the deletion byte
    uint8_t length = 0;
    uint8_t decimals = 0;
};

// The result is a view into the same bytes, so it lives no longer than the file's buffer.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\0')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
    return text;
}

// Used for character fields, where leading blanks belong to the text and only the padding behind
// it goes.
std::string_view TrimRight(std::string_view text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
    return text;
}

class DbfTable {
public:
    DbfTable(DataSheet& sheet, int codePage) : sheet_(sheet), codePage_(codePage) {}

    // Code page 0 means that DbfCodePage knew no page for the language byte, so the converter that
    // guesses takes over. The sheet's UTF-8 flag is set here, hence a table without decoded text
    // leaves it unset.
    std::string Decode(std::string_view raw)
    {
        sheet_.textsUtf8 = sheet_.wantUtf8;
        if (codePage_ == 0) return GuessedTextToCp1252(raw, sheet_.replacedCharacters, sheet_.wantUtf8);
        return CodePageToCp1252(codePage_, raw, sheet_.replacedCharacters, sheet_.wantUtf8);
    }

    void AddField(uint32_t row, uint32_t column, const DbfField& field, std::string_view raw)
    {
        switch (field.type) {
        case 'N':
        case 'F': {
            const std::string_view text = Trim(raw);
            if (text.empty()) return;
            double value = 0;
            // The whole text must be consumed to count as a number: "12.5" becomes 12.5, but
            // "12,5" stops at the comma and is kept as text.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (error == std::errc() && end == text.data() + text.size()) {
                sheet_.AddNumber(row, column, value, 1, field.decimals);
            } else {
                sheet_.AddText(row, column, Decode(text));  // "***" of an overflow, and the like
            }
            return;
        }
        case 'D': {
            const std::string_view text = Trim(raw);
            if (text.empty()) return;
            int year = 0, month = 0, day = 0;
            double serial;
            // "19991231" splits into 1999, 12 and 31. The base must agree with the sheet's
            // dateBase, which this reader leaves at k1900. Whatever fails to convert is kept as
            // text, so nothing in the field is lost.
            if (text.size() == 8 && Digits(text.substr(0, 4), year) && Digits(text.substr(4, 2), month) &&
                Digits(text.substr(6, 2), day) &&
                DateToSerial(year, month, day, DateBase::k1900, serial)) {
                sheet_.AddNumber(row, column, serial, 0x40, 0);
            } else {
                sheet_.AddText(row, column, Decode(text));
            }
            return;
        }
        case 'L': {
            // Other characters, such as "?" or a blank for an undecided value, leave the cell
            // empty.
            const char c = raw.empty() ? ' ' : raw[0];
            if (c == 'T' || c == 't' || c == 'Y' || c == 'y') sheet_.AddText(row, column, "T");
            else if (c == 'F' || c == 'f' || c == 'N' || c == 'n') sheet_.AddText(row, column, "F");
            return;
        }
        case 'C':
            sheet_.AddText(row, column, Decode(TrimRight(raw)));
            return;
        default:
            return;  // memo pointers, binary and the like: no text of their own
        }
    }

private:
    // Blanks are not skipped, so the month " 1" of "1999 1 1" fails and the date stays text.
    static bool Digits(std::string_view text, int& value)
    {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size();
    }

    DataSheet& sheet_;
    int codePage_;
};

} // namespace

int DbfCodePage(uint8_t languageDriver)
{
    switch (languageDriver) {
    case 0x01: return 437;
    case 0x02: return 850;
    case 0x03: case 0x57: case 0x58: case 0x59: return 1252;
    case 0x64: return 852;
    case 0x26: case 0x65: return 866;
    case 0xC8: return 1250;
    case 0xC9: return 1251;
    default: return 0;
    }
}

bool ReadDbfSheet(std::span<const uint8_t> bytes, DataSheet& sheet)
{
    if (bytes.size() < kHeaderSize + 1) return false;
    ByteReader header(bytes);
    const uint8_t version = header.U8();
    // The mask lets variants with higher bits through, such as 0x83 and 0x8B. The three values
    // compared whole have other low bits and would fail it.
    if ((version & 0x07) != 0x03 && (version & 0x07) != 0x04 && version != 0x30 &&
        version != 0x31 && version != 0xF5) {
        return false;
    }
    header.Seek(4);
    const uint32_t recordCount = header.U32();
    const uint16_t headerLength = header.U16();
    const uint16_t recordLength = header.U16();
    // The header must lie within the file because the descriptor loop indexes bytes up to
    // headerLength, and recordLength is a divisor further down.
    if (headerLength < kHeaderSize + 1 || headerLength > bytes.size() || recordLength < 1) {
        return false;
    }
    const int codePage = DbfCodePage(bytes[29]);

    std::vector<DbfField> fields;
    // Byte 0 of a record is the deletion mark. Fields of lengths 10 and 8 get the offsets 1 and 11
    // and need a record of at least 19 bytes.
    uint32_t offset = 1;
    for (size_t at = kHeaderSize; at < headerLength && bytes[at] != kHeaderEnd;
         at += kDescriptorSize) {
        if (headerLength - at < kDescriptorSize) return false;
        DbfField field;
        // The name: up to 11 bytes, zero-terminated; ASCII in every dBASE version.
        size_t nameLength = 0;
        while (nameLength < 11 && bytes[at + nameLength] != 0) ++nameLength;
        sheet.columnNames.emplace_back(reinterpret_cast<const char*>(bytes.data() + at), nameLength);
        field.type = char(bytes[at + 11]);
        field.length = bytes[at + 16];
        field.decimals = bytes[at + 17];
        field.offset = offset;
        offset += field.length;
        // Keeps each field inside its record, so the views built in the record loop need no bounds
        // check of their own.
        if (offset > recordLength) return false;
        fields.push_back(field);
    }
    if (fields.empty() || fields.size() > DataSheet::kMaxColumns) return false;

    DbfTable table(sheet, codePage);
    for (size_t k = 0; k < fields.size(); ++k) {
        // A date is stored as 8 digits but shown with separators, which takes up to 10 characters.
        const uint16_t width = fields[k].type == 'D' ? kDateWidth : fields[k].length;
        sheet.SetColumnWidth(uint32_t(k), uint32_t(k), width);
    }
    // The header's count is capped by what the file holds: with a 97-byte header, 20-byte records
    // and 1097 bytes in all, at most 50 records are read.
    const size_t available = (bytes.size() - headerLength) / recordLength;
    const size_t records = std::min<size_t>(recordCount, available);
    uint32_t row = 0;
    for (size_t r = 0; r < records && row < DataSheet::kMaxRows; ++r) {
        const uint8_t* record = bytes.data() + headerLength + r * size_t(recordLength);
        if (record[0] == kFileEnd) break;
        if (!sheet.Reached(r, records)) return false;
        // The row number does not advance for a deleted record, so the rows stay without gaps: if
        // record 1 of 0 to 2 is deleted, records 0 and 2 become rows 0 and 1.
        if (record[0] == '*') continue;
        for (size_t k = 0; k < fields.size(); ++k) {
            const std::string_view raw(reinterpret_cast<const char*>(record) + fields[k].offset,
                                       fields[k].length);
            table.AddField(row, uint32_t(k), fields[k], raw);
        }
        ++row;
    }
    // Blank fields add no cells, so without this call trailing blank records and columns would
    // drop out of the used size.
    sheet.CoverAtLeast(row, uint32_t(fields.size()));
    return true;
}

} // namespace tabulon
