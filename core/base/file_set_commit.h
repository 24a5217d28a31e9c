#pragma once
// Replacing several files as one: files that are only right together (a record file and the
// field layout that tells its record length) change all of them or none.
//
// Every new file is first written whole to a work file beside its target (CreateBeside).
// Then the old files get second names (KeepBeside), and a commit record beside the set's
// lead file lists every work file, its target and the old file's second name. From the
// moment the record is in place the set counts as replaced: the renames follow in the
// record's order, and a writer killed among them leaves the record behind, so that the next
// one to use the files finishes the renames (FinishPendingCommit) and a reader meanwhile
// knows the set is incomplete (CommitPending). A rename that fails is undone: the old files
// go back under their names, and the record says so while that happens.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/base/file_system.h"

namespace tabulon {

struct TFileReplacement {
    std::string Work;    // complete and closed
    std::string Target;  // the name it takes
};

// The commit record of a set whose lead file (the one readers lock) is lead.
std::string CommitRecordName(const std::string& lead);
// Whether a file name (without its directory) is one of a commit record.
bool IsCommitRecordName(const std::string& name);

// Puts every work file in its target's place, in the order given, all of them or none. On
// failure every work file is gone and every target is as it was (a target that was not there
// is not there), and failedName gets the file that could not be kept, written or renamed.
// recordName: CommitRecordName of the set's lead file.
bool ReplaceFilesTogether(FileSystem& files, const std::vector<TFileReplacement>& set,
                          const std::string& recordName, std::string* failedName = nullptr);

enum class PendingCommit {
    None,        // no commit record: the files are one set
    Finished,    // a killed writer's commit record was there, and its set is now whole
    Unfinished,  // a commit record is there and could not be carried out (a directory that
                 // may not be written); the files may be a mix of two sets
};

// Carries out what a commit record left behind by a killed writer says: the renames it did
// not get to, or, when it was undoing a failed one, the putting back of the old files.
PendingCommit FinishPendingCommit(FileSystem& files, const std::string& recordName);

// Whether the commit record is there, i.e. the set of files may be incomplete.
bool CommitPending(const std::string& recordName);

// Every file a commit record still needs (work files and old files' second names), so
// that the cleaning of work files left behind spares them. Empty for bytes that are no
// record.
std::vector<std::string> NamesNeededByCommit(std::span<const uint8_t> record);

} // namespace tabulon
