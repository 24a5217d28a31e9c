#pragma once
// "Find Record /Database Filter" ("DBLOCATE") bound to its transfer record: the text, the
// field (by its place in the list), the operator and locate or filter.
#include <string>
#include <vector>

#include "core/database/locate_criteria.h"

class QWidget;

namespace tabulon::desktop {

// True for OK, with the form written.
bool EditLocate(TLocateForm& form, const std::vector<std::string>& fieldNames, QWidget* parent);

} // namespace tabulon::desktop
