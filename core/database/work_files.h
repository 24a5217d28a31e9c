#pragma once
// The files that live beside a layout file: the field layout (".LBG") and the records
// (".LDB"), named after the layout's path.
#include <string>

#include "core/base/file_system.h"
#include "core/model/layout_settings.h"
#include "core/base/user_messages.h"

namespace tabulon {

struct TWorkNames {
    std::string Layout;
    std::string FieldLayout;
    std::string Record;
    // A name would not fit the 256 bytes the names are kept in (255 and the terminating
    // zero): all three are then empty, since a name cut short could be another file's.
    bool TooLong = false;
};

// The longest work name, in bytes.
inline constexpr size_t kMaxWorkNameLength = 255;

// What a command says when the names would be too long.
std::string WorkNamesTooLongText(const std::string& path);

// Directory and base name of path with the extensions of the settings (those of the last
// opened layout). On a case-sensitive file system the extensions take the case of path's
// own extension ("addr.lof" gives "addr.ldb", "ADDR.LOF" gives "ADDR.LDB"), and where a
// derived name does not exist but a file differing from it only in case does, that file's
// name is used. An extension holding a '/' would name a file elsewhere; the usual one is used
// instead. Names longer than kMaxWorkNameLength are not made (see TooLong).
TWorkNames DeriveSiblingNames(const std::string& path, const LayoutSettings& settings);

// Empties both files, creating them where they do not exist. A file that cannot be created
// is reported ("<name>: the file cannot be written.") and false returned; the other one is
// still tried. A name that is the layout file itself (a layout saved as "x.ldb") is never
// emptied: it is reported the same way.
bool ResetDatabaseFiles(FileSystem& files, UserMessages& ui, const std::string& fieldLayoutName,
                        const std::string& recordName, const std::string& layoutName = {});

// True when name is not empty, the file opens for reading and it is not empty: a record file
// the user may only read still has records. Failures are not reported: they just mean no
// data.
bool FileHasData(const std::string& name, FileSystem& files = DiskFileSystem());

} // namespace tabulon
