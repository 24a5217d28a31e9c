#include "core/database/field_layout_file.h"

#include <cstdio>
#include <limits>

#include "core/base/translation.h"
#include "core/database/atomic_file.h"
#include "core/database/database_lock.h"
#include "core/database/record_file.h"
#include "core/base/regular_file.h"
#include "core/base/user_messages.h"

namespace tabulon {

namespace {

void ReportTooManyFields(UserMessages& ui)
{
    ui.ConsoleLine(Tr("Messages", "Maximum number of database fields exceeded."));
    char count[32];
    std::snprintf(count, sizeof count, "%20d", 20);
    ui.ConsoleLine(Fill(Tr("Messages", "Reset max number of fields to %1"), {count}));
}

} // namespace

FieldLayoutRead ReadFieldLayoutFile(UserMessages& ui, const std::string& path, TDbLayout& layout,
                                    FileSystem& files)
{
    layout = ZeroDbLayout();
    // A pipe or a device in the file's place is no missing file to be written anew.
    if (IsSpecialFile(path)) {
        ui.ConsoleLine(NotRegularFileText(path));
        return FieldLayoutRead::Refused;
    }
    const auto size = RegularFileSize(path);
    if (!size || *size == 0) return FieldLayoutRead::Missing;

    const auto f = files.OpenForReading(path);
    if (!f) return FieldLayoutRead::Unreadable;
    std::array<uint8_t, TDbLayout::kSize> bytes{};
    const size_t got = f->Read(bytes.data(), bytes.size());
    if (f->ReadFailed()) return FieldLayoutRead::Unreadable;

    // A short file reads as zero-filled; the checks below decide whether that still makes
    // a layout.
    TDbLayout read = ReadDbLayoutBytes(std::span<const uint8_t>(bytes.data(), got));
    if (read.LayoutSize != TDbLayout::kSize) {
        ui.ConsoleLine(Fill(Tr("Messages", "%1  DB global record size incorrent."), {path}));
        return FieldLayoutRead::Refused;
    }
    if (read.FieldCount > TDbLayout::kMaxFields) {
        ReportTooManyFields(ui);
        read.FieldCount = TDbLayout::kMaxFields;
    }
    if (!IsSoundDbLayout(read)) {
        ui.ConsoleLine(Fill(Tr("Messages", "%1: the database field layout is damaged."), {path}));
        return FieldLayoutRead::Refused;
    }
    layout = read;
    return FieldLayoutRead::Loaded;
}

void ApplyRecordFileSize(TDbLayout& layout, uint64_t recordFileBytes)
{
    // With records of 36 bytes, a file of 360 gives 10 records, while 370 leaves a remainder and
    // changes nothing. Testing for zero first keeps the remainder from dividing by zero.
    if (layout.RecordLength == 0 || recordFileBytes % layout.RecordLength != 0) return;
    // Both counts are signed 32-bit fields, so a larger file keeps the stored values.
    if (recordFileBytes > uint64_t(std::numeric_limits<int32_t>::max())) return;
    layout.RecordCount = static_cast<int32_t>(recordFileBytes / layout.RecordLength);
    layout.FileBytes = static_cast<int32_t>(recordFileBytes);
}

bool LoadDbLayout(UserMessages& ui, const std::string& fieldLayoutName, const std::string& recordName,
                  TDbLayout& layout, FileSystem& files)
{
    // The records of one import read through the field layout of another would be garbage,
    // and saving the counts back would make the mix look whole.
    if (DatabasePending(fieldLayoutName)) {
        layout = ZeroDbLayout();
        ui.ConsoleLine(UnfinishedImportText(fieldLayoutName));
        return false;
    }
    switch (ReadFieldLayoutFile(ui, fieldLayoutName, layout, files)) {
    case FieldLayoutRead::Loaded:
        break;
    case FieldLayoutRead::Missing:
        layout = TDbLayout();
        if (!SaveDbLayout(fieldLayoutName, layout, files)) {
            layout = ZeroDbLayout();
            return false;
        }
        break;
    case FieldLayoutRead::Unreadable:
    case FieldLayoutRead::Refused:
        return false;
    }

    if (IsSpecialFile(recordName)) {
        ui.ConsoleLine(NotRegularFileText(recordName));
        layout = ZeroDbLayout();
        return false;
    }
    auto size = RegularFileSize(recordName);
    if (!size) {
        if (!CreateEmptyRecordFile(recordName, files) || !(size = RegularFileSize(recordName))) {
            layout = ZeroDbLayout();
            return false;
        }
    }
    ApplyRecordFileSize(layout, *size);
    // The load has what it needs even when the counts cannot be written back; the next
    // load recomputes them from the record file.
    SaveDbLayout(fieldLayoutName, layout, files);
    return true;
}

bool SaveDbLayout(const std::string& fieldLayoutName, TDbLayout& layout, FileSystem& files,
                  std::string* reason)
{
    layout.LayoutSize = TDbLayout::kSize;
    const auto bytes = WriteDbLayoutBytes(layout);
    return WriteFileAtomically(fieldLayoutName, bytes, files, reason);
}

} // namespace tabulon
