#pragma once
// What the New, Open, Save, Save As and Close commands do with layout files, as logic over
// the program state; the windows run these and the hooks of the state reach back to them.
//
// Wherever the user answers "Yes" to saving, the command goes on only when the layout was
// saved: cancelling the save dialog, or a save that failed, stops it, so no answer loses
// unsaved work.
#include <optional>
#include <string>

#include "core/base/user_messages.h"

namespace tabulon {

struct TProgramState;
class UiServices;

// "Save changes to file?" with Yes, No and Cancel: every command that would lose a modified
// layout asks this before it goes on.
MbResult AskSaveChanges(UiServices& ui);

// The open dialog for a layout file; the path, or nothing when cancelled.
std::optional<std::string> ChooseLayoutToOpen(UiServices& ui);

// The save dialog, then SaveLayout under the chosen path. With offerDatabaseReset the work
// names follow the new path and the user is offered to empty its database files. True when
// the layout was saved; then FileName is the chosen path.
bool SaveLayoutAs(TProgramState& state, bool offerDatabaseReset);

// File > Open: asks to save a modified layout, chooses and loads a layout, attaches its
// database files. True when a layout was opened.
bool OpenLayoutCommand(TProgramState& state);
// Opens the layout at path as File > Open does after its dialog: loads it (the load reports
// what fails), attaches its database files, names the document after it. True when loaded.
bool OpenLayoutPath(TProgramState& state, const std::string& path);
// A layout named without the open dialog (dropped on the frame): File > Open with the file
// given, its question about a modified layout first. True when a layout was opened.
bool OpenNamedLayout(TProgramState& state, const std::string& path);
// One of the File menus' recent layouts: a file that is gone says so and leaves the list,
// and nothing else changes; any other is opened as OpenNamedLayout opens it.
bool OpenRecentLayout(TProgramState& state, const std::string& path);
// The message of a recent layout that is gone.
std::string RecentLayoutGoneText(const std::string& path);
// File > Save: under FileName, or through the save dialog when there is none.
bool SaveLayoutCommand(TProgramState& state);
// File > Save As.
bool SaveLayoutAsCommand(TProgramState& state);
// File > New: asks to save a modified layout when the design window is open, then empties
// the document. True when the document was emptied (the frame then opens its windows).
bool NewLayoutCommand(TProgramState& state, bool designWindowExists);

// The design window's Close command; true when the window may be destroyed.
bool CloseDesignWindowCommand(TProgramState& state);
// The design window's closing query (system menu, program exit); true when it may close.
bool DesignWindowCanClose(TProgramState& state);

} // namespace tabulon
