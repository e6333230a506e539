// The inserts: a plain block, a bead, a cove or a groove 4g tall, built above or below a block on
// the neighbour's end dot, the blocks above raised by its height. One table row per shape.
#include <algorithm>

#include "blocks/blocks.h"
#include "model/design.h"
#include "model/state.h"
#include "model/units.h"

namespace {

enum InsertPlace : int32_t { Below = 0, Above = 1 };

// How an inserted block's dots sit about its reference dot R: the middle dots 1..3 at
// x_R + middleGaps·g + middleUnits, never below floorX; dots 1 and 3 pulled apart in height by
// whole(heightPull·g); dot 4 at the x of the block it joins (topFromNeighbour) or at x_R.
struct InsertShape {
    float middleGaps;
    float middleUnits;
    float floorX;
    float heightPull;
    bool topFromNeighbour;
    int32_t segments;
};

constexpr float NoFloor = -1e30f;

constexpr InsertShape PlainShape = {0, 0, NoFloor, 0, false, 16};
constexpr InsertShape BeadShape = {2, 0, NoFloor, 0, true, 16};
// A cove on a block narrower than 2g would put its middle dots across the axis.
constexpr InsertShape CoveShape = {-2, 0, 1, 0, true, 16};
// Three segments over five dots put the outline points at the two end heights, 15 · 64/81 units
// in: a cut with a flat floor and square sides.
constexpr InsertShape GrooveShape = {0, -15, NoFloor, 4.5f, true, 3};

DotPoint ReferenceDot(int32_t block, int32_t dot) {
    return DesignBlocks[block].dots[dot][SideRight][ViewSide];
}

void InsertShaped(int32_t block, InsertPlace place, const InsertShape& shape) {
    if (!IsBlockInUse(block) || !HasRoomFor(1)) return;
    float g = FeatureGap();
    bool hasAbove = block < BlockCount - 1;
    int32_t slot;
    DotPoint r;
    float topX;
    if (place == Above) {
        if (hasAbove) ShiftBlocksUp(block + 1);
        slot = block + 1;
        r = ReferenceDot(block, 4);
        // The former block above now lies in the record past the new one.
        topX = hasAbove && shape.topFromNeighbour ? ReferenceDot(block + 2, 0).x : r.x;
    } else {
        ShiftBlocksUp(block);
        slot = block;
        // Below block 0 the new block stands on the former block 0's bottom end dot.
        r = block > 0 ? ReferenceDot(block - 1, 4) : ReferenceDot(1, 0);
        topX = block > 0 && shape.topFromNeighbour ? ReferenceDot(block + 1, 0).x : r.x;
    }
    float middleX = std::max(r.x + shape.middleGaps * g + shape.middleUnits, shape.floorX);
    float pull = static_cast<float>(RoundHalfEven(shape.heightPull * g));
    const float pulls[5] = {0, -pull, 0, pull, 0};
    for (int32_t d = 0; d <= 4; ++d) {
        float x = d == 0 ? r.x : d == 4 ? topX : middleX;
        SetDotCopies(slot, d, x, r.y - static_cast<float>(d) * g - pulls[d]);
    }
    OffsetHeightsAbove(slot, -4.0f * g);
    DesignBlocks[slot].profileSegments = shape.segments;
    DesignBlocks[slot].profileDotCount = 5;
    BlockCount += 1;
    FinishBlockEdit(SideProfileFirst);
}

}  // namespace

void InsertBlockAbove(int32_t block) { InsertShaped(block, Above, PlainShape); }
void InsertBlockBelow(int32_t block) { InsertShaped(block, Below, PlainShape); }
void InsertBeadAbove(int32_t block) { InsertShaped(block, Above, BeadShape); }
void InsertBeadBelow(int32_t block) { InsertShaped(block, Below, BeadShape); }
void InsertCoveAbove(int32_t block) { InsertShaped(block, Above, CoveShape); }
void InsertCoveBelow(int32_t block) { InsertShaped(block, Below, CoveShape); }
void InsertGrooveAbove(int32_t block) { InsertShaped(block, Above, GrooveShape); }
void InsertGrooveBelow(int32_t block) { InsertShaped(block, Below, GrooveShape); }
