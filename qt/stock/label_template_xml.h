#pragma once
// Reads the templates of a freedesktop label-template XML file with Qt's XML reader.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/stock/label_template.h"

namespace tabulon {

TTemplateFile ReadLabelTemplates(const std::string& path);
// The same over the file's bytes.
TTemplateFile ParseLabelTemplates(std::span<const uint8_t> bytes);

} // namespace tabulon
