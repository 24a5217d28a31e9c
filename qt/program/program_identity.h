#pragma once
// The program's names for the system, which place its settings file (on Linux
// ~/.config/Tabulon/tabulon.conf) and tell its windows apart: the organisation "Tabulon"
// with the domain "tabulon.org", the application "tabulon". The command line and the desktop
// program set them before they make their application object.
#include <QString>

namespace tabulon {

inline constexpr const char* kOrganizationName = "Tabulon";
inline constexpr const char* kOrganizationDomain = "tabulon.org";
inline constexpr const char* kApplicationName = "tabulon";

void SetProgramIdentity();

// Versions without an organisation kept their settings under "Unknown Organization". That
// file moves to the place of the current names once: only when no settings file is there
// yet, so settings made since are never replaced. True when a file was moved.
bool MoveSettingsOfOlderVersions();

// Where the settings of the current names live (QSettings' own choice of path).
QString SettingsFilePath();

} // namespace tabulon
