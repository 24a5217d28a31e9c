#pragma once
// The clipboard buffer as bytes for the system clipboard, so objects cut or copied in one
// running program can be pasted in another. The bytes are a layout file holding the buffer's
// objects and the styles they use, its view window the buffer's frame in world units.
#include <cstdint>
#include <span>
#include <vector>

#include "core/model/label_document.h"

namespace tabulon {

// The MIME type the window puts the bytes on the system clipboard under.
constexpr const char* kClipboardMimeType = "application/x-tabulon-objects";

// Empty when the buffer is empty.
std::vector<uint8_t> SerializeClipboard(const TLabelDocument& document);
// Replaces the buffer and its frame by the objects the bytes hold, their styles entered in
// the style list; false, and nothing changed, when the bytes are no such objects.
bool DeserializeClipboard(TLabelDocument& document, std::span<const uint8_t> bytes);

} // namespace tabulon
