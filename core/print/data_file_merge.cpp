/*
 * Lets a layout's labels take their records from an outside data file instead of the built-in
 * database. A merge is a remembered choice (path, import options, a column for each field) plus an
 * open source, and both sit in the program state. MergeFromChosenFile builds them through dialogs,
 * RestoreLayoutMerge from the file saved beside the layout, and FollowMergeDataFile anew when the
 * data file's size or time has changed. All three tie fields to columns first and call StartMerge
 * only after the steps that can fail. TDocumentRecords then gives readers whichever source is in
 * force.
 */
#include "core/print/data_file_merge.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "core/base/cp1252.h"
#include "core/base/file_identity.h"
#include "core/base/regular_file.h"
#include "core/base/translation.h"
#include "core/commands/data_library_import.h"
#include "core/commands/import_data_file.h"
#include "core/database/delimited_records.h"
#include "core/database/delimiter_guess.h"
#include "core/database/text_import_options.h"
#include "core/model/object_params.h"
#include "core/print/data_file_source.h"
#include "core/program/program_state.h"
#include "core/render/db_field_object.h"
#include "core/ui/ui_services.h"

namespace tabulon {

namespace {

namespace fs = std::filesystem;

std::string Caption() { return Tr("Merge", "Merge from Data File"); }

std::string FileNameOf(const std::string& path) { return fs::path(path).filename().string(); }

// The layout's database-field names in field order, as its objects hold them.
std::vector<std::string> LayoutFields(const TLabelDocument& d)
{
    // The order matters: a name's position here is the field index k that the column lists below
    // run parallel to. Names past kMaxFields are dropped.
    std::vector<std::string> names;
    for (const TLabelObject* o : DbFieldObjects(d.Objects)) names.push_back(ReadDbFieldParams(o->Data).Name.Text());
    if (names.size() > TDbLayout::kMaxFields) names.resize(TDbLayout::kMaxFields);
    return names;
}

bool SameName(std::string_view a, std::string_view b)
{
    // The lambda takes unsigned char because tolower is undefined for negative values, which
    // letters outside ASCII can be as plain char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The column of a header name: the one spelt alike, else the first alike in any case.
std::optional<size_t> ColumnNamed(const std::vector<std::string>& names, const std::string& name)
{
    for (size_t c = 0; c < names.size(); ++c) {
        if (names[c] == name) return c;
    }
    // A second pass rather than one combined test, so an exact match further right beats a loose
    // one: with columns "name" and "Name", the name "Name" gives column 1, not 0.
    for (size_t c = 0; c < names.size(); ++c) {
        if (SameName(names[c], name)) return c;
    }
    return std::nullopt;
}

// Where a remembered column is in the file now: kNoColumn for none, nothing when the file
// has no such column any more.
std::optional<size_t> Resolve(const TMergeColumn& m, TDataFileSource& source)
{
    switch (m.By) {
    case TMergeColumn::Kind::None: return TDataFileSource::kNoColumn;
    case TMergeColumn::Kind::Number:
        // Remembered numbers count from 1, columns from 0: Number 3 is column 2, and in a file of
        // two columns it is gone. Number 0 is refused here too, before the subtraction could wrap.
        if (m.Number >= 1 && m.Number <= source.ColumnCount()) return size_t(m.Number - 1);
        return std::nullopt;
    case TMergeColumn::Kind::Name: return ColumnNamed(source.ColumnNames(), m.Name);
    }
    return std::nullopt;
}

const TMergeColumn* EntryOf(const std::vector<TMergeColumn>& columns, const std::string& field)
{
    for (const TMergeColumn& m : columns) {
        if (m.Field == field) return &m;
    }
    return nullptr;
}

// A field the user has not mapped (the layout's field k): the column of its own name; in a
// file whose first row names no columns the column at the field's place, as the command
// line ties them; else none.
size_t ProposedColumn(const std::string& field, size_t k, TDataFileSource& source)
{
    // Field names are Windows-1252 while column names are compared as UTF-8, so the field is
    // converted first; without that, names with accented letters would not match.
    if (const auto named = ColumnNamed(source.ColumnNames(), Cp1252ToUtf8(field))) return *named;
    if (source.ColumnNames().empty() && k < source.ColumnCount()) return k;
    return TDataFileSource::kNoColumn;
}

// Whether the first row of a delimited text names at least one of the fields: then it is the
// header a user would tick the box for.
bool FirstRowNamesFields(const std::string& path, uint8_t delimiter, const std::vector<std::string>& fields,
                         FileSystem& files)
{
    TDelimitedRecords records;
    if (!records.Open(files.OpenForReading(path))) return false;
    records.SetDelimiter(delimiter);
    std::vector<std::string> first;
    if (!records.Next(first)) return false;
    for (const std::string& field : fields) {
        // One match is enough. Nameless fields are left out, as an empty cell in the first row
        // would otherwise match them and pass a data row off as a header.
        if (!field.empty() && ColumnNamed(first, Cp1252ToUtf8(field))) return true;
    }
    return false;
}

// How a column is remembered: by its header name when the file names it once, else by number.
TMergeColumn Remembered(const std::string& field, size_t column, const TDataFileSource& source)
{
    TMergeColumn m;
    m.Field = field;
    if (column == TDataFileSource::kNoColumn) return m;
    const std::vector<std::string>& names = source.ColumnNames();
    // The name must be unique because ColumnNamed returns the first match: with the header
    // "Name,Name", the second column remembered by name would come back as the first, so it is
    // kept as Number 2.
    if (column < names.size() && !names[column].empty() &&
        std::count(names.begin(), names.end(), names[column]) == 1) {
        m.By = TMergeColumn::Kind::Name;
        m.Name = names[column];
    } else {
        m.By = TMergeColumn::Kind::Number;
        m.Number = uint32_t(column + 1);
    }
    return m;
}

TDataFileRequest RequestOf(const TMergeChoice& c)
{
    TDataFileRequest r;
    r.Path = c.Path;
    r.DataLibrary = c.DataLibrary;
    r.Delimiter = c.Delimiter;
    r.Skip = c.Skip;
    r.Header = c.Header;
    return r;
}

void NoteIdentity(TMergeChoice& c)
{
    const auto identity = FileIdentityOf(c.Path);
    // Size and time are the stamp that RestoreLayoutMerge and FollowMergeDataFile compare to tell
    // whether the file has changed. Both are 0 when no identity can be had.
    c.Size = identity ? identity->Size : 0;
    c.ModifiedNs = identity ? identity->ModifiedNs : 0;
}

std::string ColumnCaption(const std::vector<std::string>& names, size_t c)
{
    // Columns without a heading are numbered from 1 for the user, so c = 2 reads "Column 3".
    if (c < names.size() && !names[c].empty()) return names[c];
    return Fill(Tr("Merge", "Column %1"), {std::to_string(c + 1)});
}

// The preview starts again at its first page, unless the same merge was read again.
void StartMerge(TProgramState& state, TMergeChoice choice, std::shared_ptr<TDataFileSource> source,
                bool firstPage = true)
{
    state.Merge = std::move(choice);
    state.MergeRecords = std::move(source);
    if (firstPage) state.Document.PreviewPage = 1;
    state.NoteChange(kChangedMerge);
}

// The choice's columns tied to the layout's fields as it is now: a field the choice names
// keeps its column (nothing, and the fields named in missing, when the file has it no more),
// any other takes the column of its own name or none.
std::optional<std::vector<size_t>> TieChoice(TProgramState& state, TMergeChoice& choice, TDataFileSource& source,
                                             std::vector<std::string>* missing)
{
    const std::vector<std::string> fields = LayoutFields(state.Document);
    std::vector<size_t> columns;
    std::vector<TMergeColumn> remembered;
    for (size_t k = 0; k < fields.size(); ++k) {
        const std::string& field = fields[k];
        size_t column = TDataFileSource::kNoColumn;
        if (const TMergeColumn* m = EntryOf(choice.Columns, field)) {
            const auto found = Resolve(*m, source);
            // The entry is kept as it was even when its column is not found, so with missing null
            // the choice still names that column and a later reading can find it again.
            remembered.push_back(*m);
            if (!found) {
                if (missing) {
                    const std::string was = m->By == TMergeColumn::Kind::Name ? m->Name : std::to_string(m->Number);
                    missing->push_back(Fill(Tr("Merge", "\"%1\" (column \"%2\")"), {Cp1252ToUtf8(field), was}));
                }
                columns.push_back(TDataFileSource::kNoColumn);
                continue;
            }
            column = *found;
        } else {
            column = ProposedColumn(field, k, source);
            remembered.push_back(Remembered(field, column, source));
        }
        columns.push_back(column);
    }
    // Leaves before choice and source are touched, so a caller that asked for the missing fields
    // gets both back as they were. With missing null this never returns nothing; fields whose
    // column is gone are tied to no column.
    if (missing && !missing->empty()) return std::nullopt;
    // The new list has one entry for each layout field, in field order. Entries of fields the
    // layout no longer has are dropped, and TDocumentRecords can compare the list with
    // LayoutFields directly.
    choice.Columns = std::move(remembered);
    source.TieColumns(fields, columns);
    return columns;
}

// The data file no longer has the columns of the fields named in missing.
void TellColumnsGone(UiServices& ui, const std::string& path, const std::vector<std::string>& missing)
{
    std::string fields;
    for (size_t i = 0; i < missing.size(); ++i) fields += (i ? ", " : "") + missing[i];
    const std::string text =
        missing.size() == 1 ? Tr("Merge", "%1 has changed: it has no column any more for the field %2. The labels "
                                          "take the records of the built-in database.")
                            : Tr("Merge", "%1 has changed: it has no column any more for the fields %2. The "
                                          "labels take the records of the built-in database.");
    ui.MessageBox(Fill(text, {FileNameOf(path), fields}), Caption(), MbButtons::Ok, MbIcon::Warning);
}

} // namespace

std::string RecordCountText(int64_t count)
{
    std::string digits = std::to_string(count < 0 ? -count : count);
    // The separator of thousands is the language's: "1,234" in English, "1.234" in German.
    const std::string separator = Tr("Thousands separator", ",");
    // Goes from right to left so that the positions still to come do not shift: 1234567 becomes
    // "1234,567" at 4, then "1,234,567" at 1. The sign is added afterwards, else -123 would be
    // counted as four characters and come out as "-,123".
    for (int64_t at = int64_t(digits.size()) - 3; at > 0; at -= 3) digits.insert(size_t(at), separator);
    const std::string number = (count < 0 ? "-" : "") + digits;
    return Fill(count == 1 ? Tr("Merge", "%1 record") : Tr("Merge", "%1 records"), {number});
}

std::string MergeStatusText(const TProgramState& state)
{
    if (!state.Merging()) return {};
    return Fill(Tr("Merge", "Merging %1 — %2"),
                {FileNameOf(state.Merge->Path), RecordCountText(state.MergeRecords->RecordCount())});
}

bool MergeFromDataFileCommand(TProgramState& state)
{
    FileDialogRequest request;
    request.filter = ImportFileFilter();
    request.filterIndex = 1;
    request.fileMustExist = true;
    request.hideReadOnly = true;
    request.title = Caption();
    if (state.Merging()) request.initialName = state.Merge->Path;
    const auto path = state.Ui.ChooseFile(request);
    return path && MergeFromChosenFile(state, *path);
}

bool MergeFromChosenFile(TProgramState& state, const std::string& chosen)
{
    UiServices& ui = state.Ui;
    std::error_code ec;
    const fs::path absolute = fs::absolute(chosen, ec);
    // The path is made absolute and normalised because it is later compared as text with the path
    // of the running merge, and because it is remembered beyond this session's working directory.
    // If that fails, the path is used as it was given.
    const std::string path = ec ? chosen : absolute.lexically_normal().string();
    if (!fs::exists(path, ec)) {
        ui.MessageBox(Fill(Tr("Merge", "%1: no such data file."), {path}), Caption(), MbButtons::Ok, MbIcon::Stop);
        return false;
    }
    // Stands before the delimiter guess and OpenFile, so that neither is set to read something
    // other than a regular file.
    if (IsSpecialFile(path)) {
        ui.MessageBox(NotRegularFileText(path), Caption(), MbButtons::Ok, MbIcon::Stop);
        return false;
    }

    TMergeChoice choice;
    choice.Path = path;
    choice.DataLibrary = UsesDataLibrary(path);
    if (!choice.DataLibrary) {
        // This is the form held in the state, not a copy: what the user enters stays in it even
        // when the merge is given up later on. The delimiter has to be guessed before the first
        // row can be split and tested for field names.
        TTextImportOptions& form = state.Dialogs.TextImportForm;
        const uint8_t delimiter = GuessFileDelimiter(path, *state.Files);
        SelectImportDelimiter(form, delimiter);
        form.Header = FirstRowNamesFields(path, delimiter, LayoutFields(state.Document), *state.Files) ? 1 : 0;
        if (!ui.EditTextImportOptions(form)) return false;
        choice.Delimiter = ImportDelimiter(form);
        choice.Skip = ImportSkipLines(form);
        choice.Header = form.Header != 0;
    } else {
        std::string extension = fs::path(path).extension().string();
        // Upper case makes ".dbf" and ".DBF" alike for the test below.
        for (char& c : extension) c = char(std::toupper(static_cast<unsigned char>(c)));
        // A database file names its columns itself.
        if (extension != ".DBF") {
            choice.Header = ui.MessageBox(Tr("Merge", "First row holds the field names?"), Caption(), MbButtons::YesNo,
                                          MbIcon::Question) == MbResult::Yes;
        }
    }

    // The new source and choice stay local until StartMerge, so cancelling a dialog or failing to
    // open the file leaves a merge already running as it was.
    auto source = std::make_shared<TDataFileSource>();
    if (auto failed = source->OpenFile(RequestOf(choice), state.DataFileFormats, *state.Files)) {
        ui.MessageBox(*failed, Caption(), MbButtons::Ok, MbIcon::Stop);
        return false;
    }
    if (source->ColumnCount() == 0) {
        ui.MessageBox(Fill(Tr("Merge", "%1: the file holds no columns to merge."), {path}), Caption(), MbButtons::Ok, MbIcon::Stop);
        return false;
    }

    // The columns proposed: those of a merge from the same file, else each field's own name.
    const std::vector<std::string> fields = LayoutFields(state.Document);
    // Remembered columns count only for the same path; in another file the same number or name
    // could stand for quite different data.
    const bool again = state.Merge && state.Merge->Path == path;
    std::vector<size_t> columns;
    for (size_t k = 0; k < fields.size(); ++k) {
        const TMergeColumn* m = again ? EntryOf(state.Merge->Columns, fields[k]) : nullptr;
        // A field the user set to no column resolves to kNoColumn, which is a value, so it stays
        // unmapped instead of being proposed again. Only a column that is gone falls back to the
        // proposal; unlike on restoring, that needs no warning, as the user sees the mapping next.
        const auto kept = m ? Resolve(*m, *source) : std::nullopt;
        columns.push_back(kept ? *kept : ProposedColumn(fields[k], k, *source));
    }
    source->TieColumns(fields, columns);

    TMergeMapForm form;
    form.DataName = FileNameOf(path);
    form.RecordCount = source->RecordCount();
    std::vector<std::string> first;
    source->Cells(0, first);
    for (size_t c = 0; c < source->ColumnCount(); ++c) {
        form.Columns.push_back(ColumnCaption(source->ColumnNames(), c));
        // The first record may have fewer cells than the file has columns, or there may be no
        // record at all; the example value is then empty.
        form.FirstValues.push_back(c < first.size() ? first[c] : std::string());
    }
    for (size_t k = 0; k < fields.size(); ++k) {
        // The dialog knows no kNoColumn: whatever is not below the column count goes to it as -1,
        // and the loop after the dialog turns -1 back.
        const int32_t column = columns[k] < source->ColumnCount() ? int32_t(columns[k]) : -1;
        form.Rows.push_back({Cp1252ToUtf8(fields[k]), column});
    }
    if (!ui.EditMergeMap(form)) return false;

    columns.clear();
    for (size_t k = 0; k < fields.size(); ++k) {
        // The form's rows are not taken on faith: a row that is missing, or a column outside the
        // file, counts as no column.
        const int32_t c = k < form.Rows.size() ? form.Rows[k].Column : -1;
        const size_t column = c >= 0 && size_t(c) < source->ColumnCount() ? size_t(c) : TDataFileSource::kNoColumn;
        columns.push_back(column);
        choice.Columns.push_back(Remembered(fields[k], column, *source));
    }
    source->TieColumns(fields, columns);
    NoteIdentity(choice);
    // The choice is saved with the layout: a change to ask about before it is lost.
    state.Document.Modified = 1;
    StartMerge(state, std::move(choice), std::move(source));
    return true;
}

void UseBuiltInDatabaseCommand(TProgramState& state)
{
    // Without a merge there is nothing to end, and the layout must not be marked as modified for
    // it.
    if (!state.Merge) return;
    state.Document.Modified = 1;
    state.Document.PreviewPage = 1;
    state.EndMerge();
}

void RestoreLayoutMerge(TProgramState& state)
{
    const TLabelDocument& d = state.Document;
    if (d.FileName.empty()) return;
    const std::string mergeFile = MergeFileName(d.FileName);
    std::error_code ec;
    // No merge file is the ordinary case and passes without a message. From here on, each failure
    // shows one warning and returns before StartMerge, which leaves the labels with the built-in
    // database.
    if (!fs::exists(mergeFile, ec)) return;
    UiServices& ui = state.Ui;
    const std::string layout = FileNameOf(d.FileName);

    std::vector<uint8_t> bytes;
    std::string why;
    std::optional<TMergeChoice> choice;
    if (!state.Files->ReadAll(mergeFile, bytes)) {
        why = Tr("Merge", "it cannot be read");
    } else {
        choice = ParseMergeFile({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, d.FileName, &why);
    }
    if (!choice) {
        ui.MessageBox(Fill(Tr("Merge", "%1: the merge remembered with %2 is not taken up, as %3. The labels take "
                                       "the records of the built-in database."),
                           {mergeFile, layout, why}),
                      Caption(), MbButtons::Ok, MbIcon::Warning);
        return;
    }
    if (!fs::exists(choice->Path, ec)) {
        ui.MessageBox(Fill(Tr("Merge", "%1 merges from the data file %2, which is missing. The labels take the "
                                       "records of the built-in database."),
                           {layout, choice->Path}),
                      Caption(), MbButtons::Ok, MbIcon::Warning);
        return;
    }
    const auto identity = FileIdentityOf(choice->Path);
    // A file whose identity cannot be had counts as changed. A change alone does not refuse the
    // merge; the user is told of it only after the file has opened and its columns have been
    // found.
    const bool changed = !identity || identity->Size != choice->Size || identity->ModifiedNs != choice->ModifiedNs;

    auto source = std::make_shared<TDataFileSource>();
    if (auto failed = source->OpenFile(RequestOf(*choice), state.DataFileFormats, *state.Files)) {
        ui.MessageBox(Fill(Tr("Merge", "%1 The labels take the records of the built-in database."), {*failed}), Caption(), MbButtons::Ok, MbIcon::Warning);
        return;
    }
    std::vector<std::string> missing;
    if (!TieChoice(state, *choice, *source, &missing)) {
        TellColumnsGone(ui, choice->Path, missing);
        return;
    }
    if (changed) {
        // Takes the new stamp, so that the next FollowMergeDataFile does not find the same change
        // and read the file a second time.
        NoteIdentity(*choice);
        ui.MessageBox(Fill(Tr("Merge", "%1 has changed since the merge was chosen: its %2 are read again, each "
                                       "field from the column it took before."),
                           {FileNameOf(choice->Path), RecordCountText(source->RecordCount())}),
                      Caption(), MbButtons::Ok, MbIcon::Information);
    }
    StartMerge(state, std::move(*choice), std::move(source));
}

TMergeFollow FollowMergeDataFile(TProgramState& state)
{
    if (!state.Merging()) return TMergeFollow::Unchanged;
    const TMergeChoice& choice = *state.Merge;
    const auto identity = FileIdentityOf(choice.Path);
    // Both must agree: an edit that keeps the length shows in the time, and one that keeps the
    // time may still show in the size.
    if (identity && identity->Size == choice.Size && identity->ModifiedNs == choice.ModifiedNs) {
        return TMergeFollow::Unchanged;
    }
    UiServices& ui = state.Ui;
    // The merge file beside the layout stays as it was saved: the layout's next opening
    // tries the data file again.
    if (!identity) {
        ui.MessageBox(Fill(Tr("Merge", "%1, which the labels merge from, is gone. The labels take the records of the "
                                       "built-in database."),
                           {choice.Path}),
                      Caption(), MbButtons::Ok, MbIcon::Warning);
        // Comes after the message, since choice refers into state.Merge and its path must still be
        // there for the text.
        state.EndMerge();
        return TMergeFollow::Ended;
    }
    // Works on a copy: the running merge keeps its columns and stamp until the file has been read
    // and tied, and StartMerge can then replace state.Merge without moving an object onto itself.
    TMergeChoice again = choice;
    auto source = std::make_shared<TDataFileSource>();
    if (auto failed = source->OpenFile(RequestOf(again), state.DataFileFormats, *state.Files)) {
        ui.MessageBox(Fill(Tr("Merge", "%1 The labels take the records of the built-in database."), {*failed}),
                      Caption(), MbButtons::Ok, MbIcon::Warning);
        state.EndMerge();
        return TMergeFollow::Ended;
    }
    std::vector<std::string> missing;
    if (!TieChoice(state, again, *source, &missing)) {
        TellColumnsGone(ui, again.Path, missing);
        state.EndMerge();
        return TMergeFollow::Ended;
    }
    NoteIdentity(again);
    StartMerge(state, std::move(again), std::move(source), false);
    return TMergeFollow::ReadAgain;
}

TDocumentRecords::TDocumentRecords(TProgramState& state)
    : state_(state), file_(state.Document.DbLayout), merging_(state.Merging())
{
    TLabelDocument& d = state.Document;
    if (!merging_) {
        // The built-in record file is opened only without a merge; while merging, file_ stays
        // unopened and Source never returns it.
        file_.Open(d.WorkRecordName);
        return;
    }
    // The document's own filter and duplicate mode are switched off for as long as this object
    // lives, and the destructor puts them back. Objects that overlap must therefore end in reverse
    // order, or the zeros saved by the inner one would be restored last.
    filterOn_ = d.FilterOn;
    duplicateMode_ = d.DuplicateMode;
    d.FilterOn = 0;
    d.DuplicateMode = 0;
    // Fields added, renamed or removed since the columns were tied follow: a field the
    // choice names keeps its column, a new one takes the column of its name or none.
    std::vector<std::string> tied;
    for (const TMergeColumn& m : state.Merge->Columns) tied.push_back(m.Field);
    // The comparison includes the order, so moving a field ties the columns again too. No list of
    // missing fields is passed: a lost column leaves its field without one instead of stopping the
    // work.
    if (tied != LayoutFields(d)) TieChoice(state, *state.Merge, *state.MergeRecords, nullptr);
}

TDocumentRecords::~TDocumentRecords()
{
    // Goes by the state at construction, so the saved settings are restored even if the merge has
    // ended in the meantime.
    if (!merging_) return;
    state_.Document.FilterOn = filterOn_;
    state_.Document.DuplicateMode = duplicateMode_;
}

RecordSource& TDocumentRecords::Source()
{
    // The reference is into the state's own source, so the merge must not be ended or replaced
    // while a caller still uses it.
    if (merging_) return *state_.MergeRecords;
    return file_;
}

} // namespace tabulon
