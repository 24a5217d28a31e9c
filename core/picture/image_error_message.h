#pragma once
// The frame's image-error message (umImageError): a code of the image library, or 255 for
// a metafile that could not be played, shown as a stop box with its fixed text.
#include <cstdint>
#include <string_view>

#include "core/base/translation.h"
#include "core/base/user_messages.h"

namespace tabulon {


constexpr std::string_view kImageErrorCaption = TR_NOOP("Messages", "Image File Error Status");

// The text of an image error code; "Failed to import image file" for a code without one.
std::string_view ImageErrorText(int32_t code);

void ShowImageError(UserMessages& ui, int32_t code);

} // namespace tabulon
