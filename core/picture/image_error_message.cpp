/*
 * Maps an image error code to its fixed text and shows that text in a stop box with an OK button.
 */
#include "core/picture/image_error_message.h"

#include "core/picture/image_error.h"
#include "core/base/user_messages.h"

namespace tabulon {

// Each text is a string literal, so the view returned stays valid as long as the program runs.
std::string_view ImageErrorText(int32_t code)
{
    switch (code) {
    case kImageOutOfMemory: return "Out of Memory";
    case kImageFileNotFound: return "File Not Found";
    case kImageCorruptedFile: return "Corrupted File";
    case kImageBadString: return "Bad String";
    case kImageBadReturn: return "Bad Return";
    case kImageCannotCreateFile: return "Can not create file";
    // The two leading blanks are part of the text shown.
    case kImageFormatNotAllowed: return "  Format Not Allowed";
    case kImageNoBitmapFound: return "No Bitmap Found";
    case kImageDiskFull: return "Disk Full";
    case kImageBadDisplayArea: return "Bad Display Area";
    case kImagePageNotFound: return "Page Not Found";
    case kImageDiskReadError: return "Disk Read Error";
    case kImageBadHandle: return "Bad Handle";
    case kImageNoClipboardImage: return "No Clipboard Image";
    // Takes 255 (kImageMetafileNotPlayed) and also 0, so a caller must test for success before
    // showing a message.
    default: return "Failed to import image file";
    }
}

void ShowImageError(UserMessages& ui, int32_t code)
{
    ui.MessageBox(ImageErrorText(code), kImageErrorCaption, MbButtons::Ok, MbIcon::Stop);
}

} // namespace tabulon
