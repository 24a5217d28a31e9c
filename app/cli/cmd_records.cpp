// tabulon records LAYOUT.LOF: the layout's field layout and records as JSON, read from the
// sibling ".LBG" and ".LDB" files without changing either.
#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/base/regular_file.h"
#include "app/cli/cli.h"
#include "app/cli/database_reading.h"
#include "app/cli/json_stream.h"
#include "app/cli/stderr_ui.h"
#include "core/base/byte_reader.h"
#include "core/base/file_system.h"
#include "core/base/cp1252.h"
#include "core/database/field_access.h"
#include "core/database/record_file.h"

namespace tabulon::cli {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Lengths are compared too, since the four-iterator std::equal is false when one range ends early.
// The characters arrive as unsigned char because tolower is undefined for the negative values a
// plain char can hold.
bool EqualIgnoringCase(const std::string& a, const std::string& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

// The sibling file with extension (upper case, with the dot) beside the layout: lower case
// when the layout's extension is, and an existing file whose name differs only in case is
// taken as it is.
std::string SiblingName(const fs::path& layout, std::string extension)
{
    const std::string layoutExtension = layout.extension().string();
    // Lower case needs at least one lower-case letter and no upper-case one: ".lof" leads to
    // ".lbg", while ".Lof" or a layout without an extension keeps ".LBG". The any_of matters for
    // the last case, where none_of alone is true.
    const bool lower = std::none_of(layoutExtension.begin(), layoutExtension.end(),
                                    [](unsigned char c) { return std::isupper(c); }) &&
                       std::any_of(layoutExtension.begin(), layoutExtension.end(),
                                   [](unsigned char c) { return std::islower(c); });
    if (lower) {
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
    }
    const fs::path wanted = layout.parent_path() / (layout.stem().string() + extension);
    std::error_code ec;
    // The exact spelling wins before any folder is searched.
    if (fs::exists(wanted, ec)) return wanted.string();
    // A bare file name has an empty parent, which cannot be listed, so "." stands in for the
    // search only; the name returned stays relative as the layout was given.
    const fs::path dir = layout.parent_path().empty() ? fs::path(".") : layout.parent_path();
    std::vector<std::string> matches;
    // The error_code forms end the loop on a folder that cannot be read instead of throwing.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (EqualIgnoringCase(name, wanted.filename().string())) matches.push_back(name);
    }
    // With no match the wanted name is still returned, so a message about the absent file can name
    // it.
    if (matches.empty()) return wanted.string();
    // Directory order is unspecified; sorting makes the choice repeatable. For "a.lof" beside
    // "A.LBG" and "a.Lbg" the first is taken, as 'A' sorts before 'a'.
    std::sort(matches.begin(), matches.end());
    return (layout.parent_path() / matches.front()).string();
}

// fieldCount reports the number as the file gives it, while the fields array is limited to
// 0..kMaxFields, so the two can differ: a count of -1 comes out as -1 with an empty array.
Json LayoutJson(const TDbLayout& layout)
{
    Json fields = Json::array();
    for (int k = 0; k < std::clamp(layout.FieldCount, 0, TDbLayout::kMaxFields); ++k) {
        const TDbFieldDef& f = layout.Fields[k];
        fields.push_back({{"length", f.Length},
                          {"decimals", f.Decimals},
                          {"cellType", f.CellType},
                          {"format", f.Format},
                          {"name", Cp1252ToUtf8(f.NameText())}});
    }
    return {{"layoutSize", layout.LayoutSize},
            {"fileBytes", layout.FileBytes},
            {"recordLength", layout.RecordLength},
            {"recordCount", layout.RecordCount},
            {"fieldCount", layout.FieldCount},
            {"fields", fields}};
}

} // namespace

int RunRecords(const Args& args)
{
    for (const auto& a : args) {
        if (!a.empty() && a[0] == '-') return UsageError("records: unknown option \"" + a + "\"");
    }
    if (args.empty() || args[0].empty()) return UsageError("records needs a layout");
    if (args.size() > 1) return UsageError("records takes one layout: \"" + args[1] + "\" is one too many");
    const fs::path layoutPath(args[0]);
    if (const int status = CheckFileOpens(args[0])) return status;

    const std::string fieldLayoutName = SiblingName(layoutPath, ".LBG");
    const std::string recordName = SiblingName(layoutPath, ".LDB");
    StderrUi ui;
    TDbLayout layout;
    std::unique_ptr<FileLock> lock;
    // The lock belongs to this function's scope, so it covers the record reads below as well as
    // the load.
    if (const int status = OpenDatabaseToRead(ui, DiskFileSystem(), fieldLayoutName, recordName, layout, lock)) {
        return status;
    }

    TRecordFileReader reader;
    errno = 0;
    // A database with no records needs no record file, so it is opened only when there is
    // something to read.
    if (layout.RecordCount > 0 && !reader.Open(recordName)) return Refused(CannotReadText(recordName));

    // The stream writes its opening brace on construction, so it is made after the last refusal; a
    // refused command leaves standard output empty.
    JsonStream out(stdout);
    out.Member("layout", LayoutJson(layout));
    out.BeginArray("records");
    TRecordBuffer buffer{};
    const int fieldCount = std::clamp(layout.FieldCount, 0, TDbLayout::kMaxFields);
    for (int32_t i = 0; i < layout.RecordCount; ++i) {
        int32_t index = i;
        reader.Read(buffer, layout, index, 0, false, {});
        Json fields = Json::array();
        for (int k = 0; k < fieldCount; ++k) {
            fields.push_back(Cp1252ToUtf8(GetFieldText(buffer, k, layout)));
        }
        // The number comes from the first bytes of the record itself, not from the loop counter,
        // so it need not match the record's position.
        out.Element({{"number", PeekI32(buffer.data())}, {"fields", fields}});
    }
    out.EndArray();
    return out.End() ? 0 : FinishStandardOutput(out.Error());
}

} // namespace tabulon::cli
