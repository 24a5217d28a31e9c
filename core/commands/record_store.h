#pragma once
// The record store of the one document: the record operations on the document's work
// files, its field layout, the program's record buffer and the filter the find code
// supplies. Each call opens the file it needs and closes it again.
//
// Another program (a second copy of this one, the command line's import) may change the
// files between two calls. The store therefore remembers how it last read or wrote them
// (TProgramState::DatabaseSeen) and never writes over a database that changed since: a
// write that finds the files moved on, or the field layout on disk not the one it holds,
// is refused, and the caller reads the database again.
#include <cstdint>
#include <string>

#include "core/database/database_stamp.h"
#include "core/database/field_access.h"
#include "core/database/field_definition.h"
#include "core/model/record_buffer.h"

namespace tabulon {

struct TProgramState;

// What a write did. Refused: nothing was written, the database changed since it was read.
struct TRecordWrite {
    enum Outcome { Written, Failed, Refused };
    Outcome Result = Failed;
    TDatabaseChange Change;  // what changed, when refused

    explicit operator bool() const { return Result == Written; }
};

class TLabelDatabase {
public:
    explicit TLabelDatabase(TProgramState& state) : state_(state) {}

    // Loads the field layout (and its counts) and takes the stamp of the files as read.
    bool LoadDbLayout();
    bool SaveDbLayout();
    bool CreateEmptyRecordFile();
    TFieldDefinition DefineFieldsFromLayout();
    // With the document's FilterOn and the program's MatchesLocate.
    bool ReadRecord(int32_t& index, int step);
    // With asRead, the record at index must still be those bytes (as far as the record
    // length): times on disk tell changes apart only to their clock's tick, so two writes in
    // one tick that keep the file's size and inode are caught here.
    TRecordWrite UpdateRecord(int32_t index, const TRecordBuffer* asRead = nullptr);
    TRecordWrite AppendRecord();
    TRecordWrite DeleteRecord(int32_t& index, const TRecordBuffer* asRead = nullptr);
    TFieldSpan FieldSpan(int k) const;
    std::string GetFieldText(int k) const;

    // How the files differ from the way this program last saw them (nothing changed when
    // they are as seen).
    TDatabaseChange ChangeOnDisk() const;
    // The files as they are now become the ones seen: after this program read or wrote them
    // other than through the store (a sort, a field definition).
    void NoteDatabaseRead();

private:
    template <typename Write>
    TRecordWrite CheckedWrite(int32_t index, const TRecordBuffer* asRead, Write write);
    bool RecordIs(int32_t index, const TRecordBuffer& asRead) const;

    TProgramState& state_;
};

} // namespace tabulon
