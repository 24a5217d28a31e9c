#pragma once
// One entry box of the database window: a single-line edit in a fixed-pitch font over its
// field, holding at most the field's length in stored (Windows-1252) bytes. A character
// Windows-1252 cannot hold is refused as it is typed. Up, Down, Home and End ask the window to
// move between records, Enter to go on to the next box.
#include <QLineEdit>

namespace tabulon::desktop {

class TDbEntryBox : public QLineEdit {
    Q_OBJECT
public:
    TDbEntryBox(int controlId, size_t maxBytes, QWidget* parent = nullptr);

    int ControlId() const { return controlId_; }

signals:
    // A record command (top, previous, next, end of record).
    void RecordKey(int command);
    void EnterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int controlId_;
};

} // namespace tabulon::desktop
