// tabulon stocks [--stocks FILE] [--json]: the label stocks, one a line or as JSON.
// tabulon stocks --import FILE.xml... [--stocks FILE]: templates appended to the stock list.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/cli/cli.h"
#include "app/cli/stock_source.h"
#include "core/base/cp1252.h"
#include "core/commands/stock_file.h"
#include "core/database/atomic_file.h"
#include "core/stock/label_template.h"
#include "core/stock/stock_file_format.h"
#include "core/stock/stock_number.h"
#include "qt/stock/label_template_xml.h"

namespace tabulon::cli {

namespace {

std::string StockLine(size_t index, const TLabelSpec& s)
{
    return std::to_string(index) + "  " + Cp1252ToUtf8(s.Name) + "  " + FormatFixed(s.Width, 3, 0) +
           " x " + FormatFixed(s.Height, 3, 0) + " in  " + FormatCount(s.Columns, 0) + " x " +
           FormatCount(s.Rows, 0);
}

nlohmann::ordered_json StockJson(size_t index, const TLabelSpec& s)
{
    return {
        {"index", index},
        {"kind", Cp1252ToUtf8(std::string(1, s.Kind))},
        {"typeCode", s.TypeCode},
        {"width", s.Width},
        {"height", s.Height},
        {"horzSpacing", s.HorzSpacing},
        {"vertSpacing", s.VertSpacing},
        {"topMargin", s.TopMargin},
        {"leftMargin", s.LeftMargin},
        {"frameCurve", s.FrameCurve},
        {"rows", s.Rows},
        {"columns", s.Columns},
        {"name", Cp1252ToUtf8(s.Name)},
        {"spare1", s.Spare1},
        {"spare2", s.Spare2},
        {"spare3", s.Spare3},
    };
}

std::optional<std::string> FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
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
            std::fprintf(stderr, "tabulon: %s: %s; nothing imported\n", file.c_str(), read.Error.c_str());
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
            std::fprintf(stderr, "tabulon: %s cannot be read; nothing imported\n", target.c_str());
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
        if (!WriteFileAtomically(target, bytes)) {
            std::fprintf(stderr, "tabulon: %s cannot be written; nothing imported\n", target.c_str());
            return 1;
        }
    }
    out += std::to_string(converted.Stocks.size()) + " label stocks added to " + target + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

} // namespace

int RunStocks(const Args& args)
{
    std::optional<std::string> stocksFile;
    bool json = false;
    std::vector<std::string> imports;
    bool importing = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--import") {
            importing = true;
            while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) imports.push_back(args[++i]);
            if (imports.empty()) return UsageError("--import needs a template file");
        } else if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--stocks") {
            if (i + 1 >= args.size()) return UsageError("--stocks needs a file");
            stocksFile = args[++i];
        } else {
            return UsageError("stocks: unknown argument \"" + args[i] + "\"");
        }
    }
    if (importing) {
        if (json) return UsageError("--import and --json do not go together");
        return ImportTemplates(imports, stocksFile);
    }
    const auto source = LoadStockSource(stocksFile);
    if (!source) return 1;

    std::string out;
    if (json) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (size_t i = 0; i < source->stocks.size(); ++i) {
            list.push_back(StockJson(i, source->stocks[i]));
        }
        out = list.dump(2) + "\n";
    } else {
        for (size_t i = 0; i < source->stocks.size(); ++i) {
            out += StockLine(i, source->stocks[i]) + "\n";
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

} // namespace tabulon::cli
