// Fuzz target of the undo snapshot reader, followed by the cross-section reset of an undo reload.
#include "app/files.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ResetProgramState();
    TextFile file;
    if (!OpenInput(file, data, size) || !file.handle) return 0;
    ReadUndoSnapshotItems(file);
    CloseFile(file);
    ResetLoadedCrossSection(LoadUndo);
    Require(BlockCount >= 1 && BlockCount <= 20);
    RequireFiniteBlocks(DesignBlocks, BlockSlots);
    return 0;
}
