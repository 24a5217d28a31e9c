#pragma once
// "GRIDBOX" ("Grid & Ruler Control"): grid spacing, grid display and snapping, ruler unit and
// grid style, on the dialog's transfer record.
#include <QDialog>

#include "core/base/user_messages.h"
#include "core/ui/grid_box_data.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tabulon::desktop {

class TGridDialog : public QDialog {
public:
    // Refusals of the range check are told through messages; the dialog then stays open.
    TGridDialog(const TGridBoxData& data, UserMessages& messages, QWidget* parent);
    // Every control's state and text, the three static texts included.
    TGridBoxData Data() const;
    void accept() override;

private:
    void Show(const TGridBoxData& data);

    UserMessages& messages_;
    TGridBoxData shown_;
    QLabel* heading_;
    QLineEdit* x_;
    QLineEdit* y_;
    QLabel* xUnit_;
    QLabel* yUnit_;
    QCheckBox* showGrid_;
    QCheckBox* snap_;
    QRadioButton* english_;
    QRadioButton* metric_;
    QRadioButton* dot_;
    QRadioButton* line_;
};

// Runs the dialog; the record is written only on OK.
bool RunGridDialog(TGridBoxData& data, UserMessages& messages, QWidget* parent);

} // namespace tabulon::desktop
