// Turning the design upside down and resizing it to a clicked point: the exchange of dots between
// mirrored blocks with the heights measured on the outline, dot counts kept in place, the
// cross-section untouched, no snapshot of its own; the dimension handles' factors, the smallest
// half width and the designs that measure nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "app/app.h"
#include "blocks/blocks.h"
#include "model/design.h"
#include "model/state.h"
#include "tests/support/test_folder.h"
#include "views/views.h"

namespace {

// Blocks 63 units tall (20 mm, which the extents measure exactly) standing on the baseline, the
// widest at their joints (40 + 2 b at the bottom of block b), and one block in four with only
// two dots.
void FillDesign(int blocks) {
    ResetProgramState();
    PixelsPerInch = 80;
    MillimetresPerPixel = 0.3175f;
    UndoLimit = 99;
    UndoIndex = UndoPosition = UndoNewest = -1;
    BlockCount = blocks;
    const float heights[5] = {0, -10, -30, -50, -63};
    for (int b = 0; b < blocks; ++b) {
        DesignBlocks[b].profileSegments = 8 + b;
        DesignBlocks[b].profileDotCount = b % 4 == 1 ? 2 : 5;
        for (int d = 0; d <= 4; ++d)
            for (int view = ViewFront; view <= ViewSide; ++view) {
                float x = d == 0 ? 40.0f + 2 * b : d == 4 ? 40.0f + 2 * (b + 1) : 20.0f + 5 * d + b;
                float y = heights[d] - 63.0f * b;
                DesignBlocks[b].dots[d][SideRight][view] = {x, y};
                DesignBlocks[b].dots[d][SideLeft][view] = {-x, y};
            }
    }
    DesignBlocks[0].dots[3][SideRight][ViewTop] = {17.0f, 4.0f};
    ComputeProfileOutlines(ViewSide);
}

}  // namespace

TEST(FlipDesign, MirroredBlocksTradeDotsAndHeightsTurn) {
    for (int blocks : {1, 2, 3, 5}) {
        TestFolder folder;
        FillDesign(blocks);
        BlockRecord before[BlockSlots];
        for (int b = 0; b < blocks; ++b) before[b] = DesignBlocks[b];
        const float h = 63.0f * blocks;
        FlipDesign();
        for (int b = 0; b < blocks; ++b) {
            // Counts stay with the block position; the shapes move.
            EXPECT_EQ(DesignBlocks[b].profileDotCount, before[b].profileDotCount);
            EXPECT_EQ(DesignBlocks[b].profileSegments, before[b].profileSegments);
            const BlockRecord& from = before[blocks - 1 - b];
            for (int d = 0; d <= 4; ++d)
                for (int side = SideLeft; side <= SideRight; ++side)
                    for (int view = ViewFront; view <= ViewSide; ++view) {
                        const DotPoint& was = from.dots[4 - d][side][view];
                        const DotPoint& now = DesignBlocks[b].dots[d][side][view];
                        EXPECT_EQ(now.x, was.x) << blocks << " " << b << d;
                        EXPECT_FLOAT_EQ(now.y, -was.y - h) << blocks << " " << b << d;
                    }
        }
        EXPECT_EQ(DesignBlocks[0].dots[0][SideRight][ViewFront].y, 0.0f) << "still on the baseline";
        EXPECT_EQ(DesignBlocks[0].dots[3][SideRight][ViewTop].x, 17.0f) << "cross-section kept";
        EXPECT_EQ(UndoIndex, -1) << "the action that flipped writes the snapshot";
        EXPECT_FALSE(folder.Exists("undo/undo_00.spd"));
    }
}

TEST(FlipDesign, TwiceRestoresTheDesign) {
    TestFolder folder;
    FillDesign(4);
    BlockRecord before[4];
    for (int b = 0; b < 4; ++b) before[b] = DesignBlocks[b];
    FlipDesign();
    FlipDesign();
    for (int b = 0; b < 4; ++b)
        for (int d = 0; d <= 4; ++d) {
            EXPECT_FLOAT_EQ(DesignBlocks[b].dots[d][SideLeft][ViewSide].x,
                            before[b].dots[d][SideLeft][ViewSide].x);
            EXPECT_FLOAT_EQ(DesignBlocks[b].dots[d][SideLeft][ViewSide].y,
                            before[b].dots[d][SideLeft][ViewSide].y);
        }
    EXPECT_EQ(UndoIndex, -1);
}

TEST(FlipDesign, ADesignAboveTheBaselineEndsBelowIt) {
    TestFolder folder;
    FillDesign(1);
    for (int d = 0; d <= 4; ++d)
        for (int side = SideLeft; side <= SideRight; ++side)
            for (int view = ViewFront; view <= ViewSide; ++view)
                DesignBlocks[0].dots[d][side][view].y -= 63.0f;  // lowest point 63 up
    ComputeProfileOutlines(ViewSide);
    FlipDesign();
    // Heights H' = h - H with h = 126 - 63: from -63 up to 0.
    EXPECT_FLOAT_EQ(DesignBlocks[0].dots[0][SideRight][ViewFront].y, 63.0f);
    EXPECT_FLOAT_EQ(DesignBlocks[0].dots[4][SideRight][ViewFront].y, 0.0f);
}

TEST(ResizeByDimensionHandle, FactorsFromTheClickAndTheMeasuredExtents) {
    struct Case {
        int mode, x, y;
        float xScale, yScale;
        // clang-format off
    } cases[] = {
        {1, 5, -100, 20.0f / 44, 1},       // the half width never goes below 20
        {1, -126, 0, 126.0f / 44, 1},      // either side of the axis
        {2, 30, 0, 1, 0},                  // a click on the baseline flattens every height
        {2, 30, -63, 1, 0.5f},
        {2, 30, 63, 1, 0.5f},              // below the baseline counts as above it
        {3, 88, -252, 2, 2},               // both, from the extents measured before either
        {4, 88, -252, 1, 1},               // no such mode: nothing but the reset
    };
    // clang-format on
    for (const Case& c : cases) {
        FillDesign(2);  // radius 44 at the top, height 126
        ComputeDesignExtents();
        ASSERT_EQ(DesignRadius, 44);
        ASSERT_EQ(DesignHeight, 126);
        BlockRecord before = DesignBlocks[1];
        DimensionScaleMode = c.mode;
        ResizeByDimensionHandle(c.x, c.y);
        EXPECT_EQ(DimensionScaleMode, 0);
        for (int d = 0; d <= 4; ++d)
            for (int side = SideLeft; side <= SideRight; ++side) {
                const DotPoint& was = before.dots[d][side][ViewSide];
                const DotPoint& now = DesignBlocks[1].dots[d][side][ViewSide];
                EXPECT_FLOAT_EQ(now.x, was.x * c.xScale) << c.mode << " " << c.x << " " << d;
                EXPECT_FLOAT_EQ(now.y, was.y * c.yScale) << c.mode << " " << c.y << " " << d;
            }
    }
}

TEST(ResizeByDimensionHandle, ADesignThatMeasuresNothingStaysFinite) {
    FillDesign(1);
    // Every dot on the axis and the baseline: no width and no height to scale from.
    for (int d = 0; d <= 4; ++d)
        for (int side = SideLeft; side <= SideRight; ++side)
            for (int view = ViewFront; view <= ViewSide; ++view)
                DesignBlocks[0].dots[d][side][view] = {0.0f, 0.0f};
    ComputeProfileOutlines(ViewSide);
    DimensionScaleMode = 3;
    ResizeByDimensionHandle(100, -100);
    EXPECT_EQ(DimensionScaleMode, 0);
    for (int d = 0; d <= 4; ++d) {
        EXPECT_EQ(DesignBlocks[0].dots[d][SideRight][ViewFront].x, 0.0f);
        EXPECT_EQ(DesignBlocks[0].dots[d][SideRight][ViewFront].y, 0.0f);
    }
}
