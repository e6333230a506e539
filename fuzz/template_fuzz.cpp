// Fuzz target of the template reader (a design file read into the template), followed by the
// template's polar form.
#include "fuzz/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckTemplateReader(data, size);
    return 0;
}
