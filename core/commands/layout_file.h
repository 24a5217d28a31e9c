#pragma once
// The layout file (".LOF"): the 202-byte settings header, the style records, the object
// records and the objects' data blocks, back to back.
//
// A layout file is outside input. Reading never trusts its counts, sizes, kinds or indices:
// it stops at the end of the bytes (a count of two billion costs nothing), and an object the
// program could not draw or copy safely makes the whole file refused. Nothing is changed
// until the whole file has been read and found sound.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/model/label_document.h"
#include "core/model/layout_settings.h"

namespace tabulon {

struct TProgramState;

// The bytes of a layout file for the document. The header is settings with the counts and
// the document's view window filled in (and is updated in place, as saving does).
std::vector<uint8_t> SerializeLayout(LayoutSettings& settings, const TLabelDocument& document);

enum class LayoutReadStatus {
    Ok,
    NotLayout,           // wrong magic number
    RecordSizeMismatch,  // header does not say 202 bytes
    Damaged,             // an object that cannot be drawn or copied safely
};

// What a layout file holds, read into a staging copy.
struct TLayoutContent {
    LayoutSettings Settings;
    std::vector<TObjectStyle> Styles;
    TObjectList Objects;  // records with DataSize or Count 0 are dropped
    // The file ended before all its header announces: what is missing reads as empty (zero
    // bytes, records dropped as zero records are).
    bool Truncated = false;
};

// What opening a truncated layout says once (caption: the path).
std::string TruncatedLayoutText(const std::string& path);

LayoutReadStatus ParseLayout(std::span<const uint8_t> bytes, TLayoutContent& content);

// Replaces the document and the layout settings by the file's content, or shows why the file
// is refused (caption: the path) and leaves both as they were. After a load the document's
// view window is the file's, the current record is 0 and the first label to print is 1. A
// truncated file is loaded and said to be so; it is not marked modified, so nothing writes
// the completed layout over the file unless Save or Save As is chosen.
bool LoadLayout(TProgramState& state, const std::string& path);
// The same over bytes already in memory; path names the file in the messages.
bool LoadLayoutFromBytes(TProgramState& state, std::span<const uint8_t> bytes,
                         const std::string& path);

// Writes the document to path: into a temporary file beside it, renamed over it only when
// every byte was written. On failure a message says so, the old file and FileName stay as
// they were, and false tells the calling flow to stop. Names the document after path on
// success (NameDocument); leaves Modified alone (the commands decide).
//
// Saving over the file the layout was opened from or last saved to, when another program
// changed it since, first asks "NAME.LOF was changed by another program since it was
// opened. Save over it?" (or "... last saved ..."); No saves nothing and answers false.
//
// While the labels merge from a data file, the merge file beside the layout (merge_choice.h)
// is written too, and the two replace the old ones together; without a merge an old merge
// file beside the layout is removed once the layout is in place.
bool SaveLayout(TProgramState& state, const std::string& path);
// The layout file at path as it is now is the one this program opened (saved false) or
// saved, for the question above.
void NoteLayoutFileSeen(TProgramState& state, const std::string& path, bool saved);

// The first half of that, for a replacement together with other files: the document's bytes
// in a complete, closed work file (work gets its name) beside the file that path names
// (target gets it: a link's file). On failure the same messages, nothing left, and false.
bool WriteLayoutWorkFile(TProgramState& state, const std::string& path, std::string& target,
                         std::string& work);

// The document's FileName becomes path (empty: unnamed) and the views hear of it
// (kChangedFileName); a named layout goes to the top of the recent layouts.
void NameDocument(TProgramState& state, const std::string& path);

} // namespace tabulon
