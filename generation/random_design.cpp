// Random designs: a stack of blocks whose widths wander about the block below and whose heights
// and middle dots follow one of a few height recipes, so the result looks turned, not scattered
// (or, while a pattern is active, a design drawn from the pattern); a new random shape for one
// block; and a new design asked for from a view.
#include <algorithm>
#include <cmath>

#include "files/files.h"
#include "generation/generation.h"
#include "model/design.h"
#include "model/state.h"
#include "model/units.h"
#include "preview3d/preview3d.h"
#include "views/views.h"

namespace {

// Fractions of the block height at which the middle dots sit, by recipe.
struct HeightRecipe {
    float f1, f2, f3;
};
const HeightRecipe DesignRecipes[4] = {
    {0.03f, 0.1f, 0.2f}, {0.6f, 0.7f, 0.77f}, {0.1f, 0.33f, 0.6f}, {0.1f, 0.33f, 0.6f}};
const HeightRecipe BlockRecipes[3] = {
    {0.1f, 0.33f, 0.6f}, {0.03f, 0.1f, 0.2f}, {0.6f, 0.7f, 0.77f}};

void SetMiddleHeights(DotPoint* dots[5], const HeightRecipe& recipe, float y0, float height,
                      int32_t jitter, int32_t sign) {
    const float fractions[3] = {recipe.f1, recipe.f2, recipe.f3};
    for (int j = 1; j <= 3; ++j)
        dots[j]->y = ((y0 - fractions[j - 1] * height) - float(RandomInt(jitter))) * float(sign);
}

// Scales the heights so that the design's top lies target units above the baseline.
void FitHeightTo(float target, int32_t last, int32_t view, int32_t side) {
    float t = RoundHalfEven(std::fabs(DesignBlocks[last].dots[4][side][view].y));
    if (t == 0.0f || target == 0.0f) return;
    ScaleDesign(1, -1, t / target);
}

}  // namespace

void CopySideProfileToOthers() {
    for (int b = 0; b < BlockCount && b < BlockSlots; ++b) {
        for (int d = 0; d <= 4; ++d) {
            DotPoint p = DesignBlocks[b].dots[d][SideRight][ViewSide];
            DesignBlocks[b].dots[d][SideRight][ViewFront] = p;
            DesignBlocks[b].dots[d][SideLeft][ViewFront] = {-p.x, p.y};
            DesignBlocks[b].dots[d][SideLeft][ViewSide] = {-p.x, p.y};
        }
    }
}

void GenerateRandomDesign(int32_t view, int32_t side, int32_t sign) {
    if (PatternState != 0) {
        GenerateDesignFromPattern();
        // The selection stays on a block of the new design, as without a pattern.
        if (SelectedBlock > BlockCount - 1) SelectedBlock = BlockCount - 1;
        CenterHole = 0;
        return;
    }
    float f = (FitToWoodWidth || FitToWoodLength) ? WoodAspect : 1.0f;
    if (!std::isfinite(f)) f = 1.0f;
    auto dot = [&](int b, int d) -> DotPoint& { return DesignBlocks[b].dots[d][side][view]; };

    dot(0, 0).x = (f * float(RandomInt(130)) + 20.0f) * float(sign);
    dot(0, 0).y = 0.0f;

    int32_t r = std::clamp(RandomBlockCount, 1, MaxBlocks > 0 ? MaxBlocks : 20);
    int32_t n = r;
    if (RandomBlockCountMode == 0) {
        n = RandomInt(r) + 1;
        if (n > r) n = r;
    } else if (RandomBlockCountMode == 1) {
        n = std::min(r + RandomInt(7), 20);
    }

    int32_t recipe = RandomInt(3);
    for (int i = 0; i < n; ++i) {
        if (i > 0) dot(i, 0) = dot(i - 1, 4);
        float x0 = dot(i, 0).x, y0 = dot(i, 0).y;
        for (int j = 1; j <= 3; ++j) {
            float v = RoundHalfEven(f * float(RandomInt(40) - 20) + x0);
            if (v < 20.0f) v = 20.0f;
            dot(i, j).x = float(sign) * v;
        }
        float v = RoundHalfEven(f * float(RandomInt(70) - 35) + x0);
        if (v < 20.0f) v = 20.0f;
        dot(i, 4).x = float(sign) * v;
        float height = float(RandomInt(600) + 300);
        dot(i, 4).y = (y0 - height) * float(sign);
        int32_t jitter = int32_t(RoundHalfEven(0.15f * height));
        if (RandomInt(5) != 0) recipe = RandomInt(3);
        DotPoint* dots[5] = {&dot(i, 0), &dot(i, 1), &dot(i, 2), &dot(i, 3), &dot(i, 4)};
        SetMiddleHeights(dots, DesignRecipes[recipe], y0, height, jitter, sign);
        DesignBlocks[i].profileDotCount = 5;
        DesignBlocks[i].profileSegments = NewDesignSmoothness != 0 ? NewDesignSmoothness : 16;
        DesignBlocks[i].crossSectionType = 0;
    }

    BlockCount = n;
    if (SelectedBlock > n - 1) SelectedBlock = n - 1;
    // Scaling works on all four profile copies; keep the generated one's partners in step first.
    CopySideProfileToOthers();
    float top = RoundHalfEven(std::fabs(dot(n - 1, 4).y));
    if (top > 480.0f) FitHeightTo(480.0f, n - 1, view, side);
    if (BlockCount < 7) FitHeightTo(float(RandomInt(380) + 100), n - 1, view, side);
    CenterHole = 0;
}

void RandomizeBlock(int32_t view, int32_t side, int32_t sign, int32_t block) {
    if (block < 0 || block >= BlockCount || block >= BlockSlots) return;
    if (PatternState != 0) {
        RandomizePatternBlock(block);
        return;
    }
    auto dot = [&](int d) -> DotPoint& { return DesignBlocks[block].dots[d][side][view]; };
    if (block == 0) {
        dot(0).x = float(sign) * float(RandomInt(130) + 20);
        dot(0).y = 0.0f;
    }
    int32_t recipe = RandomInt(2);
    float x0 = dot(0).x, y0 = dot(0).y, y4 = dot(4).y;
    float height = RoundHalfEven(y0 - y4);
    int32_t jitter = int32_t(RoundHalfEven(0.15f * height));
    for (int j = 1; j <= 3; ++j) {
        float v = RoundHalfEven((x0 - 20.0f) + float(RandomInt(40)));
        if (v < 20.0f) v = 20.0f;
        dot(j).x = float(sign) * v;
    }
    DotPoint* dots[5] = {&dot(0), &dot(1), &dot(2), &dot(3), &dot(4)};
    SetMiddleHeights(dots, BlockRecipes[recipe], y0, height, jitter, sign);
    if (block < BlockCount - 1) DesignBlocks[block + 1].dots[0][side][view] = dot(4);
    CopySideProfileToOthers();
}

void NewDesign() {
    CenterHole = 0;
    ClearEndFaces();
    GenerateRandomDesign(ViewSide, SideRight, 1);
    CopySideProfileToOthers();
    Refresh(RefreshSideAndFront);
}

void NewDesignForView(int32_t view) {
    if (view != ViewFront && view != ViewSide) return;
    NewDesign();
    ApplyModelMaterial();
    // The frame is rendered inside the handler that asked, so pending messages are dispatched
    // there.
    RenderFrame();
}
