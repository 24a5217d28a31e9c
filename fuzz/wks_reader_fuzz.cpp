// libFuzzer target: the .WKS reader over arbitrary bytes.
#include "read_all_cells.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tabulon::ReadAllCells("fuzz.wks", data, size);
    return 0;
}
