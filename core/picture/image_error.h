#pragma once
// The error codes a picture decoder answers with, the numbers the frame's image-error message
// turns into its texts ("Corrupted File", "  Format Not Allowed", ...).
#include <cstdint>

namespace tabulon {

enum ImageError : int32_t {
    kImageOutOfMemory = -1,
    kImageFileNotFound = -2,
    kImageCorruptedFile = -3,  // data that does not parse: bad header values, truncation
    kImageBadString = -4,
    kImageBadReturn = -5,
    kImageCannotCreateFile = -6,
    kImageFormatNotAllowed = -7,  // a well-formed variant of the format that is not decoded
    kImageNoBitmapFound = -8,     // a valid file that holds no picture
    kImageDiskFull = -9,
    kImageBadDisplayArea = -10,
    kImagePageNotFound = -11,
    kImageDiskReadError = -12,
    kImageBadHandle = -13,
    kImageNoClipboardImage = -14,
    // Not the library's: a Windows metafile that could not be played. Like every code
    // without a text of its own it shows "Failed to import image file".
    kImageMetafileNotPlayed = 255,
    // Not the library's either: there is no image library to decode the picture with.
    kImageNoLibrary = 256,
};

} // namespace tabulon
