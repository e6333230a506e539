// The block list primitives: which records a shift copies and what it leaves in place, and which
// records the height offset and the side spread reach, the spare record past the top included.
#include <gtest/gtest.h>

#include "blocks/blocks.h"
#include "model/state.h"

namespace {

// Record b's dot d at x = 100 b + 10 d + 1 (left side negated), y = -100 b - 10 d, both views.
void FillRecords(int blockCount) {
    ResetProgramState();
    BlockCount = blockCount;
    for (int b = 0; b < BlockSlots; ++b) {
        DesignBlocks[b].profileSegments = 10 + b;
        DesignBlocks[b].profileDotCount = 2 + b % 4;
        DesignBlocks[b].crossSectionType = 50 + b;
        DesignBlocks[b].dots[5][SideRight][ViewTop] = {float(b), 7.0f};
        for (int d = 0; d <= 4; ++d)
            for (int view = ViewFront; view <= ViewSide; ++view) {
                float x = 100.0f * b + 10.0f * d + 1, y = -100.0f * b - 10.0f * d;
                DesignBlocks[b].dots[d][SideRight][view] = {x, y};
                DesignBlocks[b].dots[d][SideLeft][view] = {-x, y};
            }
    }
}

float RightX(int b, int d, int view = ViewFront) {
    return DesignBlocks[b].dots[d][SideRight][view].x;
}

}  // namespace

TEST(BlockPrimitives, ShiftBlocksUpCopiesProfilesOnly) {
    FillRecords(3);
    ShiftBlocksUp(1);
    // Records 2 and 3 hold the former blocks 1 and 2; records 0 and 1 are as they were.
    const int source[5] = {0, 1, 1, 2, 4};
    for (int r = 0; r <= 4; ++r) {
        int s = source[r];
        EXPECT_EQ(DesignBlocks[r].profileSegments, 10 + s) << r;
        EXPECT_EQ(DesignBlocks[r].profileDotCount, 2 + s % 4) << r;
        EXPECT_EQ(RightX(r, 3, ViewSide), 100.0f * s + 31) << r;
        EXPECT_EQ(DesignBlocks[r].dots[2][SideLeft][ViewFront].y, -100.0f * s - 20) << r;
        // The cross-section stays in its record.
        EXPECT_EQ(DesignBlocks[r].crossSectionType, 50 + r);
        EXPECT_EQ(DesignBlocks[r].dots[5][SideRight][ViewTop].x, float(r));
    }
    EXPECT_EQ(BlockCount, 3);
}

TEST(BlockPrimitives, OffsetAndSpreadReachTheRecordsAbove) {
    struct Case {
        int block;
        int first, last;  // records changed
        // clang-format off
    } cases[] = {
        {-1, 0, 3},  // from record 0: the Front View's drag of block 0
        {0, 1, 3},
        {2, 3, 3},  // only the spare record past the top
        {3, 4, 3},  // nothing
    };
    // clang-format on
    for (const Case& c : cases) {
        FillRecords(3);
        OffsetHeightsAbove(c.block, -5.0f);
        SpreadSidesAbove(c.block, 2.0f);
        for (int b = 0; b < 6; ++b) {
            bool changed = b >= c.first && b <= c.last;
            for (int d = 0; d <= 4; ++d)
                for (int view = ViewFront; view <= ViewSide; ++view) {
                    float x = 100.0f * b + 10.0f * d + 1, y = -100.0f * b - 10.0f * d;
                    const DotPoint& right = DesignBlocks[b].dots[d][SideRight][view];
                    const DotPoint& left = DesignBlocks[b].dots[d][SideLeft][view];
                    EXPECT_EQ(right.x, changed ? x + 2 : x) << c.block << " " << b << d;
                    EXPECT_EQ(left.x, changed ? -x - 2 : -x) << c.block << " " << b << d;
                    EXPECT_EQ(right.y, changed ? y - 5 : y) << c.block << " " << b << d;
                    EXPECT_EQ(left.y, changed ? y - 5 : y) << c.block << " " << b << d;
                }
        }
    }
    // A full design: the spare record is the last one.
    FillRecords(20);
    OffsetHeightsAbove(18, 1.0f);
    EXPECT_EQ(DesignBlocks[20].dots[0][SideRight][ViewFront].y, -2000.0f + 1);
    EXPECT_EQ(DesignBlocks[18].dots[0][SideRight][ViewFront].y, -1800.0f);
}
