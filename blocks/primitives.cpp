// The rules every block command keeps (the block argument, the capacity, the feature gap, the four
// profile columns, the refresh it ends with) and the block list primitives the block operations
// and the Front View's dragging build on: opening a record by shifting the profiles up, and moving
// or widening every block above a given one.
#include <algorithm>

#include "blocks/blocks.h"
#include "model/design.h"
#include "model/state.h"
#include "model/units.h"
#include "views/views.h"

const ProfileColumn ProfileColumns[4] = {
    {SideRight, ViewFront}, {SideRight, ViewSide}, {SideLeft, ViewFront}, {SideLeft, ViewSide}};

namespace {

// The most blocks a design holds: MaxBlocks, within the rows of the curve tables.
int32_t BlockLimit() { return std::min(MaxBlocks, static_cast<int32_t>(OutlineBlocks)); }

}  // namespace

bool IsBlockInUse(int32_t block) {
    return block >= 0 && block < BlockCount && block < BlockLimit();
}

bool HasRoomFor(int32_t added) {
    // The new blocks are built on an end of the design, so there must be one.
    return BlockCount >= 1 && BlockCount + added <= BlockLimit();
}

int32_t SelectedBlockInUse() {
    if (SelectedBlock > BlockCount - 1) SelectedBlock = BlockCount - 1;
    return SelectedBlock;
}

float FeatureGapOf(float featureSize) {
    float g =
        static_cast<float>(RoundHalfEven(featureSize * static_cast<float>(PixelsPerInch) / 4.0f));
    if (MetricUnits) g = static_cast<float>(RoundHalfEven(g / CentimetresPerInch));
    return g;
}

float FeatureGap() { return FeatureGapOf(FeatureSize); }

void FinishBlockEdit(PaintOrder order) {
    Refresh(order == FrontViewFirst ? RefreshFrontAndSide : RefreshSideAndFront);
}

namespace {

// The records from block + 1 up to BlockCount (the spare record past the top included), kept
// within the design's records.
template <typename Change>
void ForRecordsAbove(int32_t block, Change change) {
    int32_t top = BlockCount < BlockSlots - 1 ? BlockCount : BlockSlots - 1;
    int32_t first = block + 1 < 0 ? 0 : block + 1;
    for (int32_t i = top; i >= first; --i)
        for (int32_t d = 0; d <= 4; ++d)
            for (int32_t view = ViewFront; view <= ViewSide; ++view)
                change(DesignBlocks[i].dots[d][SideLeft][view],
                       DesignBlocks[i].dots[d][SideRight][view]);
}

}  // namespace

void ShiftBlocksUp(int32_t from) {
    // An end face added by the Complex End Faces items moves up with its record.
    for (int32_t* face : {&EndFaceTopBlock, &EndFaceBottomBlock})
        if (*face >= 0 && *face >= from) ++*face;
    int32_t top = BlockCount < BlockSlots - 1 ? BlockCount : BlockSlots - 1;
    int32_t first = from + 1 < 1 ? 1 : from + 1;
    // Only the profile moves; the cross-section stays in its record.
    for (int32_t i = top; i >= first; --i) CopyProfilePart(DesignBlocks[i], DesignBlocks[i - 1]);
}

void OffsetHeightsAbove(int32_t block, float dy) {
    ForRecordsAbove(block, [dy](DotPoint& left, DotPoint& right) {
        left.y += dy;
        right.y += dy;
    });
}

void SpreadSidesAbove(int32_t block, float dx) {
    ForRecordsAbove(block, [dx](DotPoint& left, DotPoint& right) {
        left.x -= dx;
        right.x += dx;
    });
}
