#pragma once
// The records of a merge straight from the user's data file (delimited text, a spreadsheet or
// a database file), read while the labels are drawn: nothing is imported and nothing is
// written. A delimited text file is streamed: one pass at the start finds where each record
// begins and how long each column's texts are, and each label then reads its record from
// there. The texts stay as the file holds them, as UTF-8 (Utf8Texts).
//
// Each database-field object of the layout takes a column: the one whose header name is its
// field name (in any case), else the one --map gives it, else the column at its own place.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/file_system.h"
#include "core/database/datafile/data_file_formats.h"
#include "core/print/record_source.h"

namespace tabulon {

struct TDataFileRequest {
    std::string Path;
    // Read through the spreadsheet and database readers rather than as delimited text.
    bool DataLibrary = false;
    uint8_t Delimiter = '\t';
    // Records of a text file left out before anything else.
    uint32_t Skip = 0;
    // The first record (row) names the columns and is no record. A database file names its
    // columns itself, always.
    bool Header = false;
    // Field name (as the layout's objects have it, Windows-1252) → column: a header name or a
    // 1-based number.
    std::vector<std::pair<std::string, std::string>> Map;
};

class TDataFileRecords;

class TDataFileSource : public RecordSource {
public:
    TDataFileSource();
    ~TDataFileSource() override;

    // Opens the file, reads it once and ties each field to its column. fields are the
    // layout's database-field names in order. The reason, for stderr, when it cannot: the file
    // cannot be read, or a field finds no column (the field and the columns there are named).
    std::optional<std::string> Open(const TDataFileRequest& request, const std::vector<std::string>& fields,
                                    const std::vector<DataFileFormat>& formats, FileSystem& files);

    // The two halves of Open, for a merge whose columns the user chooses: the file read once
    // (its map is not looked at, no field is tied yet), then the fields tied to the columns
    // given, 0-based in field order; kNoColumn, or a column the file does not have, leaves a
    // field empty on every label. Tying again reads nothing.
    static constexpr size_t kNoColumn = size_t(-1);
    std::optional<std::string> OpenFile(const TDataFileRequest& request, const std::vector<DataFileFormat>& formats,
                                        FileSystem& files);
    void TieColumns(const std::vector<std::string>& fields, const std::vector<size_t>& columns);
    // The columns' own names (a header row or a database's fields; empty when none), the
    // most columns a record has, and the texts of one record's columns, as the file holds
    // them (UTF-8). Valid once the file is open.
    const std::vector<std::string>& ColumnNames() const;
    size_t ColumnCount() const;
    bool Cells(int32_t index, std::vector<std::string>& cells);

    int32_t RecordCount() const override { return layout_.RecordCount; }
    const TDbLayout& Layout() const override { return layout_; }
    bool Read(TRecordBuffer& buffer, int32_t& index, int step, bool filterOn,
              const RecordFilter& matches) override;
    bool Utf8Texts() const override { return true; }

    // The column each field takes, 0-based, in field order.
    const std::vector<size_t>& FieldColumns() const { return columns_; }
    // The fields whose column has texts longer than a record can hold of them (255 bytes,
    // less when the fields together are longer than a record); such texts are cut at a
    // character's end.
    const std::vector<std::string>& CutFields() const { return cutFields_; }

private:
    std::unique_ptr<TDataFileRecords> records_;
    TDbLayout layout_;
    std::vector<size_t> columns_;
    std::vector<std::string> row_;
    std::vector<std::string> cutFields_;
};

} // namespace tabulon
