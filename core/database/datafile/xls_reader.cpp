/*
 * Reads the first worksheet of a BIFF workbook into a DataSheet. ReadXlsSheet picks the stream,
 * bare or out of a compound file, and Parse runs over its records in two stages. ReadGlobals comes
 * first, since it fills the tables of formats, XFs and shared strings that cell records name only
 * by index. ReadWorksheet then passes the sheet's own records to ReadCell, which adds numbers,
 * texts and widths to the sheet. The one state carried between cell records is pendingString_,
 * which links a formula to its text. On false the sheet may already hold part of the data.
 */
#include "core/database/datafile/xls_reader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/byte_reader.h"
#include "core/database/datafile/biff_records.h"
#include "core/database/datafile/code_page.h"
#include "core/database/datafile/compound_file.h"
#include "core/database/datafile/number_format.h"

namespace tabulon {

namespace {

// A BOF body starts with two 16-bit words: the version, then the type of the substream it opens.
constexpr uint16_t kBiff5 = 0x0500;
constexpr uint16_t kBiff8 = 0x0600;
constexpr uint16_t kGlobalsBof = 0x0005;
constexpr uint16_t kWorksheetBof = 0x0010;
constexpr int kUtf16CodePage = 1200;

// One parser serves one stream: the tables from the globals are filled but not cleared, so a
// second Parse would add to the first one's XFs and strings.
class XlsParser {
public:
    explicit XlsParser(DataSheet& sheet) : sheet_(sheet) {}
    bool Parse(std::span<const uint8_t> stream);

private:
    bool ReadGlobals(BiffRecordStream& records);
    bool ReadWorksheet(BiffRecordStream& records);
    void ReadCell(const BiffRecord& record);
    // DEFCOLWIDTH, STANDARDWIDTH and COLINFO; false for any other record.
    bool ReadColumnWidth(const BiffRecord& record);
    // The text a FORMULA record before it left pending.
    void ReadFormulaString(const BiffRecord& record);
    void ReadMulRk(const BiffRecord& record, ByteReader& in, uint16_t row, uint16_t column);
    // The cached result of a formula cell: a number, a truth value, an error, or a text
    // that follows in a STRING record.
    void ReadFormulaResult(ByteReader& in, uint16_t row, uint16_t column, uint16_t xf);

    // The flag is set with each conversion, so a sheet without any text keeps the textsUtf8 it
    // came with. Format codes pass through here too.
    std::string Text(const std::u16string& units)
    {
        sheet_.textsUtf8 = sheet_.wantUtf8;
        return Utf16ToCp1252(units, sheet_.replacedCharacters, sheet_.wantUtf8);
    }
    std::string Bytes8(std::span<const uint8_t> bytes);
    // A string with a 16-bit character count: BIFF8's unicode form or BIFF5's 8-bit form.
    std::optional<std::string> String16(ContinuedReader& in);
    const NumberFormat& FormatOfXf(uint16_t xf);
    void AddNumber(uint32_t row, uint32_t column, uint16_t xf, double value);
    void AddText(uint32_t row, uint32_t column, std::string text);

    DataSheet& sheet_;
    uint16_t version_ = kBiff8;
    // Matters to 8-bit strings only; BIFF8 strings go straight to Text. It holds until a CODEPAGE
    // record changes it.
    int codePage_ = 1252;
    std::map<uint16_t, std::string> formatCodes_;
    // The format id of each XF record in file order, because a cell names its XF by position.
    std::vector<uint16_t> xfFormats_;
    // Keyed by format id, not by XF, so XFs that share a format classify its code once.
    std::map<uint16_t, NumberFormat> formatCache_;
    std::vector<uint32_t> sst_;  // the sheet's string of each shared string
    std::optional<uint32_t> firstSheetOffset_;
    // A formula whose string value follows in the next STRING record.
    std::optional<std::pair<uint32_t, uint32_t>> pendingString_;
    // Lets STANDARDWIDTH win over DEFCOLWIDTH in whichever order the two records come.
    bool haveStandardWidth_ = false;
};

// Bit 1 says whether the upper 30 bits are an integer or the top of a double; bit 0 divides by
// 100. 0xC0E7 has both set: 0xC0E7 >> 2 is 12345, which gives 123.45. 0x3FF00000 has neither and
// is the double 1.0.
double RkValue(uint32_t rk)
{
    double value;
    if (rk & 0x02) {
        // The cast to a signed type comes before the shift so that negative integers keep their
        // sign: 0xFFFFFFFE gives -1.
        value = double(int32_t(rk) >> 2);
    } else {
        const uint64_t bits = uint64_t(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 0x01) ? value / 100 : value;
}

// Builds the value from the last byte down, so the result does not depend on the byte order of the
// machine.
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

// A code outside the table still yields a text, so the cell does not silently turn up empty.
const char* ErrorText(uint8_t code)
{
    switch (code) {
    case 0x00: return "#NULL!";
    case 0x07: return "#DIV/0!";
    case 0x0F: return "#VALUE!";
    case 0x17: return "#REF!";
    case 0x1D: return "#NAME?";
    case 0x24: return "#NUM!";
    case 0x2A: return "#N/A";
    default: return "#ERR!";
    }
}

std::string XlsParser::Bytes8(std::span<const uint8_t> bytes)
{
    // Code page 1200 in an Excel 5 file (Gnumeric writes it) means: a string with characters
    // beyond ASCII is UTF-16, its count in bytes; a plain ASCII string stays 8-bit. UTF-16 of
    // such text always has a zero or high byte, ASCII never has.
    if (codePage_ == kUtf16CodePage && bytes.size() % 2 == 0 &&
        std::any_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0 || b >= 0x80; })) {
        // The bytes 41 00 AC 20 become the units 0x0041 and 0x20AC, "A€".
        std::u16string units(bytes.size() / 2, u'\0');
        for (size_t i = 0; i < units.size(); ++i) units[i] = char16_t(PeekU16(bytes.data() + 2 * i));
        return Text(units);
    }
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    sheet_.textsUtf8 = sheet_.wantUtf8;
    return CodePageToCp1252(codePage_, raw, sheet_.replacedCharacters, sheet_.wantUtf8);
}

// Gives nullopt when the record ends before the string does, so callers add no half-read text.
std::optional<std::string> XlsParser::String16(ContinuedReader& in)
{
    const uint16_t count = in.U16();
    if (in.Failed()) return std::nullopt;
    if (version_ == kBiff8) {
        const uint8_t options = in.U8();
        // The run count and the phonetic size stand between the options and the characters. Their
        // values are not needed here, but they must be read or the characters would start too
        // early.
        if (options & 0x08) in.U16();   // formatting runs; they follow the characters
        if (options & 0x04) in.U32();   // phonetic data
        // Bit 0 of the options tells 16-bit characters from 8-bit ones. What follows the
        // characters stays unread, as the callers take a single string from a record.
        std::u16string units = in.Chars(count, options & 0x01);
        if (in.Failed()) return std::nullopt;
        return Text(units);
    }
    std::u16string bytes = in.Chars(count, false);
    if (in.Failed()) return std::nullopt;
    // Chars widened each byte to a 16-bit unit; this narrows them back, since Bytes8 must see the
    // raw bytes to judge the code page.
    std::vector<uint8_t> raw(bytes.begin(), bytes.end());
    return Bytes8(raw);
}

// A cell's XF leads to a format id, and the id to a code. An XF beyond the table counts as format
// 0 instead of failing the cell.
const NumberFormat& XlsParser::FormatOfXf(uint16_t xf)
{
    const uint16_t id = xf < xfFormats_.size() ? xfFormats_[xf] : 0;
    auto cached = formatCache_.find(id);
    if (cached != formatCache_.end()) return cached->second;
    // A FORMAT record of the file wins over the built-in table: writers put their own
    // spelling of the built-in codes there.
    auto code = formatCodes_.find(id);
    const NumberFormat format = ClassifyNumberFormat(
        code != formatCodes_.end() ? std::string_view(code->second) : BuiltInFormatCode(id));
    // The returned reference stays valid as the cache grows, because inserting into a std::map
    // does not move its elements.
    return formatCache_.emplace(id, format).first->second;
}

void XlsParser::AddNumber(uint32_t row, uint32_t column, uint16_t xf, double value)
{
    uint32_t flags;
    int16_t decimals;
    NumberCellFormat(FormatOfXf(xf), value, flags, decimals);
    sheet_.AddNumber(row, column, value, flags, decimals);
}

void XlsParser::AddText(uint32_t row, uint32_t column, std::string text)
{
    sheet_.AddText(row, column, std::move(text));
}

// The stream must open with the BOF of the workbook globals in one of the two versions; anything
// else is refused before the sheet is touched.
bool XlsParser::Parse(std::span<const uint8_t> stream)
{
    BiffRecordStream records(stream);
    BiffRecord bof;
    if (!records.Next(bof) || bof.id != biff::kBof || bof.data.size() < 4) return false;
    version_ = PeekU16(bof.data.data());
    if ((version_ != kBiff8 && version_ != kBiff5) || PeekU16(bof.data.data() + 2) != kGlobalsBof) {
        return false;
    }
    if (!ReadGlobals(records)) return false;

    // The first worksheet: where its BOUNDSHEET record points, else the next worksheet BOF.
    if (firstSheetOffset_ && *firstSheetOffset_ < stream.size()) {
        records.Seek(*firstSheetOffset_);
        BiffRecord at;
        const size_t pos = records.Position();
        if (records.Next(at) && at.id == biff::kBof && at.data.size() >= 4 &&
            PeekU16(at.data.data() + 2) == kWorksheetBof) {
            return ReadWorksheet(records);
        }
        // Back to where the try began, so that the scan below also sees the record just read.
        records.Seek(pos);
    }
    BiffRecord record;
    // Steps over whatever lies before the next worksheet, such as a chart sheet's substream.
    // Without a usable offset it starts right behind the globals.
    while (records.Next(record)) {
        if (record.id == biff::kBof && record.data.size() >= 4 &&
            PeekU16(record.data.data() + 2) == kWorksheetBof) {
            return ReadWorksheet(records);
        }
    }
    return false;
}

// Fails only on a FILEPASS record. The tables must be complete before ReadWorksheet runs, as a
// cell's index is looked up once, when the cell is read.
bool XlsParser::ReadGlobals(BiffRecordStream& records)
{
    BiffRecord record;
    while (records.Next(record)) {
        ByteReader in(record.data);
        switch (record.id) {
        case biff::kEof:
            return true;
        case biff::kFilePass:
            return false;  // encrypted
        case biff::kCodePage:
            codePage_ = in.U16();
            break;
        case biff::kDateMode:
            sheet_.dateBase = in.U16() == 1 ? DateBase::k1904 : DateBase::k1900;
            break;
        case biff::kFormat: {
            const size_t replacedBefore = sheet_.replacedCharacters;
            ContinuedReader text(record);
            const uint16_t id = text.U16();
            std::optional<std::string> code;
            if (version_ == kBiff8) {
                code = String16(text);
            } else {
                // BIFF5 counts the characters of a format code in one byte, where String16 expects
                // two.
                const uint8_t count = text.U8();
                std::u16string bytes = text.Chars(count, false);
                if (!text.Failed()) code = Bytes8(std::vector<uint8_t>(bytes.begin(), bytes.end()));
            }
            if (code) formatCodes_[id] = *code;
            // A currency sign Windows-1252 lacks is no character of the cells' texts.
            sheet_.replacedCharacters = replacedBefore;
            break;
        }
        case biff::kXf:
            // The font index comes first and is not used.
            in.Skip(2);
            // Each XF record adds one entry, even a cut one, so that later positions still match
            // the indexes in the cells.
            xfFormats_.push_back(in.U16());
            break;
        case biff::kBoundSheet: {
            const uint32_t offset = in.U32();
            in.U8();  // visibility
            const uint8_t type = in.U8();
            // Type 0 is a worksheet; chart and macro sheets are passed over, and only the first
            // match is kept.
            if (!in.Short() && type == 0 && !firstSheetOffset_) firstSheetOffset_ = offset;
            break;
        }
        case biff::kSst: {
            ContinuedReader sst(record);
            sst.U32();  // total references
            const uint32_t unique = sst.U32();
            // Each string takes at least three bytes, so the record's size bounds the count
            // whatever the header claims.
            for (uint32_t i = 0; i < unique && !sst.AtEnd(); ++i) {
                const uint16_t count = sst.U16();
                const uint8_t options = sst.U8();
                // Both sizes are kept, unlike in String16, because the next string starts only
                // after the runs and the phonetic data.
                const uint16_t runs = (options & 0x08) ? sst.U16() : 0;
                const uint32_t phonetic = (options & 0x04) ? sst.U32() : 0;
                std::u16string units = sst.Chars(count, options & 0x01);
                // A string cut short is not stored. Cells that point to it or beyond find their
                // index out of range and are left out.
                if (sst.Failed()) break;
                // Position i must stand for shared string i, so each string read adds one entry,
                // duplicates too.
                sst_.push_back(sheet_.AddString(Text(units)));
                // A formatting run takes four bytes: 3 runs and 10 phonetic bytes skip 22. The sum
                // is made in 64 bits because a large phonetic size plus the runs could wrap in 32.
                sst.Skip(uint64_t(runs) * 4 + phonetic);
            }
            break;
        }
        default:
            break;
        }
    }
    return true;  // a stream cut after the globals still has the cells it has
}

// Counts nested substreams so that only the sheet's own records reach ReadCell. A chart's BOF
// raises embedded to 1 and its EOF brings it back to 0; the next EOF is the sheet's and ends the
// read. A stream that stops without that EOF still counts as read.
bool XlsParser::ReadWorksheet(BiffRecordStream& records)
{
    BiffRecord record;
    int embedded = 0;  // charts and other substreams inside the sheet
    while (records.Next(record)) {
        // A false answer from the sheet abandons the read; the cells added so far are not taken
        // back.
        if (!sheet_.Reached(records.Position(), records.Size())) return false;
        if (record.id == biff::kBof) {
            ++embedded;
            continue;
        }
        if (record.id == biff::kEof) {
            if (embedded == 0) return true;
            --embedded;
            continue;
        }
        if (embedded == 0) ReadCell(record);
    }
    return true;
}

// These records all begin with row and column. ReadCell also uses the list to decide what ends the
// wait for a formula's text: other records may stand between a FORMULA and its STRING and must not
// end it.
bool IsCellRecord(uint16_t id)
{
    return id == biff::kNumber || id == biff::kRk || id == biff::kMulRk || id == biff::kLabelSst ||
           id == biff::kLabel || id == biff::kRString || id == biff::kFormula || id == biff::kBoolErr;
}

bool XlsParser::ReadColumnWidth(const BiffRecord& record)
{
    ByteReader in(record.data);
    switch (record.id) {
    case biff::kDefColWidth:
        if (!haveStandardWidth_) sheet_.defaultWidth = in.U16();
        return true;
    case biff::kStandardWidth:
        // The width is in 1/256 of a character, while DEFCOLWIDTH counts whole ones. 2560 gives
        // 10, and a fraction is cut off.
        sheet_.defaultWidth = uint16_t(in.U16() / 256);
        haveStandardWidth_ = true;
        return true;
    case biff::kColInfo: {
        const uint16_t first = in.U16();
        const uint16_t last = in.U16();
        const uint16_t width = in.U16();
        if (!in.Short()) sheet_.SetColumnWidth(first, last, uint16_t(width / 256));
        return true;
    }
    default:
        return false;
    }
}

// A STRING record that no formula waits for is ignored. The wait ends even when the text can't be
// read, so a later STRING can't land in this cell.
void XlsParser::ReadFormulaString(const BiffRecord& record)
{
    if (!pendingString_) return;
    ContinuedReader text(record);
    if (auto value = String16(text)) AddText(pendingString_->first, pendingString_->second, *value);
    pendingString_.reset();
}

// The reader already stands behind row and column. A record of 24 bytes holds 4 for those, three
// pairs of 6 and 2 for the last column: (24 - 6) / 6 = 3 cells.
void XlsParser::ReadMulRk(const BiffRecord& record, ByteReader& in, uint16_t row, uint16_t column)
{
    // Repeated (XF, RK) pairs, then the last column.
    if (record.data.size() < 6) return;
    const size_t count = (record.data.size() - 6) / 6;
    for (size_t k = 0; k < count; ++k) {
        const uint16_t xf = in.U16();
        const uint32_t rk = in.U32();
        // Columns are 16-bit, so a run that would pass the last possible one stops there.
        if (column + k > 0xFFFF) break;
        AddNumber(row, uint32_t(column + k), xf, RkValue(rk));
    }
}

void XlsParser::ReadFormulaResult(ByteReader& in, uint16_t row, uint16_t column, uint16_t xf)
{
    uint8_t result[8];
    in.Bytes(result, 8);
    if (in.Short()) return;
    // Two last bytes of 0xFF mark a result that is not a number. Read as a double they would be a
    // NaN, so no ordinary number is mistaken for the mark.
    if (result[6] != 0xFF || result[7] != 0xFF) {
        ByteReader value(std::span<const uint8_t>(result, 8));
        AddNumber(row, column, xf, ReadDouble(value));
    } else if (result[0] == 0) {
        // Only the place is noted here; ReadFormulaString adds the text when its record comes.
        pendingString_ = std::make_pair(uint32_t(row), uint32_t(column));
    } else if (result[0] == 1) {
        AddText(row, column, result[2] ? "TRUE" : "FALSE");
    } else if (result[0] == 2) {
        AddText(row, column, ErrorText(result[2]));
    }
    // 3: an empty string, a cell without a value
}

void XlsParser::ReadCell(const BiffRecord& record)
{
    if (ReadColumnWidth(record)) return;
    const uint16_t id = record.id;
    if (id == biff::kString) {
        ReadFormulaString(record);
        return;
    }
    if (!IsCellRecord(id)) return;
    // A new cell ends the wait for a formula's text; otherwise a later STRING could be put in the
    // wrong cell.
    pendingString_.reset();
    ByteReader in(record.data);
    const uint16_t row = in.U16();
    const uint16_t column = in.U16();
    // Must branch off before the XF is read, because here the XF belongs to the first of the
    // repeated pairs.
    if (id == biff::kMulRk) {
        ReadMulRk(record, in, row, column);
        return;
    }
    const uint16_t xf = in.U16();
    // Past this point the record has at least six bytes, which the subspan(6) below relies on.
    if (in.Short()) return;
    switch (id) {
    case biff::kNumber: {
        const double value = ReadDouble(in);
        if (!in.Short()) AddNumber(row, column, xf, value);
        break;
    }
    case biff::kRk: {
        const uint32_t rk = in.U32();
        if (!in.Short()) AddNumber(row, column, xf, RkValue(rk));
        break;
    }
    case biff::kLabelSst: {
        const uint32_t index = in.U32();
        // The string is already in the sheet, so the cell only refers to it. An index beyond the
        // table leaves the cell out.
        if (!in.Short() && index < sst_.size()) sheet_.AddStringCell(row, column, sst_[index]);
        break;
    }
    case biff::kLabel:
    case biff::kRString: {
        BiffRecord body;
        // Drops row, column and XF but keeps the continuation records, since a long text may run
        // on into them.
        body.data = record.data.subspan(6);
        body.continued = record.continued;
        ContinuedReader text(body);
        if (auto value = String16(text)) AddText(row, column, *value);
        break;
    }
    case biff::kFormula:
        ReadFormulaResult(in, row, column, xf);
        break;
    case biff::kBoolErr: {
        const uint8_t value = in.U8();
        const uint8_t isError = in.U8();
        if (in.Short()) break;
        if (isError) AddText(row, column, ErrorText(value));
        else AddText(row, column, value ? "TRUE" : "FALSE");
        break;
    }
    default:
        break;
    }
}

} // namespace

// A bare stream is known by the BOF id in its first two bytes; all else must open as a compound
// file.
bool ReadXlsSheet(std::span<const uint8_t> bytes, DataSheet& sheet)
{
    XlsParser parser(sheet);
    if (bytes.size() >= 2 && PeekU16(bytes.data()) == biff::kBof) return parser.Parse(bytes);
    CompoundFile file;
    if (!file.Open(bytes)) return false;
    // BIFF8 files name the stream "Workbook" and BIFF5 files "Book". Where a file has both, the
    // first is taken.
    auto stream = file.ReadStream("Workbook");
    if (!stream) stream = file.ReadStream("Book");
    if (!stream) return false;
    return parser.Parse(*stream);
}

} // namespace tabulon
