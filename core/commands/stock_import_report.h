#pragma once
// What the selection window's "&Import..." tells: the file dialog it opens and the message
// naming the sheets added and skipped.
#include <string>
#include <vector>

#include "core/base/translation.h"
#include "core/stock/label_template.h"
#include "core/ui/ui_services.h"

namespace tabulon {

inline constexpr const char* kTemplateImportCaption = TR_NOOP("Messages", "Import Label Templates");

// Where the system's label-template package puts its files, the newer first.
std::vector<std::string> SystemTemplateFolders();

// The open dialog on *.xml, starting in the first of folders that exists, else in
// lastFolder, else in home (none of them: the dialog's own start).
FileDialogRequest TemplateFileRequest(const std::vector<std::string>& folders, const std::string& lastFolder,
                                      const std::string& home);

// The counts first, then the names (UTF-8), at most a screenful of each.
std::string TemplateImportReport(const TTemplateConversion& conversion);

} // namespace tabulon
