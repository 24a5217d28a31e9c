// tabulon export LAYOUT.LOF -o OUT.txt: the records of a layout's database as Tab-separated
// text, one line a record, read from the sibling ".LBG" and ".LDB" files without changing them.
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/base/regular_file.h"
#include "app/cli/cli.h"
#include "app/cli/database_reading.h"
#include "app/cli/standard_output.h"
#include "core/base/file_system.h"
#include "core/base/same_file.h"
#include "core/base/system_reason.h"
#include "core/database/text_export.h"
#include "core/model/layout_settings.h"
#include "core/database/work_files.h"
#include "core/ui/scripted_ui.h"

namespace tabulon::cli {

namespace {

// Console lines go to stderr because stdout may carry the records themselves, with "-o -".
class ExportUi : public ScriptedUi {
public:
    void ConsoleLine(std::string_view line) override
    {
        std::fprintf(stderr, "tabulon: %.*s\n", int(line.size()), line.data());
    }
};

} // namespace

int RunExport(const Args& args)
{
    std::optional<std::string> layoutPath;
    std::optional<std::string> out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o") {
            // The word after -o is taken whatever it starts with, so "-o -" never reaches the test
            // for a dash below. When -o is given twice, the last one counts.
            if (i + 1 >= args.size() || args[i + 1].empty()) return UsageError("-o needs a file");
            out = args[++i];
        } else if (!args[i].empty() && args[i][0] == '-') {
            return UsageError("export: unknown argument \"" + args[i] + "\"");
        } else if (args[i].empty()) {
            return UsageError("export: the layout's name is empty");
        } else if (layoutPath) {
            return UsageError("export takes one layout: \"" + args[i] + "\" is one too many");
        } else {
            layoutPath = args[i];
        }
    }
    if (!layoutPath) return UsageError("export needs a layout");
    if (!out) return UsageError("export needs -o OUT.txt");
    if (const int status = CheckFileOpens(*layoutPath)) return status;
    // The layout is not loaded here: only its path is used, and the sibling names follow the
    // startup settings.
    const TWorkNames names = DeriveSiblingNames(*layoutPath, StartupLayoutSettings());
    if (names.TooLong) return Refused(WorkNamesTooLongText(*layoutPath));
    const std::string& layoutName = *layoutPath;
    // Checked before the database is opened or any output is made, since writing the export to one
    // of these would destroy what it is made from.
    for (const std::string* own : {&layoutName, &names.FieldLayout, &names.Record}) {
        if (IsSameFile(*out, *own)) {
            return Refused(*out + ": this is one of the database's own files; the export needs another name.");
        }
    }

    ExportUi ui;
    TDbLayout layout;
    // Lives until the function returns, so a lock that OpenDatabaseToRead puts here is held
    // through the whole export.
    std::unique_ptr<FileLock> lock;
    if (const int status = OpenDatabaseToRead(ui, DiskFileSystem(), names.FieldLayout, names.Record, layout, lock)) {
        return status;
    }
    // Comes before the output is set up, so a database without fields leaves no export file
    // behind.
    if (layout.FieldCount == 0) return Refused("Needs to open a database first");

    // -o -: the text is made as a file and sent when it is complete.
    StandardOutputFile toStdout;
    // target is the file really written, while *out stays what the user typed. They differ only
    // for standard output, and the tests for it below must go on using *out.
    std::string target = *out;
    if (IsStandardOutput(*out)) {
        if (const int status = toStdout.Open("records.txt")) return status;
        target = toStdout.Path();
    }
    std::string writeError;
    switch (ExportToText(DiskFileSystem(), names.Record, target, layout, nullptr, &writeError)) {
    case TextExportResult::Written:
        // A file is finished at this point, but for standard output the copy is still to come and
        // its status becomes the command's.
        return IsStandardOutput(*out) ? toStdout.CopyOut() : 0;
    case TextExportResult::CannotReadRecords:
        // CannotReadText takes its reason from errno, so no call that may change errno should be
        // put between the export and this line.
        return Refused(CannotReadText(names.Record));
    case TextExportResult::WouldReplaceRecords:
        return Refused(*out + ": this is one of the database's own files; the export needs another name.");
    case TextExportResult::CannotWrite:
    case TextExportResult::Stopped:  // nothing here stops it
        break;
    }
    return Refused(WithReason(target + ": the file cannot be written.", writeError));
}

} // namespace tabulon::cli
