// Turning an existing block into a bead or a cove: its middle dots pushed out from, or in toward
// the axis from, its top end's radius by 0.7 of the block's own height.
#include <cmath>

#include "blocks/blocks.h"
#include "model/design.h"
#include "model/state.h"
#include "model/units.h"

namespace {

// direction 1 pushes the middle dots out (bead), -1 in (cove, never past x = 1).
void ConvertBlock(int32_t block, float direction) {
    if (!IsBlockInUse(block)) return;
    const BlockRecord& b = DesignBlocks[block];
    DotPoint bottom = b.dots[0][SideRight][ViewSide], top = b.dots[4][SideRight][ViewSide];
    float h = static_cast<float>(RoundHalfEven(top.y - bottom.y));
    float x = top.x + direction * 0.7f * std::fabs(h);
    if (direction < 0 && x < 1.0f) x = 1.0f;
    // The middle dots at 15 %, 50 % and 85 % of the height from the bottom.
    for (int32_t i = 1; i <= 3; ++i)
        SetDotCopies(block, i, x, bottom.y + (0.15f + 0.35f * static_cast<float>(i - 1)) * h);
    // No repaint here: the refresh after the pick repaints and rebuilds.
}

}  // namespace

void ConvertBlockToBead(int32_t block) { ConvertBlock(block, 1.0f); }
void ConvertBlockToCove(int32_t block) { ConvertBlock(block, -1.0f); }
