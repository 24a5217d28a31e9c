#pragma once
// "Sort Fields" ("DBSORT") bound to its transfer record: five key lists (the first
// filledLists hold "Not selected" and the field names) and ascending or descending.
#include <string>
#include <vector>

#include "core/database/sort_database_form.h"

class QWidget;

namespace tabulon::desktop {

// True for OK, with the form written. The dialog opens centred on the screen.
bool EditSort(TSortForm& form, const std::vector<std::string>& keyChoices, int filledLists, QWidget* parent);

} // namespace tabulon::desktop
