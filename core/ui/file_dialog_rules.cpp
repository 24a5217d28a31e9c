/*
 * Works out the strings a file dialog needs and keeps no state between calls. A filter is cut at
 * '|' into description and pattern pairs, then each pattern part at ';' and at blanks, and the
 * patterns are gathered in the order first met without duplicates. The extension and prompt
 * functions stand apart from that path.
 */
#include "core/ui/file_dialog_rules.h"

#include <algorithm>
#include <cctype>

#include "core/base/translation.h"

namespace tabulon {

namespace {
// Empty pieces are kept, so "a||b" gives "a", "" and "b", and pairs stay in step. The views point
// into s and must not outlive its characters.
std::vector<std::string_view> Split(std::string_view s, char sep)
{
    std::vector<std::string_view> out;
    size_t start = 0;
    while (start <= s.size()) {
        const size_t end = s.find(sep, start);
        if (end == std::string_view::npos) {
            out.push_back(s.substr(start));
            break;
        }
        out.push_back(s.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string Cased(std::string_view s, int (*f)(int))
{
    std::string out(s);
    for (char& c : out) c = char(f(static_cast<unsigned char>(c)));
    return out;
}

void AddOnce(std::vector<std::string>& list, std::string p)
{
    if (std::find(list.begin(), list.end(), p) == list.end()) list.push_back(std::move(p));
}
} // namespace

std::vector<FileFilter> ParseFileFilter(std::string_view filter)
{
    std::vector<FileFilter> out;
    auto parts = Split(filter, '|');
    // A closing '|' leaves an empty last part without a partner: "A|*.x|" has three parts, and
    // only i = 0 passes.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter f;
        f.Description = std::string(Trim(parts[i]));
        for (std::string_view group : Split(parts[i + 1], ';')) {
            for (std::string_view raw : Split(group, ' ')) {
                const std::string_view p = Trim(raw);
                if (p.empty()) continue;
                if (p == "*.*" || p == "*") {
                    AddOnce(f.Patterns, "*");
                    continue;
                }
                AddOnce(f.Patterns, std::string(p));
                // "*.Lof" yields "*.Lof", "*.lof" and "*.LOF"; "*.LOF" yields just two, as AddOnce
                // drops the repeat.
                AddOnce(f.Patterns, Cased(p, ::tolower));
                AddOnce(f.Patterns, Cased(p, ::toupper));
            }
        }
        if (f.Description.empty() && f.Patterns.empty()) continue;
        out.push_back(std::move(f));
    }
    return out;
}

std::string WithDefaultExtension(const std::string& path, std::string_view extension)
{
    if (extension.empty() || path.empty()) return path;
    const size_t slash = path.find_last_of("/\\");
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (nameStart >= path.size()) return path;
    // Searching from nameStart keeps a dot in a folder name from counting: "a.b/label" gets the
    // extension, while "label." stays as it is.
    if (path.find('.', nameStart) != std::string::npos) return path;
    return path + "." + std::string(extension);
}

std::string OverwritePromptText(std::string_view path)
{
    return Fill(Tr("Messages", "%1 already exists.\nDo you want to replace it?"), {path});
}

std::string CreatePromptText(std::string_view path)
{
    return Fill(Tr("Messages", "%1\nThis file does not exist.\nDo you want to create it?"), {path});
}

} // namespace tabulon
