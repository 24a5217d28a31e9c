#pragma once
// Reads the templates of a freedesktop label-template XML file with Qt's XML reader.
#include <string>
#include <vector>

#include "core/stock/label_template.h"

namespace tabulon {

struct TTemplateFile {
    std::vector<TLabelTemplate> Templates;
    std::string Error;  // empty when read; else the reader's message with its line
};

TTemplateFile ReadLabelTemplates(const std::string& path);

} // namespace tabulon
