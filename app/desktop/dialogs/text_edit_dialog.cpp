/*
 * Edits a text of several lines and holds it to what can be stored while the user types. Each
 * change runs Changed(), which either remembers the new text and cursor as accepted or puts the
 * last accepted ones back; restoring_ keeps the signals of that step from being taken for user
 * edits. The check box is made only when options are given, and a null shrink_ stands for its
 * absence. RunTextEditDialog() copies the results out after OK.
 */
#include "app/desktop/dialogs/text_edit_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QVBoxLayout>

#include "app/desktop/dialogs/dialog_support.h"
#include "core/model/label_object.h"
#include "core/model/text_object_forms.h"
#include "qt/text/qt_text.h"
#include "qt/text/ui_text.h"

namespace tabulon::desktop {

TTextEditDialog::TTextEditDialog(const std::string& text, QWidget* parent, const uint8_t* options) : QDialog(parent)
{
    setObjectName(QStringLiteral("TEXTEDIT"));
    setWindowTitle(UiText("TextEditDialog", "Text"));
    edit_ = new QPlainTextEdit(this);
    edit_->setObjectName(ControlId(101));
    // Tab moves on to the next control and does not enter a tab character.
    edit_->setTabChangesFocus(true);
    edit_->setPlainText(QStringFromCp1252(text));
    edit_->setMinimumSize(320, 110);
    auto* label = new QLabel(UiText("TextEditDialog", "&Text:"), this);
    label->setBuddy(edit_);
    // The starting state is recorded before the signals are connected, so Changed() has something
    // to go back to at the first edit. It is read back from the edit to have the same form as the
    // texts compared later. With everything selected, typing replaces the old text.
    accepted_ = edit_->toPlainText();
    edit_->moveCursor(QTextCursor::End);
    edit_->selectAll();
    acceptedCursor_ = edit_->textCursor().position();
    connect(edit_, &QPlainTextEdit::textChanged, this, &TTextEditDialog::Changed);
    connect(edit_, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (!restoring_) acceptedCursor_ = edit_->textCursor().position();
    });

    QDialogButtonBox* buttons = OkCancelButtons(*this, UiText("TextEditDialog", "&OK"), UiText("TextEditDialog", "&Cancel"));
    // Return makes a new line in the text, so Ctrl+Return is the key for OK.
    auto* okKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this);
    connect(okKey, &QShortcut::activated, this, &QDialog::accept);
    // The Enter key of the number pad has a key code of its own, so it needs a second shortcut.
    auto* okKeypad = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Enter), this);
    connect(okKeypad, &QShortcut::activated, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(edit_);
    auto* hint = new QLabel(UiText("TextEditDialog", "{FIELD} prints the record's field of that name; {{ and }} print braces."), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    if (options) {
        shrink_ = new QCheckBox(UiText("TextEditDialog", "Shrink to &fit"), this);
        shrink_->setObjectName(QStringLiteral("shrinkToFit"));
        shrink_->setChecked(*options & kShrinkToFitFlag);
        layout->addWidget(shrink_);
    }
    layout->addWidget(buttons);
    edit_->setFocus();
}

void TTextEditDialog::Changed()
{
    if (restoring_) return;
    const QString now = edit_->toPlainText();
    // The test is made on the code page 1252 bytes, the form Text() returns, and not on the length
    // of the QString.
    if (FitsStoredText(Cp1252FromQString(now))) {
        accepted_ = now;
        acceptedCursor_ = edit_->textCursor().position();
        return;
    }
    // setPlainText() emits textChanged and moves the cursor to the start. Without the flag,
    // Changed() would run inside itself and acceptedCursor_ would be overwritten before it is used
    // below. The undo history is lost in this step.
    restoring_ = true;
    edit_->setPlainText(accepted_);
    QTextCursor cursor = edit_->textCursor();
    // A position past the end would be ignored by QTextCursor and leave the cursor at the start,
    // hence the limit to the accepted length.
    cursor.setPosition(std::min(acceptedCursor_, int(accepted_.size())));
    edit_->setTextCursor(cursor);
    restoring_ = false;
}

std::string TTextEditDialog::Text() const { return Cp1252FromQString(edit_->toPlainText()); }

uint8_t TTextEditDialog::Options(uint8_t options) const
{
    // Without a check box the byte passes through unchanged; with one, just the shrink bit follows
    // it.
    if (!shrink_) return options;
    return static_cast<uint8_t>(shrink_->isChecked() ? options | kShrinkToFitFlag : options & ~kShrinkToFitFlag);
}

bool RunTextEditDialog(std::string& text, IntPoint at, QWidget* parent, uint8_t* options)
{
    TTextEditDialog dialog(text, parent, options);
    if (!ExecAt(dialog, at)) return false;
    text = dialog.Text();
    if (options) *options = dialog.Options(*options);
    return true;
}

} // namespace tabulon::desktop
