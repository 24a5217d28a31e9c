/*
 * Works out which field layout and record files belong to a layout path, empties them and tells
 * whether one holds data. DeriveSiblingNames cuts the path at its extension, and each new
 * extension passes through Usable, InCaseOf and ExistingSpelling in that order. The names it
 * returns are what ResetDatabaseFiles and FileHasData are meant to be given. Nothing is kept
 * between calls, so a name reflects the directory as it was when it was derived.
 */
#include "core/database/work_files.h"

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/base/file_system.h"
#include "core/base/system_reason.h"
#include "core/base/translation.h"
#include "core/base/user_messages.h"

namespace tabulon {

namespace {

// Letter tests and case changes cover ASCII only, so they do not depend on the locale, and the
// bytes of accented letters in a name must match exactly.
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
char ToUpper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (ToLower(a[i]) != ToLower(b[i])) return false;
    }
    return true;
}

// The extension in the case of the given one: all lower or all upper when the given one is;
// as stored when it mixes both or has no letters.
std::string InCaseOf(std::string extension, std::string_view given)
{
    // The dot counts as neither case: ".lof" sets lower only, ".Lof" sets both and ".1" sets none,
    // so the last two leave the extension as stored.
    bool lower = false, upper = false;
    for (char c : given) {
        lower |= IsLower(c);
        upper |= IsUpper(c);
    }
    if (lower && !upper) {
        for (char& c : extension) c = ToLower(c);
    } else if (upper && !lower) {
        for (char& c : extension) c = ToUpper(c);
    }
    return extension;
}

// name itself when it exists or nothing differs from it only in case; otherwise the first
// (in byte order) existing file whose name differs only in case.
std::string ExistingSpelling(const std::string& name, size_t nameStart)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(name, ec)) return name;
    const std::string dir = name.substr(0, nameStart);
    const std::string_view wanted = std::string_view(name).substr(nameStart);
    std::string best;
    // A name without a directory is looked for in ".", but dir stays empty so that the result gets
    // no "./" in front. A directory that cannot be read ends the loop at once and name comes back
    // unchanged.
    for (fs::directory_iterator it(dir.empty() ? "." : dir, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->is_directory(ec)) continue;
        const std::string entry = it->path().filename().string();
        // Directory order is unspecified; keeping the smallest entry makes the choice repeatable.
        // Of "Addr.ldb" and "ADDR.ldb" the second wins, as 'D' sorts before 'd'.
        if (EqualIgnoringCase(entry, wanted) && (best.empty() || entry < best)) best = entry;
    }
    return best.empty() ? name : dir + best;
}

std::string Usable(std::string extension, const char* usual)
{
    return extension.find('/') == std::string::npos ? extension : std::string(usual);
}

// Also finds one file behind two different paths, such as a link. A path that does not exist gives
// false.
bool SameFile(const std::string& a, const std::string& b)
{
    if (a == b) return true;
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

} // namespace

TWorkNames DeriveSiblingNames(const std::string& path, const LayoutSettings& settings)
{
    const size_t slash = path.find_last_of('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = path.find_last_of('.');
    // A dot before the file name belongs to a directory: in "/a.b/addr" the dot is at 2 and the
    // name starts at 5, so the path has no extension and the new one is appended to all of it.
    if (dot == std::string::npos || dot < nameStart) dot = path.size();
    const std::string stem = path.substr(0, dot);
    const std::string_view given = std::string_view(path).substr(dot);

    TWorkNames names;
    auto sibling = [&](const std::string& extension, const char* usual) {
        return ExistingSpelling(stem + InCaseOf(Usable(extension, usual), given), nameStart);
    };
    names.Layout = sibling(settings.ExtLofText(), ".LOF");
    names.FieldLayout = sibling(settings.ExtLbgText(), ".LBG");
    names.Record = sibling(settings.ExtLdbText(), ".LDB");
    // Checked on the final names. A spelling found on disk has the same length as the derived one,
    // so the lookup cannot change the outcome.
    for (const std::string* name : {&names.Layout, &names.FieldLayout, &names.Record}) {
        if (name->size() > kMaxWorkNameLength) return TWorkNames{.TooLong = true};
    }
    return names;
}

std::string WorkNamesTooLongText(const std::string& path)
{
    return Fill(Tr("Messages", "%1: the name is too long for the database files beside it (%2 characters at most)."),
                {path, std::to_string(kMaxWorkNameLength)});
}

bool ResetDatabaseFiles(FileSystem& files, UserMessages& ui, const std::string& fieldLayoutName,
                        const std::string& recordName, const std::string& layoutName)
{
    bool ok = true;
    for (const std::string* name : {&fieldLayoutName, &recordName}) {
        const bool isLayout = !layoutName.empty() && SameFile(*name, layoutName);
        // Cleared so that an error number left by earlier work is not reported as the reason for
        // this failure.
        errno = 0;
        // Create empties the file, so it must not be reached for the layout itself; the null
        // writer then leads to the message, without a system reason.
        auto writer = isLayout ? nullptr : files.Create(*name);
        std::string reason;
        if (!writer) reason = isLayout ? std::string() : SystemReason(errno);
        else if (!writer->Close()) reason = writer->ErrorText();
        else continue;
        ui.MessageBox(WithReason(Fill(Tr("Messages", "%1: the file cannot be written."), {*name}), reason), *name);
        ok = false;
    }
    return ok;
}

bool FileHasData(const std::string& name, FileSystem& files)
{
    if (name.empty()) return false;
    const auto f = files.OpenForReading(name);
    // A size that cannot be read counts as 0, hence as no data.
    return f && f->Size().value_or(0) > 0;
}

} // namespace tabulon
