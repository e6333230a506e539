// Fuzz target of the undo snapshot reader, followed by the cross-section reset of an undo reload
// and what then draws the design: the painters, the top view and the mesh.
#include "files/files.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!ReadInput(data, size, [](TextFile& file) { ReadUndoSnapshotItems(file); })) return 0;
    ResetLoadedCrossSection(LoadUndo);
    Require(BlockCount >= 1 && BlockCount <= 20);
    RequireFiniteBlocks(DesignBlocks, BlockSlots);
    RequireCoordinatesWithinLimit(DesignBlocks, BlockCount);
    RequireStandardCrossSection();
    RunPaintersAndMesh();
    RequireFiniteBlocks(DesignBlocks, BlockSlots);
    return 0;
}
