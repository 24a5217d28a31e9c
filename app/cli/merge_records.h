#pragma once
// print and render --records DATA: the labels' records straight from the user's data file
// rather than the layout's database, with the options that say how to read it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tabulon {
struct TProgramState;
class RecordSource;
}

namespace tabulon::cli {

struct MergeRecordsOptions {
    std::optional<std::string> data;  // the file, or "-" for text on standard input
    std::optional<std::string> delimiter;
    std::optional<uint32_t> skip;
    bool header = false;
    std::vector<std::pair<std::string, std::string>> map;  // FIELD=COLUMN
};

// True for the options above that take a value (--records, --delimiter, --skip, --map).
bool IsMergeRecordsOption(const std::string& option);
// Takes the value of one of them; false, said on stderr, when it is refused.
bool TakeMergeRecordsValue(const std::string& option, const std::string& value, MergeRecordsOptions& o);
// The options that mean something only with --records; false, said on stderr, otherwise.
bool CheckMergeRecordsOptions(const MergeRecordsOptions& o);

// Opens the data file as the job's records and makes the document's field layout that of the
// records, so that --filter and --duplicate find its fields and records. 0 when ready, else
// the exit status (the reason on stderr). output is refused when it is the data file.
int OpenMergeRecords(const MergeRecordsOptions& o, const std::string& output, TProgramState& state,
                     std::unique_ptr<RecordSource>& records);

} // namespace tabulon::cli
