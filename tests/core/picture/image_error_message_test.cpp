/*
 * Checks how image error codes become text for the user. ImageErrorText maps a code to its message
 * and falls back to a general one for codes outside its table; ShowImageError puts that message
 * into a message box, which ScriptedUi records instead of showing.
 */
#include "core/picture/image_error_message.h"

#include <gtest/gtest.h>

#include "core/picture/image_error.h"
#include "core/ui/scripted_ui.h"

namespace tabulon {
namespace {

TEST(ImageErrorMessage, EveryCodeHasItsText)
{
    // The texts are compared exactly, blanks included. Both neighbours of the table, 0 and -15,
    // must reach the general text, which guards against an index one off at either end.
    const struct {
        int32_t code;
        const char* text;
    } cases[] = {
        {kImageOutOfMemory, "Out of Memory"},
        {kImageFileNotFound, "File Not Found"},
        {kImageCorruptedFile, "Corrupted File"},
        {kImageBadString, "Bad String"},
        {kImageBadReturn, "Bad Return"},
        {kImageCannotCreateFile, "Can not create file"},
        {kImageFormatNotAllowed, "  Format Not Allowed"},  // two leading blanks
        {kImageNoBitmapFound, "No Bitmap Found"},
        {kImageDiskFull, "Disk Full"},
        {kImageBadDisplayArea, "Bad Display Area"},
        {kImagePageNotFound, "Page Not Found"},
        {kImageDiskReadError, "Disk Read Error"},
        {kImageBadHandle, "Bad Handle"},
        {kImageNoClipboardImage, "No Clipboard Image"},
        // the metafile's code and any other
        {255, "Failed to import image file"},
        {0, "Failed to import image file"},
        {-15, "Failed to import image file"},
        {1, "Failed to import image file"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ImageErrorText(c.code), c.text) << c.code;
    }
    // The table is the codes -1 to -14, one text each.
    for (int32_t code = -1; code >= -14; --code) EXPECT_NE(ImageErrorText(code), "Failed to import image file");
}

TEST(ImageErrorMessage, AStopBoxWithTheCaption)
{
    ScriptedUi ui;
    ShowImageError(ui, kImageFormatNotAllowed);
    // Exactly one box, and the entry has to exist before its fields are read.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "  Format Not Allowed");
    EXPECT_EQ(ui.messages[0].caption, "Image File Error Status");
    EXPECT_EQ(ui.messages[0].buttons, MbButtons::Ok);
    EXPECT_EQ(ui.messages[0].icon, MbIcon::Stop);
}

} // namespace
} // namespace tabulon
