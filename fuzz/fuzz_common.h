// What every reader's fuzz target shares: the input as an open data file, the checks that no
// input may break (block count within the design, every dot a finite number, the reader's own
// limits), and what a load runs next: the painters, the top view's cross-section and the mesh.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "model/state.h"
#include "platform/textfile.h"
#include "preview3d/preview3d.h"
#include "views/views.h"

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

// What follows a load in the program: the common refresh (both profiles' evaluations, the top
// view's outline, the mesh; the Front View is never opened here, so its paint draws nothing), then
// the mesh's own limits.
inline void RunPaintersAndMesh() {
    static bool sceneReady = false;
    if (!sceneReady) {
        SetUpScene();
        sceneReady = true;
    }
    Refresh(RefreshCommon);
    Require(MeshVertexCount >= 0 && MeshVertexCount <= MeshVertexLimit);
    Require(MeshIndexCount % 3 == 0);
    const auto* vertices = static_cast<const MeshVertex*>(dxLockVertexBuffer(ModelMesh));
    if (vertices)
        for (int32_t i = 0; i < MeshVertexCount; ++i) {
            const MeshVertex& v = vertices[i];
            Require(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
            Require(std::isfinite(v.u) && std::isfinite(v.v));
        }
    dxUnlockVertexBuffer(ModelMesh);
    const uint16_t* indices = dxLockIndexBuffer(ModelMesh);
    if (indices)
        for (int32_t i = 0; i < MeshIndexCount; ++i) Require(indices[i] < MeshVertexCount);
    dxUnlockIndexBuffer(ModelMesh);
    for (int r = 0; r < OutlineRows; ++r)
        for (int b = 0; b < OutlineBlocks; ++b)
            for (int c = 0; c < 2; ++c)
                Require(std::isfinite(OutlinePoints[r][b][c].x) &&
                        std::isfinite(OutlinePoints[r][b][c].y));
}
