// tabulon stocks --import TEMPLATES.xml... [--stocks FILE]: sheets of the freedesktop
// label-template XML appended to the stock list. It reads XML with Qt, so it runs in the Qt
// module.
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "app/cli/stock_source.h"
#include "core/base/cp1252.h"
#include "core/base/file_system.h"
#include "core/commands/stock_file.h"
#include "core/database/atomic_file.h"
#include "core/stock/label_template.h"
#include "core/stock/stock_file_format.h"
#include "qt/stock/label_template_xml.h"

namespace tabulon::cli {

namespace {

// Plain files only, opened without waiting: a pipe named as the list would hang the import.
std::optional<std::string> FileText(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (!DiskFileSystem().ReadAll(path, bytes)) return std::nullopt;
    return std::string(bytes.begin(), bytes.end());
}

// The stock list written to is the one named with --stocks, else LBSPECS.DAT in the
// current directory, which starts as a copy of the list the commands read when it is not
// there yet. Its bytes are kept as they are (comments too) and the new lines follow; the
// file is replaced in one step, or not at all.
int ImportTemplates(const std::vector<std::string>& files, const std::optional<std::string>& stocksFile)
{
    std::vector<TLabelTemplate> templates;
    for (const auto& file : files) {
        TTemplateFile read = ReadLabelTemplates(file);
        if (!read.Error.empty()) {
            const std::string why = WhyFileDoesNotOpen(file);
            const std::string error = why.empty() ? read.Error : read.Error + " (" + why + ")";
            std::fprintf(stderr, "tabulon: %s: %s; nothing imported\n", file.c_str(), error.c_str());
            return 1;
        }
        templates.insert(templates.end(), read.Templates.begin(), read.Templates.end());
    }
    const std::string target = stocksFile ? *stocksFile : std::string(kStockFileName);
    std::error_code ec;
    const bool exists = std::filesystem::exists(target, ec);
    std::string text;
    if (exists) {
        const auto current = FileText(target);
        if (!current) {
            const std::string reason = WhyFileDoesNotOpen(target);
            const std::string why = reason.empty() ? std::string() : " (" + reason + ")";
            std::fprintf(stderr, "tabulon: %s cannot be read%s; nothing imported\n", target.c_str(), why.c_str());
            return 1;
        }
        text = *current;
    } else if (!stocksFile) {
        const auto source = LoadStockSource(std::nullopt);
        if (source && !source->path.empty()) {
            if (const auto shipped = FileText(source->path)) text = *shipped;
        }
    }
    const TStockText list = ParseStockText(text);
    const TTemplateConversion converted = ConvertTemplates(templates, list.Stocks);

    std::string out;
    for (const auto& s : converted.Stocks) out += "added: " + Cp1252ToUtf8(s.Name) + "\n";
    for (const auto& s : converted.Skipped) out += "skipped: " + s.Name + " (" + s.Reason + ")\n";
    if (!converted.Stocks.empty()) {
        if (!text.empty() && text.back() != '\n') text += "\r\n";
        for (const auto& s : converted.Stocks) text += FormatStockLine(s);
        const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        std::string reason;
        if (!WriteFileAtomically(target, bytes, DiskFileSystem(), &reason)) {
            const std::string why = reason.empty() ? std::string() : " (" + reason + ")";
            std::fprintf(stderr, "tabulon: %s cannot be written%s; nothing imported\n", target.c_str(),
                         why.c_str());
            return 1;
        }
    }
    out += std::to_string(converted.Stocks.size()) + " label stocks added to " + target + "\n";
    errno = 0;
    const bool written = std::fwrite(out.data(), 1, out.size(), stdout) == out.size();
    return FinishStandardOutput(written ? 0 : errno);
}

} // namespace

bool IsStockImport(const Args& args)
{
    if (args.empty() || args[0] != "stocks") return false;
    for (const auto& a : args) {
        if (a == "--import") return true;
    }
    return false;
}

int RunStockImport(const Args& args)
{
    std::optional<std::string> stocksFile;
    std::vector<std::string> imports;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--import") {
            const size_t before = imports.size();
            while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) imports.push_back(args[++i]);
            if (imports.size() == before) return UsageError("--import needs a template file");
        } else if (args[i] == "--stocks") {
            if (i + 1 >= args.size()) return UsageError("--stocks needs a file");
            stocksFile = args[++i];
        } else {
            return UsageError("stocks --import: unknown argument \"" + args[i] + "\"");
        }
    }
    return ImportTemplates(imports, stocksFile);
}

} // namespace tabulon::cli
