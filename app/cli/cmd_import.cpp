// tabulon import DATAFILE [--delimiter D|auto] [--skip N] [--header] [--replace]: the database
// window's import without its dialogs; --header takes the first row for the fields' names. The data file becomes BASE.LDB, BASE.LBG and BASE.LOF beside it (when
// none of them exists, or with --replace); the summary is answered with OK and printed on
// stdout, one line a line; console lines go to stderr.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/cli.h"
#include "app/cli/delimiter_argument.h"
#include "core/base/cp1252.h"
#include "core/base/fixed_text.h"
#include "core/commands/data_library_import.h"
#include "core/commands/import_data_file.h"
#include "core/database/delimiter_guess.h"
#include "core/database/text_import_options.h"
#include "core/database/work_files.h"
#include "core/model/view_mapping.h"
#include "core/model/text_object_forms.h"
#include "core/program/program_state.h"
#include "core/ui/scripted_ui.h"
#include "qt/program/qt_program_parts.h"

namespace tabulon::cli {

namespace {

// Answers every question with its first button. The summary (the one question with OK and
// Cancel) is printed from the result; every other message box is a refusal for stderr.
class ImportUi : public ScriptedUi {
public:
    MbResult MessageBox(std::string_view text, std::string_view caption, MbButtons buttons,
                        MbIcon icon) override
    {
        if (buttons != MbButtons::OkCancel) {
            // The boxes break lines with LF CR; a terminal wants LF alone.
            std::string shown;
            for (size_t i = 0; i < text.size(); ++i) {
                if (text[i] == '\r' && i > 0 && text[i - 1] == '\n') continue;
                shown += text[i];
            }
            std::fprintf(stderr, "tabulon: %.*s: %s\n", int(caption.size()), caption.data(),
                         shown.c_str());
        }
        return ScriptedUi::MessageBox(text, caption, buttons, icon);
    }
    void ConsoleLine(std::string_view line) override
    {
        std::fprintf(stderr, "tabulon: %.*s\n", int(line.size()), line.data());
    }
};


// "A", "A and B", "A, B and C".
std::string Listed(const std::vector<std::string>& names)
{
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

} // namespace

int RunImport(const Args& args)
{
    std::optional<std::string> path;
    std::optional<uint8_t> delimiter;
    std::optional<uint32_t> skip;
    bool replace = false;
    bool header = false;
    bool guess = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--replace") {
            replace = true;
        } else if (a == "--header") {
            header = true;
        } else if (a == "--delimiter" || a == "--skip") {
            if (i + 1 >= args.size()) return UsageError(a + " needs a value");
            const std::string& value = args[++i];
            if (a == "--delimiter" && IsAutoDelimiter(value)) {
                guess = true;
            } else if (a == "--delimiter") {
                delimiter = ParseDelimiter(value);
                if (!delimiter) {
                    return UsageError("--delimiter takes tab, comma, semicolon, space, period, auto or one character");
                }
            } else {
                if (!IsWholeNumberInRange(value, 0, kMaxSkipLines)) {
                    return UsageError("--skip takes a whole number from 0 to 100");
                }
                skip = static_cast<uint32_t>(ParseIntText(value));
            }
        } else if (!a.empty() && a[0] == '-') {
            return UsageError("import: unknown argument \"" + a + "\"");
        } else if (path) {
            return UsageError("import takes one data file: \"" + a + "\" is one too many");
        } else {
            path = a;
        }
    }
    if (!path || path->empty()) return UsageError("import needs a data file");

    TImportRequest request;
    request.Path = *path;
    request.DataLibrary = UsesDataLibrary(*path);
    if (request.DataLibrary && (delimiter || skip || guess)) {
        return UsageError("--delimiter and --skip are for delimited text files only");
    }
    // Scripts rely on Tab when nothing is said; auto takes what the file's first lines show.
    if (guess) delimiter = GuessFileDelimiter(*path);
    request.Delimiter = delimiter.value_or('\t');
    request.Header = header;
    request.Skip = skip.value_or(0);
    if (const int status = CheckFileOpens(*path)) return status;

    ImportUi ui;
    TProgramState state(ui);
    // A designed layout, or a database, beside the data file is the user's work: the import
    // writes over it only when told to, as the window asks first.
    if (!replace) {
        const TWorkNames names = DeriveSiblingNames(*path, state.Settings);
        const std::vector<std::string> existing = names.TooLong ? std::vector<std::string>{} : ExistingDatabaseFiles(names);
        if (!existing.empty()) {
            std::fprintf(stderr, "tabulon: %s %s already: nothing was imported (import --replace writes over %s)\n",
                         Listed(existing).c_str(), existing.size() == 1 ? "exists" : "exist",
                         existing.size() == 1 ? "it" : "them");
            return 1;
        }
    }
    const TQtProgramParts parts(state);
    // The new objects are placed as in a design window at 100 %.
    ResetPageView(state.Document, state.PageWidth, state.PageHeight);
    const TImportResult result = tabulon::RunImport(state, request);
    if (result.Outcome != ImportOutcome::Imported) return 1;
    for (const auto& line : result.Summary) std::printf("%s\n", line.c_str());
    return FinishStandardOutput();
}

} // namespace tabulon::cli
