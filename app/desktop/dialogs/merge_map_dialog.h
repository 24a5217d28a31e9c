#pragma once
// "MERGEMAP" ("Merge from Data File"): each database field of the layout beside the column of
// the data file it takes, chosen in a list, with the first record's text of that column.
// Tab moves from list to list, the arrow keys choose; OK keeps the choice.
#include <vector>

#include <QDialog>

#include "core/ui/merge_map_form.h"

class QComboBox;
class QLabel;

namespace tabulon::desktop {

class TMergeMapDialog : public QDialog {
public:
    TMergeMapDialog(const TMergeMapForm& form, QWidget* parent);

    // The form with each row's column as chosen.
    TMergeMapForm Form() const;

private:
    void ShowValue(size_t row);

    TMergeMapForm form_;
    std::vector<QComboBox*> columns_;
    std::vector<QLabel*> values_;
};

// Runs the dialog; the rows' columns are written only on OK.
bool RunMergeMapDialog(TMergeMapForm& form, QWidget* parent);

} // namespace tabulon::desktop
