// Fuzz target of the pattern file reader, followed by designs generated from what it read (with
// the file's groups and with groups built from its rows) and every block randomized in its row.
#include "files/files.h"
#include "fuzz/fuzz_common.h"
#include "generation/generation.h"

namespace {

void GenerateAndRandomize() {
    GenerateDesignFromPattern();
    Require(BlockCount >= 1 && BlockCount <= 20);
    RequireFiniteBlocks(DesignBlocks, BlockSlots);
    for (int b = 0; b < BlockCount; ++b) RandomizePatternBlock(b);
    RequireFiniteBlocks(DesignBlocks, BlockSlots);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    bool read = false;
    if (!ReadInput(data, size, [&](TextFile& file) { read = ReadPatternItems(file); })) return 0;
    if (!read) {
        // A file that is not a pattern leaves the fresh state as it was.
        Require(PatternRowCount == 0 && PatternGroupCount == 0);
        return 0;
    }
    Require(PatternRowCount >= 1 && PatternRowCount <= 20);
    Require(PatternGroupCount >= 0 && PatternGroupCount <= 20);
    for (int g = 0; g <= PatternGroupCount; ++g)
        Require(PatternGroups[g].lastBlock >= 0 && PatternGroups[g].lastBlock < PatternRowCount);
    for (int r = 0; r < PatternRowCount; ++r) RequireFiniteBlocks(PatternRows[r], 2);
    SeedRandom(1);
    PatternState = 2;
    GenerateAndRandomize();
    BuildPatternGroups();
    GenerateAndRandomize();
    return 0;
}
