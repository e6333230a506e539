// Turning the solid into a vessel (a rim on top, the outline run back down the inside a wall
// thickness in, a floor a wall thickness up), and the flat end faces that close the top or the
// bottom from the rim to the axis, with the toggles that add and remove them.
#include <algorithm>

#include "blocks/blocks.h"
#include "model/design.h"
#include "model/state.h"

namespace {

// The x of a column moved t toward the axis, kept at least 1 from it on its own side: the inside
// of the vessel never crosses the axis.
float TowardAxis(float x, int32_t side, float t) {
    float sign = side == SideRight ? 1.0f : -1.0f;
    return sign * std::max(sign * x - t, 1.0f);
}

DotPoint Midpoint(DotPoint a, DotPoint b) { return {(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f}; }

}  // namespace

void HollowModel(int32_t thickness) {
    int32_t n = BlockCount;
    if (!HasRoomFor(n + 1)) return;
    float t = static_cast<float>(thickness);
    float half = static_cast<float>(thickness / 2);
    BlockRecord& rim = DesignBlocks[n];
    for (const ProfileColumn& c : ProfileColumns) {
        DotPoint top = DesignBlocks[n - 1].dots[4][c.side][c.view];
        DotPoint* dots[5];
        for (int32_t d = 0; d <= 4; ++d) dots[d] = &rim.dots[d][c.side][c.view];
        // An arch t wide rising above the top: the curve runs through dots 0, 2 and 4.
        *dots[0] = top;
        *dots[2] = {TowardAxis(top.x, c.side, half), top.y - t};
        *dots[4] = {TowardAxis(top.x, c.side, t), top.y};
        // Dots 1 and 3 are not on the curve, but files keep them and the patterns read them.
        *dots[1] = Midpoint(*dots[0], *dots[2]);
        *dots[3] = Midpoint(*dots[2], *dots[4]);
    }
    rim.profileSegments = 6;
    rim.profileDotCount = 3;
    // The inner wall: the outer blocks from the top down, each turned end for end, t inside.
    for (int32_t k = 0; k < n; ++k) {
        const BlockRecord& source = DesignBlocks[n - 1 - k];
        BlockRecord& wall = DesignBlocks[n + 1 + k];
        for (const ProfileColumn& c : ProfileColumns)
            for (int32_t d = 0; d <= 4; ++d) {
                DotPoint p = source.dots[4 - d][c.side][c.view];
                wall.dots[d][c.side][c.view] = {TowardAxis(p.x, c.side, t), p.y};
            }
        wall.profileSegments = source.profileSegments;
        wall.profileDotCount = source.profileDotCount;
    }
    // The floor: the inner wall's end raised by t, the dots before it by 3/4, 1/2 and 1/4 of t.
    BlockRecord& floor = DesignBlocks[2 * n];
    for (const ProfileColumn& c : ProfileColumns)
        for (int32_t d = 1; d <= 4; ++d)
            floor.dots[d][c.side][c.view].y -= static_cast<float>((thickness * d) / 4);
    BlockCount = 2 * n + 1;
    FinishBlockEdit(FrontViewFirst);
}

void AddEndFaceBlock(int32_t top) {
    if (!HasRoomFor(1)) return;
    int32_t slot, counts;
    if (top == 1) {
        slot = BlockCount;
        counts = BlockCount - 1;
        DotPoint t = DesignBlocks[BlockCount - 1].dots[4][SideRight][ViewSide];
        for (int32_t d = 0; d <= 4; ++d)
            SetDotCopies(slot, d, t.x * static_cast<float>(4 - d) / 4.0f, t.y);
        EndFaceTopBlock = slot;
    } else {
        ShiftBlocksUp(0);
        slot = 0;
        counts = 1;
        DotPoint b = DesignBlocks[1].dots[0][SideRight][ViewSide];
        for (int32_t d = 0; d <= 4; ++d)
            SetDotCopies(slot, d, b.x * static_cast<float>(d) / 4.0f, b.y);
        EndFaceBottomBlock = slot;
    }
    // The face takes its curve's counts from the block it closes.
    DesignBlocks[slot].profileSegments = DesignBlocks[counts].profileSegments;
    DesignBlocks[slot].profileDotCount = DesignBlocks[counts].profileDotCount;
    BlockCount += 1;
    FinishBlockEdit(SideProfileFirst);
}

void ToggleComplexEndFace(int32_t top) {
    int32_t& mark = top == 1 ? ComplexEndTop : ComplexEndBottom;
    int32_t& face = top == 1 ? EndFaceTopBlock : EndFaceBottomBlock;
    if (mark == 0) {
        face = -1;
        AddEndFaceBlock(top);
        // A full design takes no face, and the item stays unchecked.
        mark = face >= 0 ? 1 : 0;
    } else {
        mark = 0;
        // Only the face that was added goes: after a new design or blocks added at that end, the
        // block there is the user's.
        int32_t end = top == 1 ? BlockCount - 1 : 0;
        if (face >= 0 && face == end) DeleteBlock(end);
        face = -1;
    }
}
