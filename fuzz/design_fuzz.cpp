// Fuzz target of the design file reader, followed by the cross-section reset every load runs
// and what then draws the design: the painters, the top view and the mesh.
#include <cstring>

#include "files/files.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int32_t version = 0;
    bool isDesign = false;
    static BlockRecord before[BlockSlots];
    int32_t countBefore = 0;
    auto read = [&](TextFile& file) {
        std::memcpy(before, DesignBlocks, sizeof before);
        countBefore = BlockCount;
        version = ReadDesignFile(file, &isDesign);
    };
    if (!ReadInput(data, size, read)) return 0;
    // A file that is no design changes nothing of the design.
    if (!isDesign)
        Require(version == 0 && BlockCount == countBefore &&
                std::memcmp(before, DesignBlocks, sizeof before) == 0);
    ResetLoadedCrossSection(version == 1 ? LoadDesignVersion1 : LoadDesignOther);
    Require(BlockCount >= 1 && BlockCount <= 20);
    RequireFiniteBlocks(DesignBlocks, BlockSlots);
    RequireCoordinatesWithinLimit(DesignBlocks, BlockCount);
    RequireStandardCrossSection();
    RunPaintersAndMesh();
    RequireFiniteBlocks(DesignBlocks, BlockSlots);
    return 0;
}
