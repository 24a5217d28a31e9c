/*
 * Turns an image error code into its fixed English text and shows that text, translated, in a stop
 * box.
 */
#include "core/picture/image_error_message.h"

#include "core/base/translation.h"
#include "core/picture/image_error.h"
#include "core/base/user_messages.h"

namespace tabulon {

// The text comes back untranslated: TR_NOOP marks it for translation, and ShowImageError passes
// the result to Tr.
std::string_view ImageErrorText(int32_t code)
{
    switch (code) {
    case kImageOutOfMemory: return TR_NOOP("Messages", "Out of Memory");
    case kImageFileNotFound: return TR_NOOP("Messages", "File Not Found");
    case kImageCorruptedFile: return TR_NOOP("Messages", "Corrupted File");
    case kImageBadString: return TR_NOOP("Messages", "Bad String");
    case kImageBadReturn: return TR_NOOP("Messages", "Bad Return");
    case kImageCannotCreateFile: return TR_NOOP("Messages", "Can not create file");
    // The two leading blanks belong to the text passed to Tr, so trimming them here would change
    // what is looked up.
    case kImageFormatNotAllowed: return TR_NOOP("Messages", "  Format Not Allowed");
    case kImageNoBitmapFound: return TR_NOOP("Messages", "No Bitmap Found");
    case kImageDiskFull: return TR_NOOP("Messages", "Disk Full");
    case kImageBadDisplayArea: return TR_NOOP("Messages", "Bad Display Area");
    case kImagePageNotFound: return TR_NOOP("Messages", "Page Not Found");
    case kImageDiskReadError: return TR_NOOP("Messages", "Disk Read Error");
    case kImageBadHandle: return TR_NOOP("Messages", "Bad Handle");
    case kImageNoClipboardImage: return TR_NOOP("Messages", "No Clipboard Image");
    // Codes 255 and 256 end up here, and so would 0, so call this only after a failure.
    default: return TR_NOOP("Messages", "Failed to import image file");
    }
}

void ShowImageError(UserMessages& ui, int32_t code)
{
    ui.MessageBox(Tr("Messages", ImageErrorText(code)), Tr("Messages", kImageErrorCaption), MbButtons::Ok, MbIcon::Stop);
}

} // namespace tabulon
