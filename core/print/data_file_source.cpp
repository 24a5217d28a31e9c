/*
 * Turns a delimited text file, or a spreadsheet or database, into fixed-length records that can be
 * read by number. OpenFile picks the row reader and goes through the file once, counting its rows
 * and measuring each column. TieColumns then gives each field a column and lays out the record
 * from those measurements; Open does both, choosing the columns itself. After that, Read fetches
 * rows by number and packs them into the caller's buffer. A file must have been opened before
 * TieColumns, which relies on records_.
 */
#include "core/print/data_file_source.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "core/base/byte_reader.h"
#include "core/base/cp1252.h"
#include "core/database/datafile/cell_to_text.h"
#include "core/database/delimited_records.h"

namespace tabulon {

// The rows of the file, each a list of UTF-8 texts.
class TDataFileRecords {
public:
    virtual ~TDataFileRecords() = default;
    virtual int64_t Count() const = 0;
    // The index counts data rows from 0, without skipped rows or header, and must be below
    // Count(): the implementations do not check it. False means the row could not be read.
    virtual bool Row(int64_t index, std::vector<std::string>& cells) = 0;
    // The columns' own names (a header row or a database's fields); empty when none.
    std::vector<std::string> names;
    // The most columns a row has, and the longest text of each, in bytes.
    size_t columns = 0;
    // Can be shorter than columns: a header of five names over rows of three cells gives columns 5
    // but only three lengths here.
    std::vector<size_t> longest;

protected:
    // Called once for each data row while the file is opened; header names are not measured, so
    // they never widen a field.
    void Measure(const std::vector<std::string>& cells)
    {
        columns = std::max(columns, cells.size());
        if (longest.size() < cells.size()) longest.resize(cells.size());
        for (size_t c = 0; c < cells.size(); ++c) longest[c] = std::max(longest[c], cells[c].size());
    }
};

namespace {

// A delimited text file: where each record starts, found in one pass.
class TTextRecords : public TDataFileRecords {
public:
    std::optional<std::string> Open(const TDataFileRequest& request, FileSystem& files)
    {
        if (!reader_.Open(files.OpenForReading(request.Path))) return request.Path + ": the file cannot be read.";
        reader_.SetDelimiter(request.Delimiter);
        std::vector<std::string> cells;
        for (uint32_t i = 0; i < request.Skip && reader_.Next(cells); ++i) {
        }
        if (request.Header && reader_.Next(cells)) {
            names = cells;
            columns = cells.size();
        }
        for (;;) {
            // Taken before Next, which moves past the record; Row later seeks back to this start.
            const uint64_t at = reader_.Position();
            if (!reader_.Next(cells)) break;
            starts_.push_back(at);
            Measure(cells);
        }
        // Next also returns false when reading breaks off, so the end of the loop alone does not
        // prove that the whole file was seen.
        if (reader_.ReadFailed()) return request.Path + ": the file cannot be read.";
        return std::nullopt;
    }
    int64_t Count() const override { return int64_t(starts_.size()); }
    bool Row(int64_t index, std::vector<std::string>& cells) override
    {
        return reader_.SeekTo(starts_[size_t(index)]) && reader_.Next(cells);
    }

private:
    TDelimitedRecords reader_;
    std::vector<uint64_t> starts_;
};

// A spreadsheet or database through the readers, which load its first sheet.
class TSheetRecords : public TDataFileRecords {
public:
    ~TSheetRecords() override
    {
        // Shutting down here covers the early returns of Open as well, which do no clean-up of
        // their own.
        if (reader_) reader_->DSysExit();
    }
    std::optional<std::string> Open(const TDataFileRequest& request, const std::vector<DataFileFormat>& formats,
                                    FileSystem& files)
    {
        const std::string cannot = request.Path + ": the file cannot be read.";
        reader_ = MakeDataFileReader(request.Path, formats);
        if (!reader_ || !reader_->DsysInit()) return cannot;
        // UTF-8 is asked for before the file is opened, and whether the texts really come that way
        // is learned after; otherwise Cells converts them from code page 1252.
        reader_->SetUtf8Texts(true);
        if (!reader_->DFileOpenRead(request.Path, files)) return cannot;
        utf8_ = reader_->DFileTextsUtf8();
        uint32_t rows = 0, used = 0;
        if (!reader_->DFileGetActiveSize(rows, used)) return cannot;
        columns_ = used;
        std::vector<std::string> cells;
        for (const std::string& name : reader_->DFileColumnNames()) names.push_back(Cp1252ToUtf8(name));
        // Names the reader supplies itself win, and then no row is used up as a header.
        if (names.empty() && request.Header && rows > 0) {
            if (!Cells(0, cells)) return cannot;
            names = cells;
            first_ = 1;
        }
        // With 101 rows and a header, first_ is 1 and the count 100, so record 0 is sheet row 1.
        count_ = int64_t(rows) - first_;
        columns = names.size();
        for (int64_t r = 0; r < count_; ++r) {
            // One unreadable cell anywhere makes the whole file fail here, before any record is
            // handed out.
            if (!Row(r, cells)) return cannot;
            Measure(cells);
        }
        return std::nullopt;
    }
    int64_t Count() const override { return count_; }
    bool Row(int64_t index, std::vector<std::string>& cells) override { return Cells(uint32_t(index + first_), cells); }

private:
    bool Cells(uint32_t row, std::vector<std::string>& cells)
    {
        // Back to the sheet's full width, since the trimming below may have shortened the list on
        // the previous call.
        cells.resize(columns_);
        DataCellAttributes a;
        std::string text;
        for (uint32_t c = 0; c < columns_; ++c) {
            if (!reader_->DFileSetCursor(row, c) || !reader_->DFileCellGetAttributes(a) ||
                !CellToText(*reader_, a.type, a.width, a.decimals, a.flags, text)) {
                return false;
            }
            // A text cut to a cell's length may have lost the end of its last character.
            while (utf8_ && !text.empty() && !IsValidUtf8(text)) text.pop_back();
            cells[c] = utf8_ ? text : Cp1252ToUtf8(text);
        }
        // Empty cells at the end of a row are no columns of it.
        while (!cells.empty() && cells.back().empty()) cells.pop_back();
        // A blank row gives an empty list but still counts as a record.
        return true;
    }

    std::unique_ptr<DataFileReader> reader_;
    // The sheet's full width, read for every row; the inherited columns counts only up to the last
    // cell filled in some row or header.
    uint32_t columns_ = 0;
    bool utf8_ = false;
    int64_t first_ = 0;
    int64_t count_ = 0;
};

bool SameName(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal reads as many bytes of b as a has. Bytes are
    // compared, so both names must be in the same encoding.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The column a --map value names: a header name, else a 1-based number.
std::optional<size_t> NamedColumn(const std::string& column, const std::vector<std::string>& names, size_t columns)
{
    // Names go before numbers, so a column headed "2" is found by "2" wherever it stands. Of equal
    // names the first wins.
    for (size_t c = 0; c < names.size(); ++c) {
        if (SameName(names[c], column)) return c;
    }
    // At most eight digits, so std::stoul cannot overflow. "3" gives index 2, and "0" gives no
    // column.
    if (!column.empty() && column.size() < 9 && std::all_of(column.begin(), column.end(), ::isdigit)) {
        const size_t n = std::stoul(column);
        if (n >= 1 && n <= columns) return n - 1;
    }
    return std::nullopt;
}

// "the columns "Name", "City"" or "the columns 1 to 3", for a message.
std::string ColumnsText(const std::vector<std::string>& names, size_t columns)
{
    if (columns == 0) return "the file has no columns";
    if (names.empty()) return columns == 1 ? "the file has column 1" : "the file has columns 1 to " + std::to_string(columns);
    std::string text = "the columns are ";
    for (size_t c = 0; c < names.size(); ++c) text += (c > 0 ? ", \"" : "\"") + names[c] + "\"";
    return text;
}

// A text cut to at most n bytes, at the end of a character.
size_t CutAt(const std::string& text, size_t n)
{
    // If the first byte dropped continues a character, the cut moves back to that character's
    // start. "Zoë" is four bytes; cut to 3, it would split the "ë", so 2 is returned and "Zo"
    // kept.
    if (text.size() <= n) return text.size();
    while (n > 0 && (uint8_t(text[n]) & 0xC0) == 0x80) --n;
    return n;
}

} // namespace

TDataFileSource::TDataFileSource() = default;
TDataFileSource::~TDataFileSource() = default;

std::optional<std::string> TDataFileSource::OpenFile(const TDataFileRequest& request,
                                                     const std::vector<DataFileFormat>& formats, FileSystem& files)
{
    // The old column numbers mean nothing in another file, so they are dropped first. records_ is
    // replaced even when opening fails; callers must check the returned message, where nullopt
    // means success.
    layout_ = TDbLayout();
    columns_.clear();
    cutFields_.clear();
    if (request.DataLibrary) {
        auto sheet = std::make_unique<TSheetRecords>();
        const auto failed = sheet->Open(request, formats, files);
        records_ = std::move(sheet);
        return failed;
    }
    auto text = std::make_unique<TTextRecords>();
    const auto failed = text->Open(request, files);
    records_ = std::move(text);
    return failed;
}

std::optional<std::string> TDataFileSource::Open(const TDataFileRequest& request, const std::vector<std::string>& fields,
                                                 const std::vector<DataFileFormat>& formats, FileSystem& files)
{
    if (auto failed = OpenFile(request, formats, files)) return failed;
    const TDataFileRecords& r = *records_;
    const size_t count = std::min<size_t>(fields.size(), TDbLayout::kMaxFields);

    // Every mapping is checked before any is used, so a wrong one is reported even if its field
    // would have found a column by name.
    for (const auto& mapped : request.Map) {
        const std::string& field = mapped.first;
        const std::string& column = mapped.second;
        const bool known = std::any_of(fields.begin(), fields.end(), [&](const std::string& f) { return SameName(f, field); });
        if (!known) return "--map " + field + "=" + column + ": the layout has no field \"" + Cp1252ToUtf8(field) + "\"";
        if (!NamedColumn(column, r.names, r.columns)) {
            return "--map " + field + "=" + column + ": " + request.Path + " has no column \"" + column + "\" (" +
                   ColumnsText(r.names, r.columns) + ")";
        }
    }
    std::vector<size_t> columns;
    for (size_t k = 0; k < count; ++k) {
        const std::string name = Cp1252ToUtf8(fields[k]);
        std::optional<size_t> column;
        // A column is sought in three steps: a header equal to the field's name, then the
        // request's mapping, then the column at the field's own position. With fields Name, City
        // and headers City, Name, the fields take columns 1 and 0. A mapping does not override a
        // matching header.
        for (size_t c = 0; c < r.names.size() && !column; ++c) {
            if (SameName(r.names[c], name)) column = c;
        }
        for (const auto& [field, named] : request.Map) {
            if (!column && SameName(field, fields[k])) column = NamedColumn(named, r.names, r.columns);
        }
        if (!column && k < r.columns) column = k;
        if (!column) {
            return "the field \"" + name + "\" finds no column in " + request.Path + " (" + ColumnsText(r.names, r.columns) +
                   "; --map " + name + "=COLUMN gives it one)";
        }
        columns.push_back(*column);
    }
    TieColumns(fields, columns);
    return std::nullopt;
}

void TDataFileSource::TieColumns(const std::vector<std::string>& fields, const std::vector<size_t>& columns)
{
    const TDataFileRecords& r = *records_;
    const size_t count = std::min({fields.size(), columns.size(), size_t(TDbLayout::kMaxFields)});
    columns_.assign(columns.begin(), columns.begin() + ptrdiff_t(count));
    // A column past the measured ones, such as a header with no cells below it, counts as length
    // 0.
    const auto longestOf = [&](size_t column) { return column < r.longest.size() ? r.longest[column] : size_t(0); };

    // Each field as long as its column's longest text, at most 255 bytes, all of them
    // within a record; the longest give way first when they do not fit.
    layout_ = TDbLayout();
    std::vector<size_t> lengths(count);
    // One byte more than the text, for a closing zero: a longest text of 12 gives 13, one of 300
    // gives 256, an empty column 1.
    for (size_t k = 0; k < count; ++k) lengths[k] = std::min<size_t>(longestOf(columns_[k]), 255) + 1;
    size_t total = 0;
    for (size_t l : lengths) total += l;
    // Takes one byte at a time from whichever field is longest now. Were the limit 300, lengths
    // 256 and 100 would become 200 and 100.
    while (total > kLastFieldOffset) {
        auto longest = std::max_element(lengths.begin(), lengths.end());
        --*longest;
        --total;
    }
    cutFields_.clear();
    for (size_t k = 0; k < count; ++k) {
        // Lists the fields whose longest text will be shortened, whether by the 255-byte limit or
        // by the shrinking above.
        if (longestOf(columns_[k]) + 1 > lengths[k]) cutFields_.push_back(Cp1252ToUtf8(fields[k]));
        TDbFieldDef& f = layout_.Fields[k];
        f.SetName(fields[k]);
        f.Length = uint16_t(lengths[k]);
        f.CellType = 4;
        f.Format = 4;
    }
    // Records past this cap are not reached by Read. It also leaves a 32-bit index room to step
    // beyond the last record without overflowing.
    const int64_t records = std::min<int64_t>(r.Count(), std::numeric_limits<int32_t>::max() / 2);
    layout_.FieldCount = int32_t(count);
    layout_.RecordLength = uint16_t(kRecordNumberSize + total);
    layout_.RecordCount = int32_t(records);
    // Multiplied in 64 bits before the cap: 10,000,000 records of 300 bytes would not fit the
    // 32-bit field.
    layout_.FileBytes = int32_t(std::min<int64_t>(records * layout_.RecordLength, std::numeric_limits<int32_t>::max()));
}

const std::vector<std::string>& TDataFileSource::ColumnNames() const
{
    // Gives the returned reference something to point at while no file is open.
    static const std::vector<std::string> none;
    return records_ ? records_->names : none;
}

size_t TDataFileSource::ColumnCount() const { return records_ ? records_->columns : 0; }

bool TDataFileSource::Cells(int32_t index, std::vector<std::string>& cells)
{
    // Gives the file's own cells, whatever the fields are tied to, and checks the index against
    // the full row count rather than the layout's capped one.
    cells.clear();
    return records_ && index >= 0 && index < records_->Count() && records_->Row(index, cells);
}

bool TDataFileSource::Read(TRecordBuffer& buffer, int32_t& index, int step, bool filterOn, const RecordFilter& matches)
{
    // Starting at index, moves by step until a record matches, and leaves index on it. True with
    // an all-zero buffer and index out of range means the records ran out; false means a row could
    // not be read.
    const bool filtering = filterOn && matches;
    for (;;) {
        // Wipes what a rejected record left behind, and provides the zeros after each text, since
        // only the text's bytes are copied.
        buffer.fill(0);
        if (index < 0 || index >= layout_.RecordCount) return true;
        if (!records_->Row(index, row_)) return false;
        PokeU32(buffer.data(), uint32_t(index));
        size_t offset = kRecordNumberSize;
        for (size_t k = 0; k < columns_.size(); ++k) {
            const size_t room = layout_.Fields[k].Length - 1u;
            // Rows can be shorter than the widest one; a field whose cell is absent stays empty.
            if (columns_[k] < row_.size()) {
                const std::string& text = row_[columns_[k]];
                const size_t kept = CutAt(text, room);
                std::copy_n(text.data(), kept, buffer.data() + offset);
            }
            // Moves on by the whole field however short its text, so each field keeps the same
            // offset in every record.
            offset += layout_.Fields[k].Length;
        }
        if (!filtering || matches(layout_, buffer)) return true;
        // With step 0 there is no other record to try, so this one is returned even though the
        // filter rejects it.
        if (step == 0) return true;
        index += step;
    }
}

} // namespace tabulon
