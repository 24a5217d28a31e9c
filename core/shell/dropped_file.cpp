/*
 * Decides what a file dropped on the program is by its extension, without opening it, and asks
 * what to do with a data file. DroppedFileKind sorts the path first; the question makes sense for
 * a DataFile result.
 */
#include "core/shell/dropped_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "core/base/translation.h"

namespace tabulon {

namespace {

// The extension with its point, in capitals, so that ".csv" and ".Csv" compare alike. A point
// before the last slash belongs to a folder: "/lists.old/names" has no extension.
std::string UpperExtension(std::string_view path)
{
    const size_t slash = path.find_last_of('/');
    const size_t point = path.find_last_of('.');
    if (point == std::string_view::npos || (slash != std::string_view::npos && point < slash)) return {};
    std::string ext(path.substr(point));
    // toupper is undefined for negative values, which a plain char above 127 can be.
    for (char& c : ext) c = char(std::toupper(static_cast<unsigned char>(c)));
    return ext;
}

constexpr std::array<std::string_view, 3> kTextExtensions = {".CSV", ".TSV", ".TXT"};

} // namespace

TDroppedFile DroppedFileKind(std::string_view path, const std::vector<DataFileFormat>& formats)
{
    const std::string ext = UpperExtension(path);
    // The layout test comes first, so ".LOF" is a layout even if a data file format claims it too.
    if (ext == ".LOF") return TDroppedFile::Layout;
    if (std::find(kTextExtensions.begin(), kTextExtensions.end(), ext) != kTextExtensions.end() ||
        FindDataFileFormat(path, formats)) {
        return TDroppedFile::DataFile;
    }
    return TDroppedFile::Other;
}

TDataFileDrop AskDroppedDataFile(UserMessages& ui, std::string_view path)
{
    // The question shows the file's name without its folders; a path without a slash is shown
    // whole.
    const size_t slash = path.find_last_of('/');
    const std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    switch (ui.MessageBox(Fill(Tr("Messages", "Merge the labels straight from %1 (Yes), or import it into the database (No)?"), {name}),
                          "Tabulon", MbButtons::YesNoCancel, MbIcon::Question)) {
    case MbResult::Yes: return TDataFileDrop::Merge;
    case MbResult::No: return TDataFileDrop::Import;
    // Anything but a clear Yes or No counts as Cancel.
    default: return TDataFileDrop::Cancel;
    }
}

} // namespace tabulon
