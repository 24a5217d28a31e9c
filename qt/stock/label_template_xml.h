#pragma once
// Reads the templates of a freedesktop label-template XML file with Qt's XML reader.
#include <string>
#include <vector>

#include "core/stock/label_template.h"

namespace tabulon {

TTemplateFile ReadLabelTemplates(const std::string& path);

} // namespace tabulon
