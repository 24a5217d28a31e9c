#pragma once
// "ASCIIIMPORT" ("Text File Options"): the delimiter of the columns and the rows to skip of a
// text file to import, on its transfer record.
#include <QDialog>

#include "core/base/user_messages.h"
#include "core/database/text_import_options.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace tabulon::desktop {

class TTextImportOptionsDialog : public QDialog {
public:
    // Refusals of the range check are told through messages; the dialog then stays open.
    TTextImportOptionsDialog(const TTextImportOptions& options, UserMessages& messages, QWidget* parent);

    // The controls' values as a transfer record.
    TTextImportOptions Options() const;

    void accept() override;

private:
    UserMessages& messages_;
    QButtonGroup* delimiters_;
    QLineEdit* custom_;
    QLineEdit* skip_;
    QCheckBox* header_;
};

// Runs the dialog; the record is written only on OK.
bool RunTextImportOptionsDialog(TTextImportOptions& options, UserMessages& messages, QWidget* parent);

} // namespace tabulon::desktop
