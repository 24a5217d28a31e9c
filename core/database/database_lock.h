#pragma once
// The lock that keeps a database's files one set while they are read or replaced: readers
// share it on the field-layout file (".LBG"), an import or a sort holds it alone while it
// replaces them.
#include <memory>
#include <string>

#include "core/base/file_system.h"

namespace tabulon {

// The lock of that kind on the database whose field-layout file is fieldLayoutName (nullptr
// when there is no such file). A set of files that a killed import left half replaced is
// finished first, under the lock held alone, so that what is read afterwards is one
// import's whole set; where that cannot be done the set stays pending (see
// DatabasePending).
std::unique_ptr<FileLock> LockDatabase(FileSystem& files, const std::string& fieldLayoutName,
                                       LockKind kind);

// Whether the database's files are a set an import has not finished replacing.
bool DatabasePending(const std::string& fieldLayoutName);

// What a reader says when DatabasePending.
std::string UnfinishedImportText(const std::string& fieldLayoutName);

} // namespace tabulon
