// Fuzz target of the design file reader, followed by the cross-section reset every load runs.
#include "app/files.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ResetProgramState();
    TextFile file;
    if (!OpenInput(file, data, size) || !file.handle) return 0;
    int32_t version = ReadDesignFile(file);
    CloseFile(file);
    ResetLoadedCrossSection(version == 1 ? LoadDesignVersion1 : LoadDesignOther);
    Require(BlockCount >= 1 && BlockCount <= 20);
    RequireFiniteBlocks(DesignBlocks, BlockSlots);
    return 0;
}
