#pragma once
// What the desktop's file dialogs make of a FileDialogRequest: the filter list, the default
// extension and the texts of the prompts before a file is overwritten or created.
#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

struct FileFilter {
    std::string Description;
    // Each pattern of the request in its own case and in lower and upper case, since a file
    // system that tells cases apart would otherwise hide "a.lof" from "*.LOF"; "*.*" is every
    // file, with an extension or not.
    std::vector<std::string> Patterns;
    bool operator==(const FileFilter&) const = default;
};

// "Description|pattern;pattern|Description|pattern|" into its pairs; an unpaired last
// description is dropped.
std::vector<FileFilter> ParseFileFilter(std::string_view filter);

// The name with "." + extension appended when its last path component has none; unchanged
// when the extension is empty.
std::string WithDefaultExtension(const std::string& path, std::string_view extension);

std::string OverwritePromptText(std::string_view path);
std::string CreatePromptText(std::string_view path);

} // namespace tabulon
