// Rearranging blocks: swapping a block with its neighbour above or below, copying a block into
// the clipboard and pasting it above or below another. The dots move column by column, each
// column from itself.
#include "blocks/blocks.h"
#include "model/state.h"
#include "model/units.h"

namespace {

// The block's height upward (negative), in whole units, from its right front column.
float WholeHeight(int32_t block) {
    const BlockRecord& b = DesignBlocks[block];
    return static_cast<float>(
        RoundHalfEven(b.dots[4][SideRight][ViewFront].y - b.dots[0][SideRight][ViewFront].y));
}

// Record `to` := record `from` moved up by dy (heights += dy).
void CopyMoved(BlockRecord& to, const BlockRecord& from, float dy) {
    CopyProfilePart(to, from);
    for (int32_t d = 0; d <= 4; ++d)
        for (const ProfileColumn& c : ProfileColumns) to.dots[d][c.side][c.view].y += dy;
}

// The block's bottom end dot takes the top end dot of the block below, in every column: after a
// swap by whole-unit heights this is what closes the joint.
void RestOnBlockBelow(int32_t block) {
    if (block < 1 || block >= BlockSlots) return;
    for (const ProfileColumn& c : ProfileColumns)
        DesignBlocks[block].dots[0][c.side][c.view] =
            DesignBlocks[block - 1].dots[4][c.side][c.view];
}

void SwapEndFaces(int32_t a, int32_t b) {
    for (int32_t* face : {&EndFaceTopBlock, &EndFaceBottomBlock}) {
        if (*face == a)
            *face = b;
        else if (*face == b)
            *face = a;
    }
}

bool ClipboardFilled() { return BlockClipboard.profileDotCount != 0; }

// Record `slot` := the clipboard standing on the heights of the joint it is pasted at, each
// column on its own joint height.
void PasteInto(int32_t slot, const float baseY[4]) {
    for (int32_t k = 0; k < 4; ++k) {
        const ProfileColumn& c = ProfileColumns[k];
        for (int32_t d = 0; d <= 4; ++d) {
            DotPoint p = BlockClipboard.dots[d][c.side][c.view];
            DesignBlocks[slot].dots[d][c.side][c.view] = {p.x, baseY[k] + p.y};
        }
    }
    DesignBlocks[slot].profileSegments = BlockClipboard.profileSegments;
    DesignBlocks[slot].profileDotCount = BlockClipboard.profileDotCount;
}

// The neighbour's end dot `dot` of record `block` takes the x of the pasted block's dot
// `pastedDot`, column by column.
void FollowPastedEnd(int32_t block, int32_t dot, int32_t slot, int32_t pastedDot) {
    for (const ProfileColumn& c : ProfileColumns)
        DesignBlocks[block].dots[dot][c.side][c.view].x =
            DesignBlocks[slot].dots[pastedDot][c.side][c.view].x;
}

// The pasted block's height upward, from the clipboard's left front column.
float PastedHeight() { return BlockClipboard.dots[4][SideLeft][ViewFront].y; }

}  // namespace

void MoveBlockUp(int32_t block) {
    if (!IsBlockInUse(block) || block > BlockCount - 2) return;
    float above = WholeHeight(block + 1), moved = WholeHeight(block);
    CopyProfilePart(BlockBuffers[0], DesignBlocks[block + 1]);
    // The block goes up by the height of the one it passes, which goes down by its height.
    CopyMoved(DesignBlocks[block + 1], DesignBlocks[block], above);
    CopyMoved(DesignBlocks[block], BlockBuffers[0], -moved);
    RestOnBlockBelow(block);
    RestOnBlockBelow(block + 1);
    RestOnBlockBelow(block + 2);
    SwapEndFaces(block, block + 1);
    SelectedBlock = block + 1;
    FinishBlockEdit(SideProfileFirst);
}

void MoveBlockDown(int32_t block) {
    if (!IsBlockInUse(block) || block == 0) return;
    float moved = WholeHeight(block), below = WholeHeight(block - 1);
    CopyProfilePart(BlockBuffers[0], DesignBlocks[block - 1]);
    CopyMoved(DesignBlocks[block - 1], DesignBlocks[block], -below);
    CopyMoved(DesignBlocks[block], BlockBuffers[0], moved);
    RestOnBlockBelow(block);
    RestOnBlockBelow(block + 1);
    RestOnBlockBelow(block - 1);
    SwapEndFaces(block, block - 1);
    SelectedBlock = block - 1;
    FinishBlockEdit(SideProfileFirst);
}

void CopyBlock(int32_t block) {
    if (!IsBlockInUse(block)) return;
    const BlockRecord& b = DesignBlocks[block];
    for (const ProfileColumn& c : ProfileColumns) {
        float bottom = b.dots[0][c.side][c.view].y;
        for (int32_t d = 0; d <= 4; ++d) {
            DotPoint p = b.dots[d][c.side][c.view];
            BlockClipboard.dots[d][c.side][c.view] = {p.x, p.y - bottom};
        }
    }
    BlockClipboard.profileSegments = b.profileSegments;
    BlockClipboard.profileDotCount = b.profileDotCount;
}

void PasteBlockAbove(int32_t block) {
    if (!IsBlockInUse(block) || !ClipboardFilled() || !HasRoomFor(1)) return;
    bool hasAbove = block < BlockCount - 1;
    if (hasAbove) ShiftBlocksUp(block + 1);
    int32_t slot = block + 1;
    // The joint above the block: the former block above's bottom, or the top of the design.
    float baseY[4];
    for (int32_t k = 0; k < 4; ++k) {
        const ProfileColumn& c = ProfileColumns[k];
        baseY[k] = hasAbove ? DesignBlocks[slot].dots[0][c.side][c.view].y
                            : DesignBlocks[block].dots[4][c.side][c.view].y;
    }
    PasteInto(slot, baseY);
    FollowPastedEnd(block, 4, slot, 0);
    if (hasAbove) FollowPastedEnd(slot + 1, 0, slot, 4);
    OffsetHeightsAbove(slot, PastedHeight());
    BlockCount += 1;
    FinishBlockEdit(SideProfileFirst);
}

void PasteBlockBelow(int32_t block) {
    if (!IsBlockInUse(block) || !ClipboardFilled() || !HasRoomFor(1)) return;
    // The block's bottom end dot, where the pasted block will stand.
    float baseY[4];
    for (int32_t k = 0; k < 4; ++k)
        baseY[k] = DesignBlocks[block].dots[0][ProfileColumns[k].side][ProfileColumns[k].view].y;
    ShiftBlocksUp(block);
    PasteInto(block, baseY);
    if (block > 0) FollowPastedEnd(block - 1, 4, block, 0);
    FollowPastedEnd(block + 1, 0, block, 4);
    OffsetHeightsAbove(block, PastedHeight());
    BlockCount += 1;
    FinishBlockEdit(SideProfileFirst);
}
