#pragma once
// A mail merge straight from the user's data file, as the desktop program remembers it: the
// file and how to read it, the column each database field of the layout takes, and the
// file's size and modification time when it was chosen, to tell at the next open that it
// changed. The layout file has no room for it, so it is kept in a small text file beside the
// layout, ADDRESS.MRG for ADDRESS.LOF (MergeFileName), written and replaced with the layout.
//
// The merge file is UTF-8 text, one setting a line, a key and its values separated by tabs
// (a tab, a line end or a backslash inside a value is written \t, \n or \\):
//
//   Tabulon merge 1
//   data      people.csv           (relative to the layout's folder when inside it)
//   reader    text                 (or sheet: spreadsheets and databases)
//   delimiter 44                   (the character's code)
//   skip      0
//   header    1
//   size      1234
//   modified  1735689600000000000  (nanoseconds since 1970)
//   map       Name   name   Full name     (the field, then: name HEADER, number N, none)
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

// The column a field takes: by the name of the file's header (kept when columns move), by
// its number from 1 when the file names none, or none (the field prints empty).
struct TMergeColumn {
    enum class Kind : uint8_t { None, Number, Name };
    // The field's name as the layout's objects hold it (Windows-1252).
    std::string Field;
    Kind By = Kind::None;
    uint32_t Number = 0;  // from 1
    std::string Name;     // UTF-8, as the file holds it
    bool operator==(const TMergeColumn&) const = default;
};

struct TMergeChoice {
    // The data file, as an absolute path while the program runs.
    std::string Path;
    // Read through the spreadsheet and database readers rather than as delimited text.
    bool DataLibrary = false;
    uint8_t Delimiter = '\t';
    uint32_t Skip = 0;
    bool Header = false;
    // One entry per database field of the layout, in field order.
    std::vector<TMergeColumn> Columns;
    // The data file as it was when chosen: a file of another size or time has changed.
    uint64_t Size = 0;
    int64_t ModifiedNs = 0;
    bool operator==(const TMergeChoice&) const = default;
};

// "DIR/ADDRESS.MRG" for "DIR/ADDRESS.LOF" ("ADDRESS.mrg" for "ADDRESS.lof"); empty for an
// empty layout path.
std::string MergeFileName(const std::string& layoutPath);

// The merge file's text; the data path is made relative to the layout's folder when the
// data file lies inside it.
std::string MergeFileText(const TMergeChoice& choice, const std::string& layoutPath);

// The merge file read back, the data path made absolute again against the layout's folder;
// nothing (and why, for a message) when the text is no merge file of this program.
std::optional<TMergeChoice> ParseMergeFile(std::string_view text, const std::string& layoutPath,
                                           std::string* why = nullptr);

} // namespace tabulon
