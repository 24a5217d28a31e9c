#pragma once
// The reader calls answered over a loaded sheet. Opening parses the whole first worksheet
// with the format's parser; every later call looks at the loaded cells.
#include <functional>
#include <optional>

#include "core/database/datafile/data_file_reader.h"
#include "core/database/datafile/data_sheet.h"

namespace tabulon {

// Fills the sheet from the file's bytes; false for a file it cannot read.
using DataSheetParser = std::function<bool(std::span<const uint8_t>, DataSheet&)>;

class SheetReader : public DataFileReader {
public:
    explicit SheetReader(DataSheetParser parse) : parse_(std::move(parse)) {}

    int DsysInit() override;
    int DFileOpenBytes(std::span<const uint8_t> bytes) override;
    int DFileGetActiveSize(uint32_t& rows, uint32_t& columns) override;
    int DFileSetCursor(uint32_t row, uint32_t column) override;
    int DFileCellGetAttributes(DataCellAttributes& attributes) override;
    int DFileCellGetAlpha(std::string& text) override;
    int DfileCellGetDouble(double& value) override;
    int DfileCellGetShort(int16_t& value) override;
    int DFileCellGetDate(DataDate& date) override;
    int DFileCellGetTime(DataTime& time) override;
    int DFileClose() override;
    int DSysExit() override;
    size_t DFileReplacedCharacters() const override;
    std::vector<std::string> DFileColumnNames() const override;
    bool DFileTextsUtf8() const override;

private:
    const DataCell* Number() const;

    DataSheetParser parse_;
    bool ready_ = false;
    std::optional<DataSheet> sheet_;
    bool cursorSet_ = false;
    uint32_t row_ = 0;
    uint32_t column_ = 0;
    const DataCell* cell_ = nullptr;  // nullptr: the current cell has no value
};

} // namespace tabulon
