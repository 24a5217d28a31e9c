// libFuzzer target: the .DBF reader over arbitrary bytes.
#include "read_all_cells.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tabulon::ReadAllCells("fuzz.dbf", data, size);
    return 0;
}
