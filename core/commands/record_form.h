#pragma once
// The database window as logic: an entry box over every database-field object of the label
// drawn at actual size, the record they show, walking, adding, updating and deleting records,
// and the questions that keep typed work from being lost. The window lays its edit boxes
// where this says and forwards typing, keys and commands; it never reads a record itself.
//
// The boxes hold the form's working copy of the current record, Windows-1252 text. They are
// filled from the record only when the shown record changes (never by a repaint), and the
// form knows when one was edited since: before anything leaves that record it asks
// "Update record #n?".
//
// Another program may change the database while the form shows it. The form never writes
// over a record that may have moved: before Update, Add and Delete it checks that the files
// are as they were when the shown record was read, and otherwise says so, writes nothing
// and reads the database again (its boxes built anew when the fields changed).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/rect.h"
#include "core/database/database_stamp.h"
#include "core/model/record_buffer.h"
#include "core/program/touched_objects.h"
#include "core/ui/commands.h"

namespace tabulon {

struct TProgramState;

struct TEntryBox {
    int ControlId = 0;   // 1201 + the field
    int Field = 0;
    IntRect Rect;        // client pixels at actual size, before scrolling
    size_t MaxBytes = 0; // the field's length less its terminator
    std::string Text;    // Windows-1252
};

class TRecordForm {
public:
    explicit TRecordForm(TProgramState& state);

    // Defines the fields from the layout and lays a box over each field object; then shows
    // CurrentRecord. False when the field layout could not be read (no boxes then).
    bool Build();
    const std::vector<TEntryBox>& Boxes() const { return boxes_; }
    // The boxes laid over their field objects where these are now (a field dragged, nudged
    // or aligned in the design window); what the boxes hold stays. True when a box moved.
    bool PlaceBoxes();

    // Typing: the box's text (cut to its field's length). Marks the record edited.
    void SetBoxText(size_t box, const std::string& cp1252);
    bool Edited() const { return edited_; }

    // Reads CurrentRecord with the step (the filter may move it) and fills the boxes. With no
    // records the boxes are emptied.
    void ShowRecord(int step);

    // A command of the database window (moves, Clear, Add, Update, Delete, Duplicate Label,
    // Find, Sort, Goto, Import, Export, Save); false when it is not one of them. Whatever
    // leaves the shown record asks first about an edited one.
    bool Command(int command);
    // Up, Down, Home and End in a box move between records (after the question).
    bool MoveKey(int command) { return Command(command); }
    // Enter in box `focused`: the box to focus next. On the last box the record is saved
    // (updated, or appended on a new-record form) and the next record shown.
    size_t Enter(size_t focused);

    // Before the form leaves the shown record (a move, Goto, Find, Sort, Add, close, a
    // rebuild, New, Open, Exit): an edited record asks "Update record #n?"; Yes saves it,
    // No drops the typing, Cancel answers false (stay).
    bool LeaveRecord();

    // " Record number:" + CurrentRecord + 1, four wide.
    std::string RecordNumberText() const;
    // Where the record number box lies: centred over the label, above it.
    IntRect RecordNumberBox() const;
    // "n records in NAME" for the mouse-move status.
    std::string MouseMoveStatus() const;

    // Update and Delete do nothing without a current record (one past the last, or none).
    bool HasCurrentRecord() const;

    // When the database changed on disk since the shown record was read: reads it again
    // and shows the record at CurrentRecord as it now is (the boxes built anew when the
    // fields changed), and answers true. The typing in the boxes gives way to it.
    bool RereadIfChanged();
    // The database's files changed on disk (a watcher saw them): when another program changed
    // them since the shown record was read, the form reads them again, first asking "NAME was
    // changed by another program. Read it again? What you typed in record #n is lost." when a
    // record is being typed (No keeps the typing; a later write is refused as changed). The
    // program's own writes change nothing here. True when the files were read again.
    bool FollowFilesOnDisk();

private:
    void BoxesToRecord();
    void RecordToBoxes();
    bool Update();
    bool Append();
    bool Add();
    bool Delete();
    void ToggleDuplicate();
    void Status(const std::string& text);
    void ReportFailure(const std::string& what);
    void RefreshHasRecords();
    bool Move(int command);
    // False, after saying that the record was not `what` ("updated", "added", "deleted")
    // and reading the database again, when it changed since the shown record was read.
    bool StillAsRead(const std::string& what);
    void ReportChanged(const TDatabaseChange& change, int32_t countRead, const std::string& what);
    void Reread();

    TProgramState& state_;
    std::vector<TEntryBox> boxes_;
    // The record as it was read, so fields without a box keep their bytes.
    TRecordBuffer shown_{};
    bool edited_ = false;
    // The files and the counts as they were when the shown record was read.
    TDatabaseStamp seen_;
    TDbLayout read_ = ZeroDbLayout();
    // How many times the form was built, so a re-read knows whether its window rebuilt it.
    unsigned builds_ = 0;
};

} // namespace tabulon

namespace tabulon {

class Surface;

// The database window's picture: the screen colour, the label at actual size with a
// three-pixel shadow, every object but the database fields (their boxes cover them) and the
// record number box above the label. The design view is put back as it was.
void PaintRecordForm(Surface& surface, TProgramState& state, const TRecordForm& form, const IntRect& client);

// Where the objects an edit touched put ink on that picture, before the edit and after it
// (measure is a surface on the picture); none when it cannot be told.
std::optional<IntRect> RecordFormInk(Surface& measure, TProgramState& state, const TTouchedObjects& touched);

} // namespace tabulon
