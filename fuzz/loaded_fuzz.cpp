// Fuzz target of what the program runs on what its readers take in: every reader in turn reads
// the bytes (with the checks of its own target), and then, as after a load in the program, the
// painters, the top view and the mesh draw a design or an undo snapshot, the template's outlines
// are drawn, the wood sizes of the settings are kept to the Wood Size dialog's range, and designs
// are generated from a pattern. Unlike the readers' own targets it links the whole program.
#include "app/defaults.h"
#include "app/dialogs.h"
#include "fuzz/readers.h"
#include "generation/generation.h"
#include "preview3d/preview3d.h"
#include "views/views.h"
#include "windows/windows.h"

namespace {

// What follows a load in the program: the common refresh (both profiles' evaluations, the top
// view's outline, the mesh; the Front View is never opened here, so its paint draws nothing), then
// the mesh's own limits.
void RunPaintersAndMesh() {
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

// What a refresh does with the template: its profile and its top-view outline.
void DrawTemplateOutlines() {
    // The Front View is never opened here: the painter draws nothing, but its arithmetic runs.
    TemplateShown = 1;
    DrawTemplateProfile(FrontViewCanvas, ViewFront);
    EvaluateTemplateTopView();
    Require(TemplateOutlinePointCount >= 0 && TemplateOutlinePointCount < CrossSectionRows);
    for (int row = 0; row <= TemplateOutlinePointCount; ++row)
        Require(std::isfinite(CrossSectionOutline[row].pairs[1][0]) &&
                std::isfinite(CrossSectionOutline[row].pairs[1][1]));
}

// The wood sizes derived from the settings, within the Wood Size dialog's range in the unit the
// metric flag names.
void KeepWoodSizes() {
    KeepWoodSizeUsable();
    DeriveWoodRadiusAndAspect();
    Require(std::isfinite(WoodRadius) && std::isfinite(WoodWidth) && std::isfinite(WoodLength));
    Require(MetricUnits == 0 || MetricUnits == 1);
    for (float size : {WoodWidth, WoodLength})
        Require(size >= 0.25f && size <= LargestUserLength());
    Require(DesignerName.size() <= TextFieldMax);
}

void GenerateAndRandomize() {
    GenerateDesignFromPattern();
    Require(BlockCount >= 1 && BlockCount <= 20);
    RequireFiniteBlocks(DesignBlocks, BlockSlots);
    for (int b = 0; b < BlockCount; ++b) RandomizePatternBlock(b);
    RequireFiniteBlocks(DesignBlocks, BlockSlots);
}

// Designs generated from what a pattern file held (with the file's groups and with groups built
// from its rows) and every block randomized in its row.
void GenerateFromPattern() {
    SeedRandom(1);
    PatternState = 2;
    GenerateAndRandomize();
    BuildPatternGroups();
    GenerateAndRandomize();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (CheckDesignReader(data, size)) {
        RunPaintersAndMesh();
        RequireFiniteBlocks(DesignBlocks, BlockSlots);
    }
    if (CheckUndoReader(data, size)) {
        RunPaintersAndMesh();
        RequireFiniteBlocks(DesignBlocks, BlockSlots);
    }
    if (CheckTemplateReader(data, size)) DrawTemplateOutlines();
    if (CheckSettingsReader(data, size)) KeepWoodSizes();
    if (CheckPatternReader(data, size)) GenerateFromPattern();
    return 0;
}
