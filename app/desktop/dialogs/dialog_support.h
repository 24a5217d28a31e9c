#pragma once
// What the object dialogs share: control ids as object names, the OK and Cancel buttons,
// opening at a screen point, and telling a refused value.
#include <QString>

#include "core/base/rect.h"
#include "core/base/user_messages.h"
#include "core/design/dialog_forms.h"

class QDialog;
class QDialogButtonBox;
class QLineEdit;
class QWidget;

namespace tabulon::desktop {

// "ctlNNN", the object name of control NNN.
QString ControlId(int control);

// The buttons 1 and 2, wired to accept and reject.
QDialogButtonBox* OkCancelButtons(QDialog& dialog, const QString& okText, const QString& cancelText);

// A single-line edit of control `control` holding text and at most maxChars characters.
QLineEdit* FieldEdit(QWidget* parent, int control, const QString& text, int maxChars);

// Lays the dialog out and puts its top-left corner at the screen point, moved only as far
// as it takes to lie wholly on that point's screen.
void PlaceDialogAt(QDialog& dialog, IntPoint at);
// Places the dialog at the point and runs it; true when it was closed with OK.
bool ExecAt(QDialog& dialog, IntPoint at);

// Tells the refusal and puts the focus on the refused control, its text selected.
void ShowRefusal(UserMessages& messages, QDialog& dialog, const TFieldRefusal& refusal);
void FocusControl(QDialog& dialog, int control);

} // namespace tabulon::desktop
