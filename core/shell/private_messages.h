#pragma once
// The private messages between the child windows, the bars and the frame, by their fixed
// numbers. A message that is sent is a direct call; one that is posted is queued and runs
// after the handler that posted it has returned.
#include <cstdint>

namespace tabulon {

enum TPrivateMessage : uint16_t {
    umChildDeactivated = 0x014A,
    umDesignActivated = 0x014C,
    umPreviewActivated = 0x014F,
    umDatabaseActivated = 0x0154,
    umDatabaseNotice = 0x0155,
    umStatusText = 0x04C8,
    umMenuHint = 0x04C9,
    umImageError = 0x04CE,
};

// The status bar's panes and group, and the button bar's sets.
enum TStatusPaneId : uint16_t {
    kPaneStatus = 1270,  // position, record or page text
    kPaneHint = 1271,    // the stock name or a command's hint
    kPaneGroup = 1273,
};
enum TButtonSetId : uint16_t {
    kButtonsDesign = 1468,
    kButtonsNone = 1469,
    kButtonsPreview = 1274,
    kButtonsDatabase = 1278,
};

} // namespace tabulon
