// Test designs and the soundness check of a design.
#include "tests/support/design_checks.h"

#include <cmath>
#include <sstream>

#include "model/design.h"
#include "model/state.h"

// Lays out a joined profile of known shape and judges whether a design still holds together. Every
// dot takes its x from one straight run over all blocks, by its place 4 * block + dot, so dot 4 of
// a block and dot 0 of the next get identical floats. With 2 blocks from 40 to 80, both dots at
// the joint get 60, while dot 2 of block 1 gets 70 + 5 = 75. The check reads the shared design
// arrays and compares exactly, which works because joined dots and copies should hold equal
// values.
float TestDesignX(int blocks, float bottomX, float topX, int block, int dot) {
    float share = float(4 * block + dot) / float(4 * blocks);
    float x = bottomX + (topX - bottomX) * share;
    return dot == 0 || dot == 4 ? x : x + 5.0f;
}

void BuildTestDesign(int blocks, float bottomX, float topX) {
    BlockCount = blocks;
    for (int b = 0; b < blocks; ++b) {
        DesignBlocks[b].profileSegments = 16;
        DesignBlocks[b].profileDotCount = 5;
        for (int d = 0; d <= 4; ++d)
            SetDotCopies(b, d, TestDesignX(blocks, bottomX, topX, b, d), -80.0f * b - 20.0f * d);
    }
}

// The reset comes first so that it cannot undo the test design; the build writes only the block
// count and the blocks it uses.
void StartFromTestDesign(int blocks, float bottomX, float topX) {
    ResetProgramState();
    BuildTestDesign(blocks, bottomX, topX);
}

::testing::AssertionResult IsSoundDesign() {
    // Leaves at once, because the count bounds the indexing below.
    if (BlockCount < 1 || BlockCount > 20)
        return ::testing::AssertionFailure() << "BlockCount " << BlockCount;
    std::ostringstream faults;
    for (int b = 0; b < BlockCount; ++b) {
        const BlockRecord& block = DesignBlocks[b];
        if (block.profileDotCount < 2 || block.profileDotCount > 5 || block.profileSegments < 1 ||
            block.profileSegments > 32)
            faults << " block " << b << " counts " << block.profileSegments << "/"
                   << block.profileDotCount << ";";
        // All five dots are checked, even when the block's dot count is smaller.
        for (int d = 0; d <= 4; ++d) {
            DotPoint p = block.dots[d][SideRight][ViewFront];
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                faults << " block " << b << " dot " << d << " not finite;";
            for (int view = ViewFront; view <= ViewSide; ++view) {
                DotPoint right = block.dots[d][SideRight][view];
                DotPoint left = block.dots[d][SideLeft][view];
                // A right front dot at x = 65 needs 65 in both right views and -65 in both left
                // ones.
                if (right.x != p.x || right.y != p.y || left.x != -p.x || left.y != p.y)
                    faults << " block " << b << " dot " << d << " copies differ in view " << view
                           << ";";
            }
        }
        if (b + 1 < BlockCount)
            for (int side = SideLeft; side <= SideRight; ++side)
                for (int view = ViewFront; view <= ViewSide; ++view) {
                    DotPoint top = block.dots[4][side][view];
                    DotPoint next = DesignBlocks[b + 1].dots[0][side][view];
                    if (top.x != next.x || top.y != next.y)
                        faults << " joint " << b << "/" << b + 1 << " open (" << top.x << ", "
                               << top.y << ") (" << next.x << ", " << next.y << ");";
                }
    }
    if (faults.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << faults.str();
}
