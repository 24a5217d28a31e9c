/*
 * Keeps the entry boxes of the database form in step with one record of the work database. Build
 * makes a box for each bound field, ShowRecord copies a record from the program's shared
 * RecordBuffer into shown_ and on into the boxes, and BoxesToRecord goes the other way before a
 * write. Writes are preceded by a comparison of the files with seen_ and read_, and a difference
 * leads to Reread instead. Command and Enter turn commands and keys into these steps. The painting
 * functions at the end use the same temporary actual-size view that places the boxes, so picture
 * and boxes line up.
 */
#include "core/commands/record_form.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/base/cp1252.h"
#include "core/base/rounding.h"
#include "core/base/translation.h"
#include "core/commands/goto_record.h"
#include "core/commands/import_data_file.h"
#include "core/commands/layout_flows.h"
#include "core/commands/locate_records.h"
#include "core/commands/record_store.h"
#include "core/commands/sort_database.h"
#include "core/commands/text_export_command.h"
#include "core/database/field_access.h"
#include "core/database/work_files.h"
#include "core/model/view_mapping.h"
#include "core/program/program_state.h"

namespace tabulon {

namespace {

constexpr int kFirstBoxId = 1201;

std::string Upper(std::string s)
{
    // The unsigned char parameter keeps bytes above 127 from reaching toupper as negative numbers,
    // for which its result is undefined.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

// The view at actual size on the page, for as long as the object lives; the design view is
// put back after.
class ActualSizeView {
public:
    // The initialisers copy the design view before the body changes it, so the destructor has the
    // old values to put back.
    explicit ActualSizeView(TLabelDocument& d)
        : d_(d), window_(d.ViewWindow), viewport_(d.Viewport), zoom_(d.Zoom)
    {
        d.Zoom = 1.0;
        const TViewWindow extent = d.PageExtent;
        SetViewTransform(d, extent);
    }
    ~ActualSizeView()
    {
        d_.ViewWindow = window_;
        d_.Viewport = viewport_;
        d_.Zoom = zoom_;
    }

private:
    TLabelDocument& d_;
    TViewWindow window_;
    TViewport viewport_;
    double zoom_;
};

// The label's objects drawn beside the form's margin, for as long as the object lives.
class FormOffset {
public:
    explicit FormOffset(TLabelDocument& d) : d_(d)
    {
        // The sign is the reverse of the one in PlaceBoxes, which adds the form offset: a
        // FormOffsetX of 40 becomes a DeviceOffsetX of -40. The offset has to fit in 16 bits.
        d.DeviceOffsetX = static_cast<int16_t>(-d.FormOffsetX);
        d.DeviceOffsetY = static_cast<int16_t>(-d.FormOffsetY);
    }
    ~FormOffset()
    {
        // Zero is put back, not an earlier value, so two of these must not be alive for one
        // document at the same time.
        d_.DeviceOffsetX = 0;
        d_.DeviceOffsetY = 0;
    }
    // A copy would clear the offsets when it went away, while the first object still needed them.
    FormOffset(const FormOffset&) = delete;
    FormOffset& operator=(const FormOffset&) = delete;

private:
    TLabelDocument& d_;
};

} // namespace

TRecordForm::TRecordForm(TProgramState& state) : state_(state) {}

// Clears the boxes before the fields are defined, so a failed definition leaves none behind. On
// success the boxes are made, then placed, and filled last, because ShowRecord writes into
// whatever boxes exist.
bool TRecordForm::Build()
{
    TLabelDocument& d = state_.Document;
    // Counted before anything can fail, so Reread also recognises a build that ended without boxes
    // and does not start a second one.
    ++builds_;
    boxes_.clear();
    edited_ = false;
    const TFieldDefinition def = TLabelDatabase(state_).DefineFieldsFromLayout();
    d.DbFieldsChanged = 0;
    // Done before the early return, so the flag follows the record file even when the fields could
    // not be defined.
    RefreshHasRecords();
    if (!def.Ok) return false;
    for (const TFieldBinding& b : def.Bindings) {
        TEntryBox box;
        box.ControlId = kFirstBoxId + b.Field;
        box.Field = b.Field;
        // A field of 21 bytes takes 20 characters and the terminating zero. A length of 0 gives 0
        // here, where a plain subtraction would wrap round to a huge limit.
        box.MaxBytes = b.Length > 0 ? b.Length - 1u : 0u;
        boxes_.push_back(box);
    }
    PlaceBoxes();
    ShowRecord(0);
    return true;
}

// Matches boxes to objects by counting: the third database-field object has j = 2 and goes to the
// box whose Field is 2. An object without a box still advances j, so the later ones keep their
// numbers.
bool TRecordForm::PlaceBoxes()
{
    TLabelDocument& d = state_.Document;
    ActualSizeView view(d);
    bool moved = false;
    // Field j is the layout's j-th database-field object, as the field layout defines them.
    int j = -1;
    for (size_t i = 0; i < d.Objects.Count(); ++i) {
        const TLabelObject& o = d.Objects.At(i);
        if (o.Kind() != okDBField) continue;
        ++j;
        for (TEntryBox& box : boxes_) {
            if (box.Field != j) continue;
            const RealRect r = o.Rec.Bounds.Value();
            const int32_t x1 = WorldToCanvasX(d, r.x1), x2 = WorldToCanvasX(d, r.x2);
            const int32_t y1 = WorldToCanvasY(d, r.y1), y2 = WorldToCanvasY(d, r.y2);
            // The smaller and larger values are picked because the corners can map in either
            // order. If y1 maps to 300 and y2 to 120 with a FormOffsetY of 40, the box runs from
            // 160 down to 340.
            const IntRect rect{std::min(x1, x2) + d.FormOffsetX, std::min(y1, y2) + d.FormOffsetY,
                               std::max(x1, x2) + d.FormOffsetX, std::max(y1, y2) + d.FormOffsetY};
            moved = moved || !(rect == box.Rect);
            box.Rect = rect;
        }
    }
    return moved;
}

bool TRecordForm::HasCurrentRecord() const
{
    const TLabelDocument& d = state_.Document;
    // Records count from zero: with five records, 0 to 4 are records and 5 is the empty new-record
    // form, for which this answers false.
    return d.CurrentRecord >= 0 && d.CurrentRecord < d.DbLayout.RecordCount;
}

void TRecordForm::SetBoxText(size_t box, const std::string& text)
{
    if (box >= boxes_.size()) return;
    TEntryBox& b = boxes_[box];
    // Cut before the comparison, so typing past the limit changes nothing: with MaxBytes 5 and
    // "ABCDE" held, "ABCDEF" is cut back to the same text and the record is not marked edited.
    std::string cut = text.substr(0, b.MaxBytes);
    if (cut == b.Text) return;
    b.Text = std::move(cut);
    edited_ = true;
}

// Fills the boxes from shown_, not from RecordBuffer, which other commands may have used since. It
// leaves edited_ alone; ShowRecord clears that afterwards.
void TRecordForm::RecordToBoxes()
{
    const TLabelDocument& d = state_.Document;
    for (TEntryBox& b : boxes_) {
        b.Text = b.Field < d.DbLayout.FieldCount ? GetFieldText(shown_, b.Field, d.DbLayout) : std::string();
        // The same limit as in SetBoxText, so a window handing the text straight back does not
        // count as an edit.
        b.Text.resize(std::min(b.Text.size(), b.MaxBytes));
    }
}

// Builds the record to write in RecordBuffer, starting from shown_ and laying the boxes over it.
// On a new-record form shown_ is all zeros, so fields without a box start out empty. shown_ itself
// stays as read, because Update needs it for the comparison.
void TRecordForm::BoxesToRecord()
{
    const TLabelDocument& d = state_.Document;
    // Fields without a box keep what the record held.
    state_.RecordBuffer = shown_;
    for (const TEntryBox& b : boxes_) {
        if (b.Field >= d.DbLayout.FieldCount) continue;
        const TFieldSpan span = FieldSpan(d.DbLayout, b.Field);
        // With a length of 0 the subtraction below would wrap round, and the copy would no longer
        // be held to the field.
        if (span.Length == 0) continue;
        uint8_t* field = state_.RecordBuffer.data() + kRecordNumberSize + span.Offset;
        // The whole field is cleared first, so "Lee" typed over "Smith" does not leave "th" behind
        // it.
        std::fill(field, field + span.Length, uint8_t(0));
        // A field of 8 bytes takes at most 7 from the box; the eighth stays zero and ends the
        // text.
        const size_t n = std::min<size_t>(b.Text.size(), span.Length - 1);
        std::memcpy(field, b.Text.data(), n);
    }
}

// Reads the record through RecordBuffer, then brings the boxes, the edited mark and the stored
// file state up to date together. Past the last record the position is kept and the boxes come out
// empty, which makes the new-record form; with no records at all the position goes back to 0.
void TRecordForm::ShowRecord(int step)
{
    TLabelDocument& d = state_.Document;
    shown_.fill(0);
    if (HasCurrentRecord()) {
        // CurrentRecord is passed by reference, so the document follows when the filter settles on
        // another record.
        TLabelDatabase(state_).ReadRecord(d.CurrentRecord, step);
        shown_ = state_.RecordBuffer;
    } else if (d.DbLayout.RecordCount <= 0) {
        d.CurrentRecord = 0;
    }
    RecordToBoxes();
    edited_ = false;
    // This copies the stamp of the last load or write and does not take a fresh one, so a change
    // another program made since then still counts as a difference at the next check.
    seen_ = state_.DatabaseSeen;
    read_ = d.DbLayout;
    state_.NoteChange(kChangedCurrentRecord);
}

void TRecordForm::Status(const std::string& text) { state_.SetStatusText(text); }

void TRecordForm::ReportFailure(const std::string& sentence)
{
    // Saved first, because the calls that build the message may change errno. The callers set it
    // to 0 before the write, so a value other than 0 comes from the attempt.
    const int error = errno;
    const std::string& file = state_.Document.WorkRecordName;
    std::string text = Fill(Tr("Messages", sentence), {file});
    if (error != 0) text += " (" + std::string(std::strerror(error)) + ")";
    state_.Ui.MessageBox(text + ".", Tr("Messages", "Database"), MbButtons::Ok, MbIcon::Stop);
}

void TRecordForm::RefreshHasRecords()
{
    TLabelDocument& d = state_.Document;
    const uint8_t has = FileHasData(d.WorkRecordName, *state_.Files) ? 1 : 0;
    // Without a difference no notice goes out, so callers can run this after any step that might
    // have changed the file.
    if (has == d.DbHasRecords) return;
    d.DbHasRecords = has;
    state_.NoteChange(kChangedHasRecords);
}

// Checks twice: StillAsRead compares the files before the boxes are turned into a record, and
// UpdateRecord compares again under its lock, this time also the record's bytes. After a failed
// write the boxes and the edited mark stay, so the save can be tried again.
bool TRecordForm::Update()
{
    TLabelDocument& d = state_.Document;
    const std::string notDone = Fill(Tr("Messages", "Record #%1 was not updated."), {std::to_string(d.CurrentRecord + 1)});
    if (!StillAsRead(notDone)) return false;
    BoxesToRecord();
    errno = 0;
    // RecordBuffer holds the new bytes and shown_ the old ones; the write is refused when the
    // record on disk no longer equals shown_.
    const TRecordWrite written = TLabelDatabase(state_).UpdateRecord(d.CurrentRecord, &shown_);
    if (written.Result == TRecordWrite::Refused) {
        ReportChanged(written.Change, d.DbLayout.RecordCount, notDone);
        Reread();
        return false;
    }
    if (!written) {
        ReportFailure(TR_NOOP("Messages", "%1: the record could not be updated"));
        return false;
    }
    // The saved bytes become the record as read. With the old ones left in shown_, the next Update
    // or Delete would find the form's own write in the file and be refused.
    shown_ = state_.RecordBuffer;
    seen_ = state_.DatabaseSeen;
    read_ = d.DbLayout;
    edited_ = false;
    Status(Fill(Tr("Status", "Database record  #%1  updated."), {std::to_string(d.CurrentRecord + 1)}));
    return true;
}

// Adds what RecordBuffer holds, so the caller fills it just before. CurrentRecord is not set to
// the new record here; each caller decides what to show next. When the files have changed, Reread
// runs and may load another record into RecordBuffer, so a false answer means the prepared record
// is gone from it.
bool TRecordForm::Append()
{
    TLabelDocument& d = state_.Document;
    const std::string notDone = Tr("Messages", "The record was not added.");
    if (!StillAsRead(notDone)) return false;
    TLabelDatabase db(state_);
    errno = 0;
    const TRecordWrite written = db.AppendRecord();
    if (written.Result == TRecordWrite::Refused) {
        ReportChanged(written.Change, d.DbLayout.RecordCount, notDone);
        Reread();
        return false;
    }
    if (!written) {
        ReportFailure(TR_NOOP("Messages", "%1: the record could not be added"));
        return false;
    }
    // Saving the layout touches a file that the stamp covers, after AppendRecord took its stamp.
    // The new stamp has to follow the save, or the form would take its own write for another
    // program's.
    db.SaveDbLayout();
    db.NoteDatabaseRead();
    seen_ = state_.DatabaseSeen;
    read_ = d.DbLayout;
    RefreshHasRecords();
    edited_ = false;
    Status(Fill(Tr("Status", "Database record  #%1  added."), {std::to_string(d.DbLayout.RecordCount)}));
    return true;
}

// Answers true in every case, since the command was handled even when nothing was added. An edited
// new-record form is added without a question; otherwise the shown record is settled first and an
// empty one is added.
bool TRecordForm::Add()
{
    TLabelDocument& d = state_.Document;
    if (!HasCurrentRecord() && edited_) {
        // What was typed into a new-record form is the record to add.
        BoxesToRecord();
    } else {
        if (!LeaveRecord()) return true;
        // Cleared only after LeaveRecord, because a Yes there runs Update, which fills
        // RecordBuffer with the old record.
        state_.RecordBuffer.fill(0);
    }
    if (!Append()) return true;
    d.CurrentRecord = d.DbLayout.RecordCount - 1;
    // The new record is shown as it stands, like Goto's: read past the filter it would give
    // way to an earlier match, and the form's Update would then write over that one.
    ShowRecord(0);
    return true;
}

bool TRecordForm::Delete()
{
    TLabelDocument& d = state_.Document;
    if (!HasCurrentRecord()) return true;
    // The number is taken now for the later messages, because DeleteRecord gets CurrentRecord by
    // reference and may change it.
    const int32_t n = d.CurrentRecord + 1;
    const std::string notDone = Fill(Tr("Messages", "Record #%1 was not deleted."), {std::to_string(n)});
    // Not a question about a record that is no longer the one shown.
    if (!StillAsRead(notDone)) return true;
    if (state_.Ui.MessageBox(Tr("Messages", "Delete current database record ?  "), Tr("Messages", "Database "), MbButtons::OkCancel,
                             MbIcon::Question) != MbResult::Ok) {
        return true;
    }
    TLabelDatabase db(state_);
    errno = 0;
    // Passing shown_ ties the deletion to the record the question was about: if other bytes now
    // stand in its place, nothing is deleted.
    const TRecordWrite deleted = db.DeleteRecord(d.CurrentRecord, &shown_);
    if (deleted.Result == TRecordWrite::Refused) {
        // Changed while the question was open.
        ReportChanged(deleted.Change, d.DbLayout.RecordCount, notDone);
        Reread();
        return true;
    }
    if (!deleted) {
        ReportFailure(TR_NOOP("Messages", "%1: the record could not be deleted"));
        return true;
    }
    Status(Fill(Tr("Status", "Database record  #%1  deleted."), {std::to_string(n)}));
    db.SaveDbLayout();
    RefreshHasRecords();
    if (d.DbLayout.RecordCount > 0) {
        ShowRecord(0);
    } else {
        d.CurrentRecord = 0;
        ShowRecord(0);
    }
    return true;
}

// Compares with the form's own seen_ and read_, not with DatabaseSeen, which any load through
// TLabelDatabase renews without refilling the boxes. No lock is held here, so the write that
// follows checks again.
bool TRecordForm::StillAsRead(const std::string& notDone)
{
    const TLabelDocument& d = state_.Document;
    const TDatabaseChange change =
        CompareDatabase(seen_, read_, TakeDatabaseStamp(d.WorkFieldLayoutName, d.WorkRecordName, *state_.Files));
    if (!change.Changed) return true;
    ReportChanged(change, read_.RecordCount, notDone);
    Reread();
    return false;
}

void TRecordForm::ReportChanged(const TDatabaseChange& change, int32_t countRead, const std::string& notDone)
{
    const std::string name = std::filesystem::path(state_.Document.WorkRecordName).filename().string();
    std::string text = Fill(Tr("Messages", "%1 was changed by another program since it was read"), {name});
    // The first reason that applies is the one told: other files, then fields, then the record,
    // then the count. When none applies, the general sentence above stays.
    if (change.OtherFiles) {
        text = Fill(Tr("Messages", "%1 is not the database the form was read from"), {name});
    } else if (change.FieldsChanged) {
        text = Fill(Tr("Messages", "%1 was changed by another program since it was read: its fields are not the ones the form shows"), {name});
    } else if (change.RecordChanged) {
        text = Fill(Tr("Messages", "%1 was changed by another program since it was read: the record in this place is not the one shown"), {name});
    } else if (change.RecordsNow && *change.RecordsNow != countRead) {
        // If 12 records were counted and 1 is there now, the singular sentence says that it holds
        // 1 record, not the 12 counted then.
        const int32_t now = *change.RecordsNow;
        const char* sentence = now == 1 ? TR_NOOP("Messages", "%1 was changed by another program since it was read: it holds %2 record, not the %3 counted then")
                                        : TR_NOOP("Messages", "%1 was changed by another program since it was read: it holds %2 records, not the %3 counted then");
        text = Fill(Tr("Messages", sentence), {name, std::to_string(now), std::to_string(countRead)});
    }
    text = Fill(Tr("Messages", "%1. %2 The database is shown as it now is."), {text, notDone});
    state_.Ui.MessageBox(text, Tr("Messages", "Database"), MbButtons::Ok, MbIcon::Warning);
}

void TRecordForm::Reread()
{
    TLabelDocument& d = state_.Document;
    // Kept because LoadDbLayout overwrites the layout. Both comparisons below are needed: held
    // shows fields changed by this load, and read_ shows fields changed in memory since the form
    // was last filled.
    const TDbLayout held = d.DbLayout;
    TLabelDatabase(state_).LoadDbLayout();
    // Cleared before the notices go out, so a LeaveRecord call made in answer to them asks nothing
    // about typing that is already given up.
    edited_ = false;
    // With 6 records left, position 9 becomes 5; with none it becomes 0. The inner max keeps the
    // upper limit from falling below the lower one, which std::clamp does not allow.
    d.CurrentRecord = std::clamp(d.CurrentRecord, 0, std::max(d.DbLayout.RecordCount - 1, 0));
    if (!SameFields(held, d.DbLayout) || !SameFields(read_, d.DbLayout)) {
        // The window builds its boxes anew from the new fields; a form without one builds
        // them itself.
        const unsigned builds = builds_;
        state_.NoteChange(kChangedRecords | kChangedFields);
        // An unchanged count means that no build ran during the notice.
        if (builds_ == builds) Build();
        return;
    }
    state_.NoteChange(kChangedRecords);
    RefreshHasRecords();
    ShowRecord(0);
}

// Rereads without asking, so typed text is lost; FollowFilesOnDisk is the variant that asks first.
bool TRecordForm::RereadIfChanged()
{
    const TLabelDocument& d = state_.Document;
    if (!CompareDatabase(seen_, read_, TakeDatabaseStamp(d.WorkFieldLayoutName, d.WorkRecordName, *state_.Files))
             .Changed) {
        return false;
    }
    Reread();
    return true;
}

bool TRecordForm::FollowFilesOnDisk()
{
    const TLabelDocument& d = state_.Document;
    if (!CompareDatabase(seen_, read_, TakeDatabaseStamp(d.WorkFieldLayoutName, d.WorkRecordName, *state_.Files))
             .Changed) {
        return false;
    }
    if (edited_) {
        const std::string name = std::filesystem::path(d.WorkRecordName).filename().string();
        const std::string text = Fill(Tr("Messages", "%1 was changed by another program. Read it again? What you typed in record #%2 is lost."),
                                      {name, std::to_string(d.CurrentRecord + 1)});
        // After No, seen_ keeps the old stamp, so the difference remains and a later call asks
        // again.
        if (state_.Ui.MessageBox(text, Tr("Messages", "Database"), MbButtons::YesNo, MbIcon::Question) != MbResult::Yes) return false;
    }
    Reread();
    return true;
}

void TRecordForm::ToggleDuplicate()
{
    TLabelDocument& d = state_.Document;
    d.DuplicateMode = d.DuplicateMode ? 0 : 1;
    state_.NoteChange(kChangedDuplicate);
}

bool TRecordForm::LeaveRecord()
{
    if (!edited_) return true;
    const TLabelDocument& d = state_.Document;
    const MbResult answer =
        state_.Ui.MessageBox(Fill(Tr("Messages", "Update record #%1?"), {std::to_string(d.CurrentRecord + 1)}), Tr("Messages", "Database"),
                             MbButtons::YesNoCancel, MbIcon::Question);
    if (answer == MbResult::Cancel) return false;
    if (answer == MbResult::No) {
        // Only the mark is dropped; the boxes keep their text until ShowRecord fills them again.
        edited_ = false;
        return true;
    }
    // A failed or refused save answers false as well, so the caller stays on the record just as
    // after Cancel.
    if (HasCurrentRecord()) return Update();
    BoxesToRecord();
    return Append();
}

// Works out the target, asks about typed work, then shows the record. The step tells the filtered
// read which way to go on: forwards from the top, backwards from the end. False is kept for
// commands that are not moves.
bool TRecordForm::Move(int command)
{
    TLabelDocument& d = state_.Document;
    const int32_t last = d.DbLayout.RecordCount - 1;
    int32_t target = d.CurrentRecord;
    int step = 1;
    switch (command) {
    case cmTopOfRecord: target = 0; break;
    case cmPrevRecord: target = d.CurrentRecord - 1; step = -1; break;
    case cmNextRecord: target = d.CurrentRecord + 1; break;
    case cmEndOfRecord: target = last; step = -1; break;
    default: return false;
    }
    // Decided before the question, so a key that leads nowhere asks nothing. On the new-record
    // form after five records (position 5, last 4), Next stays put while Previous and End both go
    // to 4.
    const bool moves = command == cmTopOfRecord    ? d.CurrentRecord != 0
                       : command == cmPrevRecord ? d.CurrentRecord > 0
                       : command == cmNextRecord ? d.CurrentRecord < last
                                                  : d.CurrentRecord != last;
    if (!moves || last < 0 || !LeaveRecord()) return true;
    // Saving a new record moved the end; the target follows the records as they now are.
    if (command == cmEndOfRecord) target = d.DbLayout.RecordCount - 1;
    d.CurrentRecord = std::clamp(target, 0, std::max(d.DbLayout.RecordCount - 1, 0));
    ShowRecord(step);
    return true;
}

bool TRecordForm::Command(int command)
{
    switch (command) {
    case cmTopOfRecord:
    case cmPrevRecord:
    case cmNextRecord:
    case cmEndOfRecord: return Move(command);
    // Empties the boxes without touching the file; the stored record changes when the form is next
    // saved. Boxes that were already empty do not mark it edited.
    case cmClearRecord:
        for (TEntryBox& b : boxes_) {
            if (!b.Text.empty()) edited_ = true;
            b.Text.clear();
        }
        return true;
    case cmAddRecord: return Add();
    case cmUpdateRecord:
        if (HasCurrentRecord()) {
            Update();
        } else if (edited_) {
            // A new-record form (also on an empty database): the typed record is appended.
            BoxesToRecord();
            // CurrentRecord needs no change: on an empty database it is 0, and after the append
            // record 0 is the new one.
            if (Append()) ShowRecord(0);
        }
        return true;
    case cmDeleteRecord: return Delete();
    case cmDuplicateLabel: ToggleDuplicate(); return true;
    // The window's commands that leave the shown record ask about it first.
    case cmFindRecords:
        if (LeaveRecord()) LocateRecords(state_);
        return true;
    case cmSortDatabase:
        if (LeaveRecord()) SortDatabase(state_);
        return true;
    case cmGotoRecord:
        if (LeaveRecord()) GotoRecord(state_);
        return true;
    case cmImportDataFile:
        if (LeaveRecord()) ImportDataFile(state_);
        return true;
    // Export and Save run without LeaveRecord, so an edited record is neither asked about nor
    // saved before the call.
    case cmExportDatabase: ExportDatabase(state_); return true;
    case cmSave: SaveLayoutCommand(state_); return true;
    default: return false;
    }
}

// With three boxes, Enter in box 0 or 1 moves on to the next, and in box 2 it saves and goes back
// to box 0. The focus also returns to 0 when the save fails, but then the record stays shown.
size_t TRecordForm::Enter(size_t focused)
{
    const size_t n = boxes_.size();
    if (n == 0) return 0;
    if (focused + 1 < n) return focused + 1;
    TLabelDocument& d = state_.Document;
    if (HasCurrentRecord()) {
        if (Update()) {
            // After the last record this goes one past the end: from 4 of five records to 5, where
            // ShowRecord gives an empty new-record form.
            d.CurrentRecord += 1;
            ShowRecord(1);
        }
    } else {
        BoxesToRecord();
        if (Append()) {
            // Placed past the record just added, so the next one can be typed at once. Nothing is
            // read there, so the step has no effect.
            d.CurrentRecord = d.DbLayout.RecordCount;
            ShowRecord(-1);
        }
    }
    return 0;
}

std::string TRecordForm::RecordNumberText() const
{
    char number[16];
    // Padded to four places, so index 6 gives "   7"; longer numbers widen the text, and 16 bytes
    // hold any 32-bit value.
    std::snprintf(number, sizeof number, "%4d", static_cast<int>(state_.Document.CurrentRecord + 1));
    return Fill(Tr("Status", " Record number:%1"), {number});
}

IntRect TRecordForm::RecordNumberBox() const
{
    const TLabelDocument& d = state_.Document;
    // Half the label's width at actual size.
    const int32_t half = state_.ActiveStock.Width > 0 ? RoundToInt32(state_.ActiveStock.Width * d.ScreenPpiX / 2) : 0;
    const int32_t cx = d.FormOffsetX + half, cy = d.FormOffsetY;
    return {cx - 85, cy - 30, cx + 85, cy - 9};
}

std::string TRecordForm::MouseMoveStatus() const
{
    const TLabelDocument& d = state_.Document;
    const int32_t count = d.DbLayout.RecordCount;
    const std::string name = std::filesystem::path(d.WorkRecordName).filename().string();
    // Only the last part of the path is compared, in capitals, so the case of the file name does
    // not matter; for this name the text leaves the file out.
    const std::string shown = Upper(name) != "TEMPJUNK.LDB" ? d.WorkRecordName : std::string();
    const std::string_view sentence = count > 1    ? TR_NOOP("Status", "%1 records in %2")
                                      : count == 1 ? TR_NOOP("Status", "%1 record in %2")
                                                   : TR_NOOP("Status", "%1 record %2");
    return Fill(Tr("Status", sentence), {std::to_string(count), shown});
}

} // namespace tabulon

#include "core/program/program_render_context.h"
#include "core/render/label_outline.h"
#include "core/render/renderer.h"
#include "core/surface/surface.h"

namespace tabulon {

// Draws from back to front: background, label outlines, objects, then the record number box. The
// inner block ends the actual-size view before the box is drawn, whose coordinates are already
// client pixels.
void PaintRecordForm(Surface& s, TProgramState& state, const TRecordForm& form, const IntRect& client)
{
    TLabelDocument& d = state.Document;
    s.SetPen(kNullPen);
    s.FillRect(client, Brush{BrushKind::Solid, state.Settings.ScreenColor});
    {
        ActualSizeView view(d);
        // Runs from 3 down to 0, so the shifted outlines are drawn first and the one in its true
        // place comes out on top.
        for (int k = 3; k >= 0; --k) {
            DrawLabelOutline(s, d, state.ActiveStock, d.FormOffsetX + k, d.FormOffsetY + k);
        }
        // Made after the outlines, which get the offset as arguments; the objects get it through
        // the document.
        const FormOffset offset(d);
        DrawObjects(s, d, kModeDatabase, -1, RenderContextFor(state, nullptr));
    }
    // The record number box with a two-pixel shadow.
    const IntRect r = form.RecordNumberBox();
    s.SetPen(kBlackPen);
    s.SetBrush(kWhiteBrush);
    s.Rectangle(r.left, r.top, r.right, r.bottom);
    // Each pass draws the bottom and right edges one pixel further out: with a right edge of 317
    // the upright lines stand at 317 and 318.
    for (int k = 0; k < 2; ++k) {
        s.MoveTo(r.left + k, r.bottom + k);
        s.LineTo(r.right + k, r.bottom + k);
        s.MoveTo(r.right + k, r.bottom + k);
        s.LineTo(r.right + k, r.top + k);
    }
    s.SetSystemFont();
    s.SetBkMode(BackgroundMode::Transparent);
    s.SetTextColor(RGB(0, 0, 0));
    s.SetTextAlign(kAlignCenter | kAlignBottom);
    s.TextOut((r.left + r.right) / 2, r.bottom - 1, Utf8ToCp1252(form.RecordNumberText()));
}

// Sets up the same view and offset as PaintRecordForm, so the rectangle is in that picture's
// pixels. Both stay in force until the result has been worked out, and are then undone.
std::optional<IntRect> RecordFormInk(Surface& measure, TProgramState& state, const TTouchedObjects& touched)
{
    TLabelDocument& d = state.Document;
    const ActualSizeView view(d);
    const FormOffset offset(d);
    return TouchedInk(measure, d, touched, kModeDatabase, RenderContextFor(state, nullptr));
}

} // namespace tabulon
