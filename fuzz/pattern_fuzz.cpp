// Fuzz target of the pattern file reader.
#include "fuzz/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckPatternReader(data, size);
    return 0;
}
