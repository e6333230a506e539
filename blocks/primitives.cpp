// The block list primitives the block operations and the Front View's dragging build on: opening a
// record by shifting the profiles up, and moving or widening every block above a given one.
#include "blocks/blocks.h"
#include "model/design.h"
#include "model/state.h"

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
