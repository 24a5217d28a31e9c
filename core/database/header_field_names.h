#pragma once
// Field names taken from a data file's first row: the names a user wrote above the columns
// become the fields' names, fitted to what a field layout can hold.
#include <string>
#include <vector>

namespace tabulon {

// The names of columns fields, from texts (the header row's cells, Windows-1252; missing or
// blank cells count as empty): blanks around a name dropped, cut to 16 characters, an
// empty one "Field n" (n its column from 1), and one that an earlier column has already
// (in any case) given " 2", " 3", ... at the end, cut before so that it still fits.
std::vector<std::string> HeaderFieldNames(const std::vector<std::string>& texts, size_t fields);

} // namespace tabulon
