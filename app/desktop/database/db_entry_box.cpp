/*
 * A line edit that limits its text by stored bytes and turns some keys into signals. The validator
 * judges the whole text after each edit, while keyPressEvent takes out the record and Enter keys
 * before QLineEdit sees them.
 */
#include "app/desktop/database/db_entry_box.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QValidator>

#include "core/base/cp1252.h"
#include "core/commands/record_form.h"

namespace tabulon::desktop {

namespace {

// Accepts a text only while Windows-1252 holds every character and it fits the field.
class Cp1252Validator : public QValidator {
public:
    Cp1252Validator(size_t maxBytes, QObject* parent) : QValidator(parent), maxBytes_(maxBytes) {}

    State validate(QString& input, int&) const override
    {
        size_t replaced = 0;
        const std::string bytes = Utf8ToCp1252(input.toStdString(), &replaced);
        // Invalid makes the edit refuse the change. The limit counts converted bytes: "Müller"
        // takes 7 bytes in UTF-8 but 6 in Windows-1252, so it fits a field of 6.
        if (replaced > 0 || bytes.size() > maxBytes_) return Invalid;
        return Acceptable;
    }

private:
    size_t maxBytes_;
};

} // namespace

TDbEntryBox::TDbEntryBox(int controlId, size_t maxBytes, QWidget* parent)
    : QLineEdit(parent), controlId_(controlId)
{
    setObjectName(QStringLiteral("ctl%1").arg(controlId));
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // setValidator does not take ownership; the box as parent deletes it.
    setValidator(new Cp1252Validator(maxBytes, this));
    setFrame(true);
}

void TDbEntryBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up: emit RecordKey(cmPrevRecord); return;
    case Qt::Key_Down: emit RecordKey(cmNextRecord); return;
    case Qt::Key_Home:
        // With Ctrl, Home and End keep their QLineEdit meaning and move the cursor within the
        // text.
        if (event->modifiers() & Qt::ControlModifier) break;
        emit RecordKey(cmTopOfRecord);
        return;
    case Qt::Key_End:
        if (event->modifiers() & Qt::ControlModifier) break;
        emit RecordKey(cmEndOfRecord);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: emit EnterPressed(); return;
    default: break;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace tabulon::desktop
