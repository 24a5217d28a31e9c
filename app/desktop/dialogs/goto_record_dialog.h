#pragma once
// "DBGOTO" ("Enter Record Number"): the number of the record to show, as typed.
#include <string>

#include <QDialog>

class QLineEdit;

namespace tabulon::desktop {

class TGotoRecordDialog : public QDialog {
public:
    // The edit starts empty each time.
    explicit TGotoRecordDialog(QWidget* parent);
    std::string Text() const;
    QLineEdit* Edit() const { return edit_; }

private:
    QLineEdit* edit_;
};

// Runs the dialog; the text is written only on OK.
bool RunGotoRecordDialog(std::string& text, QWidget* parent);

} // namespace tabulon::desktop
