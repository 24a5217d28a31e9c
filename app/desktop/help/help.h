#pragma once
// Help and About: the user guide in a help window of its own, and the About box.
#include <QWidget>

class QTextBrowser;

namespace tabulon::desktop {

// Opens (or brings forward) the help window at the guide's contents.
void ShowHelpIndex(QWidget* owner);
// The same window at its page on using help.
void ShowHelpOnHelp(QWidget* owner);
// The help window's browser while it is open, else none.
QTextBrowser* HelpBrowser();

// The About box, modal over owner.
void ShowAbout(QWidget* owner);

} // namespace tabulon::desktop
