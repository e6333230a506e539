// Transforms of the whole design: turning it upside down, and the resize that the Front View's
// dimension handles ask for (the scaling itself is the design geometry's).
#include <cmath>
#include <utility>

#include "blocks/blocks.h"
#include "model/design.h"
#include "model/state.h"
#include "views/views.h"

namespace {

int32_t BlocksOfDesign() {
    return BlockCount < 0 ? 0 : (BlockCount > BlockSlots ? BlockSlots : BlockCount);
}

}  // namespace

void FlipDesign() {
    ComputeDesignExtents();
    float h = static_cast<float>(DesignHeight - DesignMinHeight);
    int32_t n = BlocksOfDesign();
    // Dot d of block i and dot 4 - d of the mirrored block trade places, so joints stay shared
    // and each block's middle dots reverse their order.
    auto flip = [h](DotPoint& a, DotPoint& b) {
        std::swap(a, b);
        a.y = -a.y - h;
        b.y = -b.y - h;
    };
    for (int32_t side = SideLeft; side <= SideRight; ++side)
        for (int32_t view = ViewFront; view <= ViewSide; ++view) {
            for (int32_t i = 0; i < n / 2; ++i) {
                int32_t j = n - 1 - i;
                for (int32_t d = 0; d <= 4; ++d)
                    flip(DesignBlocks[i].dots[d][side][view],
                         DesignBlocks[j].dots[4 - d][side][view]);
            }
            if (n % 2 == 1) {
                BlockRecord& middle = DesignBlocks[n / 2];
                for (int32_t d = 0; d <= 1; ++d)
                    flip(middle.dots[d][side][view], middle.dots[4 - d][side][view]);
                DotPoint& centre = middle.dots[2][side][view];
                centre.y = -centre.y - h;
            }
        }
    // The side profile first, then the front view: each evaluation fits the design to the wood
    // from the side profile's outline.
    Refresh(RefreshFlipped);
}

void ResizeByDimensionHandle(int32_t x, int32_t y) {
    ComputeDesignExtents();
    int32_t radius = DesignRadius, height = DesignHeight;
    x = std::abs(x);
    y = std::abs(y);
    // A half width below 20 would leave nothing to turn.
    if (x < 20) x = 20;
    int32_t mode = DimensionScaleMode;
    // A design without width or height cannot be scaled to reach the point: it stays as it is.
    if ((mode == 1 || mode == 3) && radius != 0)
        ScaleDesign(0, 1, static_cast<float>(static_cast<double>(x) / radius));
    if ((mode == 2 || mode == 3) && height != 0)
        ScaleDesign(1, 1, static_cast<float>(static_cast<double>(y) / height));
    DimensionScaleMode = 0;
}
