// A commit record from arbitrary bytes, as the cleaning of work files reads any record it
// finds beside them: bytes that are no record name nothing, and a record names only
// non-empty names. (The records are not carried out here: their names could be any file.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/base/file_set_commit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto names = tabulon::NamesNeededByCommit(std::span<const uint8_t>(data, size));
    for (const auto& name : names) {
        if (name.empty() || name.size() > size) std::abort();
    }
    return 0;
}
