// Fuzz target of the settings file reader.
#include "fuzz/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckSettingsReader(data, size);
    return 0;
}
