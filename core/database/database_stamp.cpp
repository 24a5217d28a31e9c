/*
 * Condenses a database's two files into a stamp and works out what differs between stamps.
 * TakeDatabaseStamp gathers the record file's identity and the field definitions; CompareDatabase
 * sets an earlier stamp and the layout in use against a fresh one. Field comparisons go through
 * FieldShape, so differing counts do not pass for changed fields.
 */
#include "core/database/database_stamp.h"

#include "core/database/field_layout_file.h"

namespace tabulon {

namespace {

// The stamp reads the field layout quietly: a damaged file is reported when it is loaded.
class SilentMessages : public UserMessages {
public:
    MbResult MessageBox(std::string_view, std::string_view, MbButtons, MbIcon) override { return MbResult::Ok; }
    void ConsoleLine(std::string_view) override {}
};

} // namespace

TDbLayout FieldShape(const TDbLayout& layout)
{
    TDbLayout shape = ZeroDbLayout();
    shape.RecordLength = layout.RecordLength;
    shape.FieldCount = layout.FieldCount;
    shape.Fields = layout.Fields;
    return shape;
}

bool SameFields(const TDbLayout& a, const TDbLayout& b) { return FieldShape(a) == FieldShape(b); }

TDatabaseStamp TakeDatabaseStamp(const std::string& fieldLayoutName, const std::string& recordName,
                                 FileSystem& files)
{
    TDatabaseStamp stamp;
    stamp.Taken = true;
    stamp.RecordName = recordName;
    stamp.Records = FileIdentityOf(recordName);
    SilentMessages quiet;
    TDbLayout layout;
    ReadFieldLayoutFile(quiet, fieldLayoutName, layout, files);
    stamp.Fields = FieldShape(layout);
    return stamp;
}

TDatabaseChange CompareDatabase(const TDatabaseStamp& seen, const TDbLayout& held, const TDatabaseStamp& now)
{
    TDatabaseChange change;
    // The layout in use must match the file even when no stamp was taken; a taken stamp must match
    // it as well.
    change.FieldsChanged = !(FieldShape(held) == now.Fields) || (seen.Taken && !(seen.Fields == now.Fields));
    const uint64_t sizeNow = now.Records ? now.Records->Size : 0;
    // With a RecordLength of 40, a file of 1200 bytes gives 30 records, while 1210 bytes leave
    // RecordsNow unset. The test for a positive length comes before the remainder, which would
    // otherwise divide by zero. An empty file gives 0, a missing one nothing.
    if (!change.FieldsChanged && now.Records && held.RecordLength > 0 && sizeNow % held.RecordLength == 0 &&
        sizeNow / held.RecordLength <= uint64_t(INT32_MAX)) {
        change.RecordsNow = static_cast<int32_t>(sizeNow / held.RecordLength);
    }
    // Without a stamp only the size can be compared, and a missing record file counts as moved.
    // With one, a file missing both times counts as unmoved.
    const bool filesMoved = seen.Taken ? !(seen.Records == now.Records)
                                       : !now.Records || int64_t(sizeNow) != int64_t(held.FileBytes);
    change.OtherFiles = seen.Taken && seen.RecordName != now.RecordName;
    change.Changed = change.FieldsChanged || filesMoved || change.OtherFiles;
    return change;
}

} // namespace tabulon
