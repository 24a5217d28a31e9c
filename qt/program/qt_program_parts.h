#pragma once
// What the command line and the desktop program alike add to a program state before it does
// anything: the image library that draws the clip-art pictures and every data-file format the
// import reads (the core's and .XLSX). Both programs set them up here and nowhere else, so
// neither can draw or read less than the other. Installed for as long as this lives; the
// state must outlive it.
#include "qt/picture/qt_image_library.h"

namespace tabulon {

struct TProgramState;

class TQtProgramParts {
public:
    explicit TQtProgramParts(TProgramState& state);
    ~TQtProgramParts();
    TQtProgramParts(const TQtProgramParts&) = delete;
    TQtProgramParts& operator=(const TQtProgramParts&) = delete;

private:
    TProgramState& state_;
    QtImageLibrary pictures_;
};

} // namespace tabulon
