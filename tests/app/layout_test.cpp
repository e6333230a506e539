// The view layout numbers and the design extents read off the evaluated outline.
#include <gtest/gtest.h>

#include "app/app.h"
#include "model/design.h"
#include "model/state.h"

TEST(ViewLayout, StartLayoutFromScreenSize) {
    struct Case {
        int screenW, screenH, viewW, viewH;
    } cases[] = {
        {1920, 1080, 944, 944},    // limited by half the width
        {3840, 1080, 1904, 1026},  // limited by 95 % of the height
        {1280, 1024, 624, 624},
        {1000, 500, 484, 475},  // 0.95 × 500 = 475
    };
    for (const Case& c : cases) {
        ViewLayout v = StartViewLayout(c.screenW, c.screenH);
        EXPECT_EQ(v.width, c.viewW) << c.screenW << " x " << c.screenH;
        EXPECT_EQ(v.height, c.viewH) << c.screenW << " x " << c.screenH;
    }
}

TEST(ViewLayout, SquareSideFromWindowSize) {
    struct Case {
        int w, h, side;
    } cases[] = {
        {1000, 800, 484},  // min(760, 484)
        {1920, 1080, 944},
        {3000, 1000, 950},  // 0.95 × 1000
        {400, 300, 184},    // (400 - 32) div 2
    };
    for (const Case& c : cases) EXPECT_EQ(SquareViewSide(c.w, c.h), c.side) << c.w << "x" << c.h;
}

class DesignExtentsTest : public ::testing::Test {
   protected:
    void SetUp() override { ResetProgramState(); }
    void Point(int block, int row, float x, float height) {
        OutlinePoints[row][block][OutlineSideRight] = {x, height};
    }
};

TEST_F(DesignExtentsTest, NoBlocksGivesTheStartValues) {
    BlockCount = 0;
    ComputeDesignExtents();
    EXPECT_EQ(DesignRadius, 0);
    EXPECT_EQ(DesignHeight, 0);
    EXPECT_EQ(DesignMinHeight, 3150);  // round(1000 / 0.3175)
}

TEST_F(DesignExtentsTest, WholeMillimetresBeforeDesignUnits) {
    BlockCount = 2;
    DesignBlocks[0].profileSegments = 1;
    DesignBlocks[1].profileSegments = 2;
    Point(0, 0, 10.0f, 0.0f);
    Point(0, 1, 25.4f, 12.0f);  // 25.4 mm is kept as 25, so the radius is 79 units, not 80
    Point(1, 0, 25.4f, 12.0f);
    Point(1, 1, 20.0f, 30.6f);
    Point(1, 2, 5.0f, 50.8f);  // 51 mm: 160.6 units, 161
    // A column other than the side profile's right side is not read.
    OutlinePoints[1][1][OutlineFrontRight] = {300.0f, 900.0f};
    ComputeDesignExtents();
    EXPECT_EQ(DesignRadius, 79);
    EXPECT_EQ(DesignHeight, 161);
    EXPECT_EQ(DesignMinHeight, 0);
}

TEST_F(DesignExtentsTest, OutlineAboveTheBaselineKeepsItsLowestPoint) {
    BlockCount = 1;
    DesignBlocks[0].profileSegments = 1;
    Point(0, 0, 3.0f, 7.0f);
    Point(0, 1, 3.0f, 20.0f);
    ComputeDesignExtents();
    EXPECT_EQ(DesignMinHeight, 22);  // round(7 / 0.3175) = round(22.05)
}

TEST_F(DesignExtentsTest, BelowTheBaselineAndOutOfRangeCountsStayInTheTable) {
    BlockCount = 25;  // more than the outline holds: only its 20 blocks are read
    for (int b = 0; b < BlockSlots; ++b) DesignBlocks[b].profileSegments = 40;
    Point(0, 3, 4.0f, -12.7f);  // 13 mm below: -40.9 units, -41
    ComputeDesignExtents();
    EXPECT_EQ(DesignMinHeight, -41);
    EXPECT_EQ(DesignHeight, 41);
}
