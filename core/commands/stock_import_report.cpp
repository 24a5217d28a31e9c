/*
 * Builds what the template import shows the user: the file dialog's request before the files are
 * read, and the summary text after they are converted. The request takes its starting folder from
 * the given ones, the last one used or the home folder. The report puts the counts first and
 * passes the added and the skipped sheets to the same list helper. The functions only return
 * values; showing them is left to the caller.
 */
#include "core/commands/stock_import_report.h"

#include <filesystem>

#include "core/base/cp1252.h"
#include "core/base/translation.h"

namespace tabulon {

namespace {

// A message box taller than the screen hides its OK button; one file may hold hundreds.
constexpr size_t kNamesShown = 12;

template <typename T, typename Name>
void ListNames(std::string& out, std::string_view heading, const std::vector<T>& items, Name name)
{
    if (items.empty()) return;
    out += "\n\n";
    out += heading;
    // With 15 items this writes 12 names and the line below adds "and 3 more"; with exactly 12
    // there is no such line.
    for (size_t i = 0; i < items.size() && i < kNamesShown; ++i) out += "\n  " + name(items[i]);
    if (items.size() > kNamesShown) out += "\n  " + Fill(Tr("Messages", "and %1 more"), {std::to_string(items.size() - kNamesShown)});
}

} // namespace

std::vector<std::string> SystemTemplateFolders()
{
    // Debian's glabels-data puts them in libglabels-3.0's folder.
    return {"/usr/share/glabels-qt/templates", "/usr/share/libglabels-3.0/templates", "/usr/share/glabels/templates"};
}

FileDialogRequest TemplateFileRequest(const std::vector<std::string>& folders, const std::string& lastFolder,
                                      const std::string& home)
{
    FileDialogRequest r;
    r.title = Tr("Messages", kTemplateImportCaption);
    r.filter = Tr("FileDialog", "Label templates (*.xml)|*.xml|All files (*.*)|*.*|");
    r.fileMustExist = true;
    r.pathMustExist = true;
    r.hideReadOnly = true;
    std::string start = lastFolder.empty() ? home : lastFolder;
    for (const std::string& folder : folders) {
        // With ec a folder that cannot be examined is passed over like an absent one instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::is_directory(folder, ec)) {
            start = folder;
            break;
        }
    }
    // A folder alone, so the dialog opens there with no file name filled in.
    if (!start.empty()) r.initialName = start.back() == '/' ? start : start + "/";
    return r;
}

std::string TemplateImportReport(const TTemplateConversion& c)
{
    const char* sentence = c.Stocks.size() == 1 ? TR_NOOP("Messages", "%1 label stock added, %2 skipped.")
                                                : TR_NOOP("Messages", "%1 label stocks added, %2 skipped.");
    std::string out = Fill(Tr("Messages", sentence), {std::to_string(c.Stocks.size()), std::to_string(c.Skipped.size())});
    // Stock names are held in Windows-1252 and the message is UTF-8, so they are converted; the
    // names of skipped templates go in as they are.
    ListNames(out, Tr("Messages", "Added:"), c.Stocks, [](const TLabelSpec& s) { return Cp1252ToUtf8(s.Name); });
    ListNames(out, Tr("Messages", "Skipped:"), c.Skipped,
              [](const TSkippedTemplate& s) { return s.Name + " (" + s.Reason + ")"; });
    return out;
}

} // namespace tabulon
