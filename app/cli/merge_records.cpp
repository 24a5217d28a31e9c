/*
 * Turns the command-line options for a data file into the record source that labels are filled
 * from. Each value is checked and stored as it is met, the options are then judged together, and
 * only after that is the source opened, because opening relies on both checks. Standard input is
 * first spooled to a temporary file so that it can be read more than once. On success the document
 * takes over the source's field layout and the caller receives the source.
 */
#include "app/cli/merge_records.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/cli/cli.h"
#include "app/cli/delimiter_argument.h"
#include "core/base/cp1252.h"
#include "core/base/fixed_text.h"
#include "core/base/system_reason.h"
#include "core/commands/data_library_import.h"
#include "core/database/delimited_records.h"
#include "core/database/delimiter_guess.h"
#include "core/database/text_import_options.h"
#include "core/model/object_params.h"
#include "core/print/data_file_source.h"
#include "core/program/program_state.h"
#include "core/render/db_field_object.h"

namespace tabulon::cli {

namespace {

namespace fs = std::filesystem;

// Standard input copied into a file of its own in the temporary folder, which is gone as
// soon as the records have it open: a pipe cannot be read twice, and the records are read
// once to be counted and again for the labels. Nothing is written beside anything.
class SpooledInput {
public:
    // Removing the name does not disturb a reader that already has the file open: on POSIX systems
    // the contents last until the last descriptor is closed. An empty path_ means no file was
    // made.
    ~SpooledInput()
    {
        if (!path_.empty()) std::remove(path_.c_str());
    }
    // The file's name; nothing (the reason on stderr) when it cannot be written.
    std::optional<std::string> Spool()
    {
        std::string name = (fs::temp_directory_path() / "tabulon-records-XXXXXX").string();
        // mkstemp writes the unique name over the X's in place and creates the file in the same
        // step.
        const int fd = mkstemp(name.data());
        if (fd < 0) {
            Refused(WithReason("standard input cannot be kept for the labels.", SystemReason(errno)));
            return std::nullopt;
        }
        // Stored before the copying starts, so the destructor removes the file even when a later
        // step fails.
        path_ = name;
        char block[65536];
        size_t n;
        bool ok = true;
        while (ok && (n = std::fread(block, 1, sizeof block, stdin)) > 0) {
            // A write that takes fewer bytes than asked counts as a failure and ends the loop.
            ok = ::write(fd, block, n) == ssize_t(n);
        }
        // Kept before close, which may set errno itself.
        const int reason = errno;
        // close stands first so that it runs even after a failed write. ferror is needed because
        // fread returns 0 both at the end of input and on an error.
        ok = ::close(fd) == 0 && ok && !std::ferror(stdin);
        if (!ok) {
            Refused(WithReason("standard input cannot be kept for the labels.", SystemReason(reason)));
            return std::nullopt;
        }
        return path_;
    }

private:
    std::string path_;
};

// The layout's database-field names, in field order.
std::vector<std::string> FieldNames(const TLabelDocument& d)
{
    std::vector<std::string> names;
    for (const TLabelObject* o : DbFieldObjects(d.Objects)) names.push_back(ReadDbFieldParams(o->Data).Name.Text());
    return names;
}

// Compares the files themselves rather than their names, so a link or another spelling of the path
// is recognised. An output that does not exist yet gives an error and counts as different.
bool SameFile(const std::string& a, const std::string& b)
{
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

} // namespace

bool IsMergeRecordsOption(const std::string& option)
{
    return option == "--records" || option == "--delimiter" || option == "--skip" || option == "--map";
}

// False means the usage message has been printed. A repeated option replaces its earlier value,
// except --map, which adds a pair each time. An option outside IsMergeRecordsOption is accepted
// without being stored, so ask that first.
bool TakeMergeRecordsValue(const std::string& option, const std::string& value, MergeRecordsOptions& o)
{
    if (option == "--records") {
        o.data = value;
    } else if (option == "--delimiter") {
        if (!IsAutoDelimiter(value) && !ParseDelimiter(value)) {
            UsageError("--delimiter takes tab, comma, semicolon, space, period, auto or one character");
            return false;
        }
        // Kept as text, since "auto" can be settled only once the data file is known.
        // OpenMergeRecords parses it again and relies on the check above.
        o.delimiter = value;
    } else if (option == "--skip") {
        if (!IsWholeNumberInRange(value, 0, kMaxSkipLines)) {
            UsageError("--skip takes a whole number from 0 to 100");
            return false;
        }
        o.skip = uint32_t(ParseIntText(value));
    } else if (option == "--map") {
        // The first equals sign divides the value: "Name=a=b" maps the field "Name" to the column
        // "a=b". Both sides must hold something.
        const size_t equals = value.find('=');
        if (equals == std::string::npos || equals == 0 || equals + 1 == value.size()) {
            UsageError("--map takes FIELD=COLUMN (a column name or number), not \"" + value + "\"");
            return false;
        }
        o.map.emplace_back(value.substr(0, equals), value.substr(equals + 1));
    }
    return true;
}

bool CheckMergeRecordsOptions(const MergeRecordsOptions& o)
{
    // skip is an optional, so even "--skip 0" without --records is refused.
    if (!o.data && (o.delimiter || o.skip || o.header || !o.map.empty())) {
        UsageError("--delimiter, --skip, --header and --map go with --records DATA");
        return false;
    }
    return true;
}

// Needs o.data to be set. The document and records are changed only at the end, so a failure
// leaves both as they were.
int OpenMergeRecords(const MergeRecordsOptions& o, const std::string& output, TProgramState& state,
                     std::unique_ptr<RecordSource>& records)
{
    TDataFileRequest request;
    request.Path = *o.data;
    request.Header = o.header;
    request.Skip = o.skip.value_or(0);
    // Names given on the command line are UTF-8; the layout's are Windows-1252.
    for (const auto& [field, column] : o.map) request.Map.emplace_back(Utf8ToCp1252(field), column);

    // Declared at this level so that the spooled file keeps its name until the source has opened
    // it; it is removed on every return.
    SpooledInput input;
    const bool standardInput = request.Path == "-";
    if (standardInput) {
        const auto spooled = input.Spool();
        if (!spooled) return 1;
        request.Path = *spooled;
    } else {
        std::error_code ec;
        if (!fs::exists(request.Path, ec)) return Refused(request.Path + ": no such data file");
        if (const int status = CheckFileOpens(request.Path)) return status;
        // Checked before anything is written, as the output would otherwise replace the data it is
        // made from.
        if (!output.empty() && SameFile(output, request.Path)) {
            return OptionRefused("-o " + output + " would overwrite " + request.Path);
        }
        request.DataLibrary = UsesDataLibrary(request.Path);
    }
    if (request.DataLibrary && (o.delimiter || o.skip)) {
        return UsageError("--delimiter and --skip are for delimited text files only");
    }
    if (!request.DataLibrary) {
        // The spooled file's name says nothing about the data, so the guess gets an empty name for
        // standard input.
        const std::string named = standardInput ? std::string() : request.Path;
        // Without the option the delimiter is a tab; guessing happens only when "auto" is asked
        // for.
        if (!o.delimiter) request.Delimiter = '\t';
        else if (IsAutoDelimiter(*o.delimiter)) {
            const std::string start = DataTextStart(request.Path, *state.Files);
            request.Delimiter = GuessDelimiter({reinterpret_cast<const uint8_t*>(start.data()), start.size()},
                                               HasCsvExtension(named));
        } else {
            request.Delimiter = *ParseDelimiter(*o.delimiter);
        }
    }

    auto source = std::make_unique<TDataFileSource>();
    const std::vector<std::string> fields = FieldNames(state.Document);
    if (auto failed = source->Open(request, fields, state.DataFileFormats, *state.Files)) {
        // Messages name the data file as the user gave it.
        if (standardInput) {
            // Replaces each mention of the temporary file. The loop ends because the new text does
            // not contain the path.
            for (size_t at; (at = failed->find(request.Path)) != std::string::npos;) failed->replace(at, request.Path.size(), "standard input");
        }
        // A --map that names no field or column is an option that does not fit the files.
        return failed->rfind("--map ", 0) == 0 ? OptionRefused(*failed) : Refused(*failed);
    }
    // Cut texts are only a warning; the command goes on.
    for (const std::string& field : source->CutFields()) {
        std::fprintf(stderr, "tabulon: the field \"%s\" holds longer texts than a label's record keeps; they are cut\n",
                     field.c_str());
    }
    // The layout is copied before the move, which leaves source empty.
    state.Document.DbLayout = source->Layout();
    records = std::move(source);
    return 0;
}

} // namespace tabulon::cli
