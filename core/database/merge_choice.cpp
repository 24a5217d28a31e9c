/*
 * Converts a merge choice to the text of its merge file and back. Writing escapes free text before
 * joining it with tabs; reading splits at the tabs first and unescapes afterwards, so a tab inside
 * a value is not taken for a separator. Data paths go through the same normalising helper in both
 * directions. Parsing checks the first line, accepts the settings in any order and stops at the
 * first damaged line with a reason, so a partly read choice is never returned.
 */
#include "core/database/merge_choice.h"

#include <charconv>
#include <filesystem>
#include <system_error>

namespace tabulon {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFirstLine = "Tabulon merge 1";

std::string Escaped(std::string_view value)
{
    std::string out;
    for (char c : value) {
        switch (c) {
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Unescaped(std::string_view value)
{
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        switch (value[++i]) {
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        // Turns a doubled backslash into a single one; before any other character without a
        // meaning here, the backslash is dropped.
        default: out += value[i];
        }
    }
    return out;
}

// Gives at least one part, even for an empty line, so the caller can read the first part without a
// test.
std::vector<std::string> Split(std::string_view line)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        const size_t tab = line.find('\t', from);
        parts.push_back(Unescaped(line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from)));
        if (tab == std::string_view::npos) return parts;
        from = tab + 1;
    }
}

// The whole text must be a number within the range of T: an empty text, "12x", "+5" and a value
// that overflows all fail.
template <typename T>
bool Number(const std::string& text, T& value)
{
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, value);
    return r.ec == std::errc() && r.ptr == end;
}

// A path made absolute and normal, the same way whether it was read or is written.
fs::path Normal(const fs::path& path)
{
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    return (ec ? path : absolute).lexically_normal();
}

// A relative layout path is resolved against the current directory; if that fails, the path is
// used as given. The result is not normalised, so callers do that before comparing.
fs::path Folder(const std::string& layoutPath)
{
    std::error_code ec;
    const fs::path absolute = fs::absolute(fs::path(layoutPath), ec);
    return (ec ? fs::path(layoutPath) : absolute).parent_path();
}

// The data path as written: relative when the file lies in the layout's folder or below.
std::string WrittenPath(const std::string& path, const std::string& layoutPath)
{
    const fs::path data = Normal(path);
    const fs::path relative = data.lexically_relative(Folder(layoutPath).lexically_normal());
    // For a layout in /a/b, the file /a/b/c/x.csv is written as c/x.csv, while /a/x.csv would give
    // ../x.csv and so stays absolute. The relative path is empty when none can be formed, as
    // between two drives.
    if (!relative.empty() && relative != "." && *relative.begin() != "..") return relative.generic_string();
    return data.generic_string();
}

} // namespace

std::string MergeFileName(const std::string& layoutPath)
{
    if (layoutPath.empty()) return {};
    fs::path p(layoutPath);
    const std::string ext = p.extension().string();
    // The last character of the extension decides the case, so .Lof gives .mrg; without an
    // extension the result is .MRG.
    const bool lower = !ext.empty() && ext[ext.size() - 1] >= 'a' && ext[ext.size() - 1] <= 'z';
    p.replace_extension(lower ? ".mrg" : ".MRG");
    return p.string();
}

std::string MergeFileText(const TMergeChoice& c, const std::string& layoutPath)
{
    std::string text(kFirstLine);
    text += '\n';
    const auto line = [&](std::string_view key, const std::string& value) {
        text += std::string(key) + '\t' + Escaped(value) + '\n';
    };
    line("data", WrittenPath(c.Path, layoutPath));
    line("reader", c.DataLibrary ? "sheet" : "text");
    line("delimiter", std::to_string(c.Delimiter));
    line("skip", std::to_string(c.Skip));
    line("header", c.Header ? "1" : "0");
    line("size", std::to_string(c.Size));
    line("modified", std::to_string(c.ModifiedNs));
    for (const TMergeColumn& m : c.Columns) {
        // Put together here because line() would escape the tabs that separate the values.
        text += "map\t" + Escaped(m.Field) + '\t';
        switch (m.By) {
        case TMergeColumn::Kind::None: text += "none"; break;
        case TMergeColumn::Kind::Number: text += "number\t" + std::to_string(m.Number); break;
        case TMergeColumn::Kind::Name: text += "name\t" + Escaped(m.Name); break;
        }
        text += '\n';
    }
    return text;
}

std::optional<TMergeChoice> ParseMergeFile(std::string_view text, const std::string& layoutPath, std::string* why)
{
    const auto refused = [&](const std::string& reason) -> std::optional<TMergeChoice> {
        if (why) *why = reason;
        return std::nullopt;
    };
    std::vector<std::string> lines;
    for (size_t from = 0; from < text.size();) {
        size_t end = text.find('\n', from);
        // A last line without a line end is taken too; from then moves past the end of the text,
        // which stops the loop.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(from, end - from);
        // Lets a file with CR LF line ends be read. The writer escapes a carriage return inside a
        // value, so none is lost here.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        from = end + 1;
    }
    if (lines.empty() || lines[0] != kFirstLine) return refused("it is no merge file of this program");

    TMergeChoice c;
    bool hasPath = false;
    for (size_t i = 1; i < lines.size(); ++i) {
        // Blank lines are skipped but stay in the list, so the line number in a message matches
        // the file.
        if (lines[i].empty()) continue;
        const std::vector<std::string> v = Split(lines[i]);
        const std::string& key = v[0];
        const std::string bad = "line " + std::to_string(i + 1) + " is damaged";
        if (key == "map") {
            if (v.size() < 3) return refused(bad);
            TMergeColumn m;
            m.Field = v[1];
            // Each kind needs its exact number of values, and the count is tested before v[3] is
            // read.
            if (v[2] == "none" && v.size() == 3) {
                m.By = TMergeColumn::Kind::None;
            } else if (v[2] == "number" && v.size() == 4 && Number(v[3], m.Number) && m.Number >= 1) {
                m.By = TMergeColumn::Kind::Number;
            } else if (v[2] == "name" && v.size() == 4) {
                m.By = TMergeColumn::Kind::Name;
                m.Name = v[3];
            } else {
                return refused(bad);
            }
            c.Columns.push_back(std::move(m));
            continue;
        }
        // This holds for unknown keys as well: they are passed over only when they carry exactly
        // one value.
        if (v.size() != 2) return refused(bad);
        const std::string& value = v[1];
        bool ok = true;
        if (key == "data") {
            ok = !value.empty();
            fs::path p(value);
            // As the writer spells it, so that what is read writes itself again the same.
            c.Path = Normal(p.is_absolute() ? p : Folder(layoutPath) / p).generic_string();
            hasPath = true;
        } else if (key == "reader") {
            ok = value == "text" || value == "sheet";
            c.DataLibrary = value == "sheet";
        } else if (key == "delimiter") {
            // Read into a wider type so that 300 is refused; the cast alone would turn it into 44,
            // a comma.
            unsigned code = 0;
            ok = Number(value, code) && code <= 255;
            c.Delimiter = uint8_t(code);
        } else if (key == "skip") {
            ok = Number(value, c.Skip);
        } else if (key == "header") {
            ok = value == "0" || value == "1";
            c.Header = value == "1";
        } else if (key == "size") {
            ok = Number(value, c.Size);
        } else if (key == "modified") {
            ok = Number(value, c.ModifiedNs);
        }
        // Keys of a later version are left alone.
        if (!ok) return refused(bad);
    }
    // Only the data path is required; any other setting that is absent keeps its default from
    // TMergeChoice.
    if (!hasPath) return refused("it names no data file");
    return c;
}

} // namespace tabulon
