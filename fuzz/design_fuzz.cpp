// Fuzz target of the design file reader, followed by the cross-section reset every load runs
// and what then draws the design: the painters, the top view and the mesh.
#include "files/files.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int32_t version = 0;
    if (!ReadInput(data, size, [&](TextFile& file) { version = ReadDesignFile(file); })) return 0;
    ResetLoadedCrossSection(version == 1 ? LoadDesignVersion1 : LoadDesignOther);
    Require(BlockCount >= 1 && BlockCount <= 20);
    RequireFiniteBlocks(DesignBlocks, BlockSlots);
    RequireCoordinatesWithinLimit(DesignBlocks, BlockCount);
    RequireStandardCrossSection();
    RunPaintersAndMesh();
    RequireFiniteBlocks(DesignBlocks, BlockSlots);
    return 0;
}
