#include "core/shell/accelerators.h"

#include "core/ui/commands.h"

namespace tabulon {

namespace {

// F12 runs Save As, the key its menu item shows. Ctrl+S, Ctrl+P, Ctrl+W and Ctrl+Q are the
// keys of today's desktops for Save, Print, Close and Exit, beside the old ones (Ctrl+O and
// Ctrl+F keep their zoom commands).
constexpr TAccelerator kAccKeys[] = {
    {"Ctrl+A", cmSelectAll},   {"Ctrl+C", cmCopy},     {"Ctrl+I", cmZoomIn},
    {"Ctrl+F", cmFitInWindow}, {"Ctrl+N", cmNew},      {"Ctrl+O", cmZoomOut},
    {"Ctrl+R", cmRedo},        {"Ctrl+V", cmPaste},    {"Ctrl+X", cmCut},
    {"Ctrl+Z", cmUndo},        {"Delete", cmClear},    {"F1", cmHelpIndex},
    {"F2", cmAddRecord},       {"Alt+F4", cmExit},     {"Ctrl+F4", cmClose},
    {"F9", cmKeyF9},           {"F10", cmRedraw},      {"Shift+F12", cmSave},
    {"Ctrl+Shift+F12", cmPrint}, {"Ctrl+F12", cmOpen}, {"F12", cmSaveAs},
    {"Ctrl+S", cmSave},        {"Ctrl+P", cmPrint},    {"Ctrl+W", cmClose},
    {"Ctrl+Q", cmExit},
};

} // namespace

std::span<const TAccelerator> AcceleratorTable() { return kAccKeys; }

// Compares the whole text exactly, so case, spelling and modifier order count: "Ctrl+Shift+F12"
// gives cmPrint, while "Shift+Ctrl+F12" matches no row and gives 0. Callers must treat 0 as "no
// command".
uint16_t AcceleratorCommand(std::string_view key)
{
    for (const TAccelerator& a : kAccKeys) {
        if (a.Key == key) return a.Command;
    }
    return 0;
}

} // namespace tabulon
