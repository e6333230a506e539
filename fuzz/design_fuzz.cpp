// Fuzz target of the design file reader, followed by the cross-section reset every load runs.
#include "fuzz/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckDesignReader(data, size);
    return 0;
}
