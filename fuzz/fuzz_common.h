// What every reader's fuzz target shares: the input as an open data file, read from a fresh state,
// and the checks that no input may break (block count within the design, every dot a finite
// number, the reader's own limits). Only the program's model and the text files: the readers'
// targets link nothing of the user interface.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "model/state.h"
#include "platform/textfile.h"

// Opens the fuzzer's bytes as a data file for reading.
inline bool OpenInput(TextFile& file, const uint8_t* data, size_t size) {
    file = TextFile{};
    file.handle = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    file.mode = FileRead;
    return file.handle != nullptr || size == 0;
}

// From a fresh program state, reads the fuzzer's bytes with `read(file)`; false when they could
// not be opened as a file (nothing was read).
template <class Read>
bool ReadInput(const uint8_t* data, size_t size, Read read) {
    // The mesh made by an earlier input is reused, as the program reuses it after every load.
    int32_t meshMade = MeshCreated;
    ResetProgramState();
    MeshCreated = meshMade;
    TextFile file;
    if (!OpenInput(file, data, size) || !file.handle) return false;
    read(file);
    CloseFile(file);
    return true;
}

inline void Require(bool condition) {
    if (!condition) std::abort();
}

inline void RequireFiniteBlocks(const BlockRecord* blocks, int count) {
    for (int b = 0; b < count; ++b)
        for (int d = 0; d < 7; ++d)
            for (int s = 0; s < 2; ++s)
                for (int v = 0; v < 3; ++v) {
                    Require(std::isfinite(blocks[b].dots[d][s][v].x));
                    Require(std::isfinite(blocks[b].dots[d][s][v].y));
                }
}

// Every profile coordinate a reader keeps lies within a million design units of the origin (the
// cross-section's dots are then moved by the reset that follows every load).
inline void RequireCoordinatesWithinLimit(const BlockRecord* blocks, int count) {
    for (int b = 0; b < count; ++b)
        for (int d = 0; d < 7; ++d)
            for (int s = 0; s < 2; ++s)
                for (int v = 0; v < 2; ++v) {
                    Require(std::fabs(blocks[b].dots[d][s][v].x) <= 1.0e6f);
                    Require(std::fabs(blocks[b].dots[d][s][v].y) <= 1.0e6f);
                }
}

// After every load the cross-section is the standard petal again.
inline void RequireStandardCrossSection() {
    Require(PetalCount == 32 && TopViewMode == TopViewPetal);
    Require(DesignBlocks[0].crossSectionSegments == 1 && DesignBlocks[0].crossSectionDotCount == 2);
}
