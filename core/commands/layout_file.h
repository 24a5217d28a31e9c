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
};

LayoutReadStatus ParseLayout(std::span<const uint8_t> bytes, TLayoutContent& content);

// Replaces the document and the layout settings by the file's content, or shows why the file
// is refused (caption: the path) and leaves both as they were. After a load the document's
// view window is the file's, the current record is 0 and the first label to print is 1.
bool LoadLayout(TProgramState& state, const std::string& path);
// The same over bytes already in memory; path names the file in the messages.
bool LoadLayoutFromBytes(TProgramState& state, std::span<const uint8_t> bytes,
                         const std::string& path);

// Writes the document to path: into a temporary file beside it, renamed over it only when
// every byte was written. On failure a message says so, the old file and FileName stay as
// they were, and false tells the calling flow to stop. Names the document after path on
// success (NameDocument); leaves Modified alone (the commands decide).
bool SaveLayout(TProgramState& state, const std::string& path);

// The document's FileName becomes path (empty: unnamed) and the views hear of it
// (kChangedFileName); a named layout goes to the top of the recent layouts.
void NameDocument(TProgramState& state, const std::string& path);

} // namespace tabulon
