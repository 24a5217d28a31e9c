// tabulon sort LAYOUT.LOF KEY... [--descending]: the records of the layout's database sorted
// on up to five fields (names or numbers from 1), most significant first, by the database
// window's own sort. The record file is replaced whole when the sort succeeded and left as it
// was otherwise.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/base/regular_file.h"
#include "app/cli/cli.h"
#include "app/cli/field_argument.h"
#include "core/database/read_only_database.h"
#include "core/database/sort_database_run.h"
#include "core/database/work_files.h"
#include "core/model/layout_settings.h"
#include "core/ui/scripted_ui.h"

namespace tabulon::cli {

namespace {

// Answers the sort's messages without a window and sends its console lines to stderr. The length
// is passed to fprintf because a string_view need not end in a null.
class SortUi : public ScriptedUi {
public:
    void ConsoleLine(std::string_view line) override
    {
        std::fprintf(stderr, "tabulon: %.*s\n", int(line.size()), line.data());
    }
};

} // namespace

// Everything that can be refused (the arguments, the field layout, each key, the record file) is
// checked before RunDatabaseSort, the one step that may replace the record file.
int RunSort(const Args& args)
{
    std::optional<std::string> layoutPath;
    std::vector<std::string> keys;
    bool descending = false;
    for (const std::string& a : args) {
        if (a == "--descending") {
            descending = true;
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            // Options may stand anywhere among the arguments. A field whose name begins with a
            // dash ends up here too, so it has to be given by its number; a lone "-" is taken as a
            // layout or key.
            return UsageError("sort: unknown option \"" + a + "\"");
        } else if (!layoutPath) {
            layoutPath = a;
        } else {
            keys.push_back(a);
        }
    }
    if (!layoutPath) return UsageError("sort needs a layout and the fields to sort on");
    if (keys.empty()) return UsageError("sort needs the fields to sort on");
    // This limit also keeps the index into sortKeys.Fields below kKeys in the loop further down.
    if (keys.size() > size_t(TSortForm::kKeys)) {
        return UsageError("sort takes up to five fields, not " + std::to_string(keys.size()));
    }
    if (const int status = CheckFileOpens(*layoutPath)) return status;
    const TWorkNames names = DeriveSiblingNames(*layoutPath, StartupLayoutSettings());

    SortUi ui;
    TDbLayout layout;
    switch (LoadDatabaseReadOnly(ui, names.FieldLayout, names.Record, layout)) {
    case FieldLayoutRead::Loaded:
        break;
    case FieldLayoutRead::Missing:
        return Refused(names.FieldLayout + ": no such field layout file");
    case FieldLayoutRead::Refused:
        return 1;
    case FieldLayoutRead::Unreadable:
        return Refused(CannotReadText(names.FieldLayout));
    }
    if (layout.FieldCount <= 0 || layout.RecordLength == 0) return Refused("Needs to open a database first");

    TSortKeys sortKeys;
    // One direction holds for all the keys; there is no order per field.
    sortKeys.Ascending = !descending;
    // The order on the command line is the order of significance: with "City Name", City goes to
    // Fields[0] and Name to Fields[1]. The first key without a field ends the command.
    for (size_t k = 0; k < keys.size(); ++k) {
        const std::optional<int32_t> field = FieldNumberOf(layout, keys[k]);
        if (!field) return OptionRefused("sort: the layout has no field \"" + keys[k] + "\"");
        sortKeys.Fields[k] = *field;
    }
    std::error_code ec;
    // False for a missing file, a folder or a failed query alike; the error_code keeps the last
    // from throwing.
    if (!std::filesystem::is_regular_file(names.Record, ec)) return Refused(names.Record + ": no such record file");

    const TDatabaseSortOutcome outcome = RunDatabaseSort(ui, names.Record, layout, sortKeys);
    if (!outcome.Replaced) return Refused(names.Record + ": not sorted; the file is as it was.");
    return 0;
}

} // namespace tabulon::cli
