// Fuzz target of the undo snapshot reader, followed by the cross-section reset of an undo reload.
#include "fuzz/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckUndoReader(data, size);
    return 0;
}
