/*
 * Reads 1-2-3 and Symphony worksheets, which are a chain of records, each with a two-byte type, a
 * two-byte length and a body. ReadWksSheet checks the opening record and walks the chain: window
 * and column records set formats and widths, and value records become cells whose flags come from
 * WksCellFormat. A cell takes the default format known when it is read, so a window record acts
 * only on the cells behind it. Records too short for their type are skipped, and a chain that
 * breaks off keeps the cells read so far.
 */
#include "core/database/datafile/wks_reader.h"

#include <cstring>
#include <string>

#include "core/base/byte_reader.h"
#include "core/database/datafile/code_page.h"

namespace tabulon {

namespace {

constexpr uint16_t kBof = 0x00;
constexpr uint16_t kEof = 0x01;
constexpr uint16_t kRange = 0x06;
constexpr uint16_t kWindow1 = 0x07;
constexpr uint16_t kColumnWidth = 0x08;
constexpr uint16_t kBlank = 0x0C;
constexpr uint16_t kInteger = 0x0D;
constexpr uint16_t kNumber = 0x0E;
constexpr uint16_t kLabel = 0x0F;
constexpr uint16_t kFormula = 0x10;
constexpr uint16_t kFirstRevision = 0x0404;  // 1-2-3
constexpr uint16_t kLastRevision = 0x0406;   // Symphony 0x0405, 1-2-3 release 2 0x0406
// Type 7 with low bits 1, which WksCellFormat answers with the general format.
constexpr uint8_t kGeneralFormat = 0x71;     // special format 1
constexpr uint16_t kDefaultWidth = 9;

// Builds the value from the last byte to the first, so the file's little-endian order is read
// rightly whatever the byte order of the machine.
double ReadDouble(ByteReader& in)
{
    uint8_t b[8];
    in.Bytes(b, 8);
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = bits << 8 | b[i];
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A label's text starts with its alignment prefix: ' left, " right, ^ centred, \ repeated.
std::string_view LabelText(std::span<const uint8_t> body)
{
    std::string_view text(reinterpret_cast<const char*>(body.data()), body.size());
    const size_t zero = text.find('\0');
    if (zero != std::string_view::npos) text = text.substr(0, zero);
    // Only one prefix character goes: a label stored as ''90 keeps its second apostrophe and reads
    // '90.
    if (!text.empty() && (text[0] == '\'' || text[0] == '"' || text[0] == '^' || text[0] == '\\')) {
        text.remove_prefix(1);
    }
    return text;
}

} // namespace

// Bits 4 to 6 hold the type and the low four bits the decimals, or the special form for type 7;
// the top bit is ignored. 0x32 is type 3 with 2 decimals, a percent with flags 8 | 1 = 9, and 0xB2
// gives the same.
NumberFormat WksCellFormat(uint8_t format, uint8_t defaultFormat)
{
    const int type = (format >> 4) & 0x07;
    const int low = format & 0x0F;
    NumberFormat result;
    result.general = false;
    result.decimals = int16_t(low);
    switch (type) {
    case 0: result.flags = 1; return result;      // fixed
    case 1: result.flags = 2; return result;      // scientific
    case 2: result.flags = 4 | 1; return result;  // currency
    case 3: result.flags = 8 | 1; return result;  // percent
    case 4: result.flags = 1; return result;      // comma: fixed, the separators are not kept
    case 7: break;
    default: return NumberFormat{};               // unused types
    }
    result.decimals = 0;
    switch (low) {
    case 2: case 9: result.flags = 0x40; return result;   // day-month-year, international date 1
    case 3: case 10: result.flags = 0x80; return result;  // day-month, international date 2
    case 4: result.flags = 0x100; return result;          // month-year
    case 7: case 8: case 11: case 12: result.flags = 0x400; return result;  // the time forms
    case 15:
        // Low bits of 0x7F mean "use the sheet's default". The recursion goes one level at most: a
        // default that is itself 0x7F fails this test and becomes general, and any other default
        // cannot reach this case again.
        if ((defaultFormat & 0x7F) != (format & 0x7F)) return WksCellFormat(defaultFormat, kGeneralFormat);
        return NumberFormat{};
    default: return NumberFormat{};  // +/-, general, text, hidden
    }
}

bool ReadWksSheet(std::span<const uint8_t> bytes, DataSheet& sheet)
{
    ByteReader in(bytes);
    const uint16_t firstType = in.U16();
    const uint16_t firstLength = in.U16();
    const uint16_t revision = in.U16();
    // The three reads come first and are judged together, so a file too short for them is refused
    // here.
    if (in.Short() || firstType != kBof || firstLength != 2 || revision < kFirstRevision ||
        revision > kLastRevision) {
        return false;
    }
    sheet.defaultWidth = kDefaultWidth;
    uint8_t defaultFormat = kGeneralFormat;
    // Past the opening record: 4 bytes of type and length, then the 2 bytes of the revision.
    size_t pos = 6;
    // pos never exceeds the size, because a body is checked against the remaining bytes before it
    // is stepped over; otherwise this unsigned difference would wrap.
    while (bytes.size() - pos >= 4) {
        if (!sheet.Reached(pos, bytes.size())) return false;
        const uint16_t type = PeekU16(bytes.data() + pos);
        const uint16_t length = PeekU16(bytes.data() + pos + 2);
        pos += 4;
        if (bytes.size() - pos < length) break;  // a record cut off by the end of the file
        const std::span<const uint8_t> body = bytes.subspan(pos, length);
        pos += length;
        ByteReader rec(body);
        if (type == kEof) break;
        if (type == kRange || type == kBlank) continue;  // the used size comes from the values
        if (type == kWindow1) {
            rec.Seek(4);
            const uint8_t format = rec.U8();
            rec.Skip(1);
            const uint16_t width = rec.U16();
            // Format and width are taken over only when both could be read, so a short record
            // changes neither.
            if (!rec.Short()) {
                defaultFormat = format;
                // A width outside 1 to 255 leaves the earlier default in place.
                if (width > 0 && width < 256) sheet.defaultWidth = width;
            }
            continue;
        }
        if (type == kColumnWidth) {
            const uint16_t column = rec.U16();
            const uint8_t width = rec.U8();
            if (!rec.Short()) sheet.SetColumnWidth(column, column, width);
            continue;
        }
        if (type != kInteger && type != kNumber && type != kLabel && type != kFormula) continue;
        // The value records share a five-byte start of format, column and row; what follows
        // depends on the type.
        const uint8_t format = rec.U8();
        const uint16_t column = rec.U16();
        const uint16_t row = rec.U16();
        if (rec.Short()) continue;
        if (type == kLabel) {
            sheet.textsUtf8 = sheet.wantUtf8;
            // The text begins at byte 5, right after the shared start, which the check above has
            // found complete.
            sheet.AddText(row, column, GuessedTextToCp1252(LabelText(body.subspan(5)),
                                                           sheet.replacedCharacters, sheet.wantUtf8));
            continue;
        }
        double value;
        if (type == kInteger) {
            value = rec.I16();
        } else {
            value = ReadDouble(rec);  // a formula's body begins with its last computed value
        }
        // Checked a second time because the value itself may be cut off even when the shared start
        // was whole.
        if (rec.Short()) continue;
        uint32_t flags;
        int16_t decimals;
        // A general format derives its decimals from the value, so this must follow the read.
        NumberCellFormat(WksCellFormat(format, defaultFormat), value, flags, decimals);
        sheet.AddNumber(row, column, value, flags, decimals);
    }
    // Reaching the end of the bytes without an end record still counts as success, even when no
    // cell was found.
    return true;
}

} // namespace tabulon
