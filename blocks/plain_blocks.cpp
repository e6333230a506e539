// Starting over from a plain cylinder, and deleting a block with the blocks above moved down to
// close the gap.
#include "blocks/blocks.h"
#include "files/files.h"
#include "model/design.h"
#include "model/state.h"
#include "model/units.h"

void NewCylinder() {
    // One inch tall and across; with metric units about one centimetre.
    float s = static_cast<float>(PixelsPerInch / 4);
    if (MetricUnits) s = static_cast<float>(RoundHalfEven(s / CentimetresPerInch));
    CenterHole = 0;
    // A new design: the faces of the old one are gone.
    ClearEndFaces();
    DesignBlocks[0].profileSegments = 16;
    DesignBlocks[0].profileDotCount = 5;
    BlockCount = 1;
    for (int32_t d = 0; d <= 4; ++d) SetDotCopies(0, d, 2.0f * s, -static_cast<float>(d) * s);
    FinishBlockEdit(SideProfileFirst);
}

void DeleteBlock(int32_t block) {
    // A design never runs out of blocks: the painters, the mesh and the files need one.
    if (!IsBlockInUse(block) || BlockCount <= 1) return;
    float h = DesignBlocks[block].dots[0][SideLeft][ViewFront].y -
              DesignBlocks[block].dots[4][SideLeft][ViewFront].y;
    DotPoint start[4];
    for (int32_t k = 0; k < 4; ++k)
        start[k] = DesignBlocks[block].dots[0][ProfileColumns[k].side][ProfileColumns[k].view];
    // The blocks above move down one record and down by the deleted height.
    for (int32_t i = block; i <= BlockCount - 2; ++i) {
        CopyProfilePart(DesignBlocks[i], DesignBlocks[i + 1]);
        for (int32_t d = 0; d <= 4; ++d)
            for (const ProfileColumn& c : ProfileColumns)
                DesignBlocks[i].dots[d][c.side][c.view].y += h;
    }
    // The block that follows starts where the deleted one started: the sum of fractional heights
    // may miss that height by a rounding step. The block below meets it there, at its x.
    if (block < BlockCount - 1)
        for (int32_t k = 0; k < 4; ++k)
            DesignBlocks[block].dots[0][ProfileColumns[k].side][ProfileColumns[k].view].y =
                start[k].y;
    JoinBlockBelow(block);
    for (int32_t* face : {&EndFaceTopBlock, &EndFaceBottomBlock}) {
        if (*face == block)
            *face = -1;
        else if (*face > block)
            --*face;
    }
    BlockCount -= 1;
    FinishBlockEdit(SideProfileFirst);
}
