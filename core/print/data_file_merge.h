#pragma once
// The desktop's mail merge straight from the user's data file: "Merge from Data File..."
// asks for the file, its text options and the column each database field takes; from then
// on the preview and printing take their labels' records from the file, kept open
// (TDataFileSource), until "Use Built-in Database", another layout, or New. Nothing is
// imported and nothing is written but the choice itself, which is saved with the layout
// (merge_choice.h) and taken up again when the layout is opened.
//
// While merging, every record of the data file gets its label in turn: the database
// window's filter and "Duplicate Label" belong to the built-in database and do not apply.
// The start label and a copies field apply as they do to the built-in database.
#include <cstdint>
#include <string>

#include "core/print/record_file_source.h"

namespace tabulon {

class RecordSource;
struct TProgramState;

// File > "Merge from Data File...": the open dialog, then MergeFromChosenFile. True when the
// labels now take the chosen file's records.
bool MergeFromDataFileCommand(TProgramState& state);
// What follows the choice of the file (also of a file dropped on the frame): for a text file
// the "Text File Options", for a spreadsheet whether its first row names the columns; then
// the file is read once and the mapping dialog shows each field beside the column it takes.
// Cancel or a file that cannot be read leaves everything as it was (a message says why).
bool MergeFromChosenFile(TProgramState& state, const std::string& path);
// File > "Use Built-in Database": the labels take the layout's own records again.
void UseBuiltInDatabaseCommand(TProgramState& state);

// After a layout was opened: the merge it was saved with, taken up again. A data file that is
// gone, a merge file that cannot be read, or a field whose column the file no longer has, is
// told (naming it) and the labels take the built-in database; a data file changed since is
// read again with the remembered columns, and told so.
void RestoreLayoutMerge(TProgramState& state);

// While merging, the data file as it is now: read again, with the columns it was tied by,
// when another program changed it since it was read (the views follow), so no label shows a
// record the file no longer holds; a file that is gone, cannot be read or has lost a field's
// column is told and the labels take the built-in database. Cheap when nothing changed: the
// desktop calls it when the file's folder tells of a change and before each print.
enum class TMergeFollow { Unchanged, ReadAgain, Ended };
TMergeFollow FollowMergeDataFile(TProgramState& state);

// "Merging DATA.csv — 1,234 records" while merging (the file's name without its folder, an
// em dash, thousands with commas, "record" for one); empty otherwise.
std::string MergeStatusText(const TProgramState& state);
// "1 record", "1,234 records".
std::string RecordCountText(int64_t count);

// The records the labels take now, for one drawing of the preview or one print job: the
// merge's data file while merging, else the layout's own record file (opened for the time
// this object lives). While merging, the document's filter and duplicate mode are set aside
// for that time, so preview and printing alike give every record of the file its label.
class TDocumentRecords {
public:
    explicit TDocumentRecords(TProgramState& state);
    ~TDocumentRecords();
    TDocumentRecords(const TDocumentRecords&) = delete;
    TDocumentRecords& operator=(const TDocumentRecords&) = delete;

    RecordSource& Source();

private:
    TProgramState& state_;
    TRecordFileSource file_;
    bool merging_ = false;
    uint8_t filterOn_ = 0;
    uint8_t duplicateMode_ = 0;
};

} // namespace tabulon
