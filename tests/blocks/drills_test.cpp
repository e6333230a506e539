// Drills and dishes on the dots: the drill size in inches and centimetres with the limits to 95 %
// of the drilled end and 99 % of the blank, the rings and the hole's wall at either end, the ring
// at each end and the centre hole of Drill Through, the dish curves and the steps, the room for
// two blocks, and no snapshot.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "blocks/blocks.h"
#include "model/state.h"
#include "tests/support/design_checks.h"
#include "tests/support/test_folder.h"

namespace {

DotPoint Dot(int block, int dot) { return DesignBlocks[block].dots[dot][SideRight][ViewSide]; }

}  // namespace

TEST(DrillSize, RadiusAndDepthInBothUnitsWithTheirLimits) {
    struct Case {
        const char* what;
        int metric, fitWidth, flatSides;
        float diameter, depth, woodWidth, topX;
        float r, s;
        // clang-format off
    } cases[] = {
        {"start values", 0, 0, 0, 0.5f, 1.0f, 6.0f, 60, 20, 20},
        {"metric start values", 1, 0, 0, 1.27f, 2.54f, 15.24f, 60, 20, 20},
        {"95 % of the end", 0, 0, 0, 1.0f, 1.0f, 6.0f, 16, 15, 20},
        {"95 % of the end, metric", 1, 0, 0, 2.54f, 2.54f, 15.24f, 16, 15, 20},
        {"95 % halves to even", 0, 0, 0, 1.0f, 1.0f, 6.0f, 30, 28, 20},
        {"wider than the blank, not fitted", 0, 0, 0, 2.0f, 0.5f, 0.9f, 200, 80, 10},
        {"99 % of the blank when fitted", 0, 1, 0, 2.0f, 0.5f, 0.9f, 200, 36, 10},
        {"99 % of the blank with flat sides", 0, 0, 1, 2.0f, 0.5f, 0.9f, 200, 36, 10},
        {"99 % of the blank, metric", 1, 1, 0, 5.08f, 2.54f, 2.54f, 200, 40, 20},
        {"no diameter", 0, 0, 0, 0.0f, 1.0f, 6.0f, 60, 0, 20},
        // clang-format on
    };
    for (const Case& c : cases) {
        TestFolder folder;
        StartFromTestDesign(1, c.topX, c.topX);
        MetricUnits = c.metric;
        FitToWoodWidth = c.fitWidth;
        AllowFlatSides = c.flatSides;
        DrillDiameter = c.diameter;
        DrillDepth = c.depth;
        WoodWidth = c.woodWidth;
        DrillTop();
        ASSERT_EQ(BlockCount, 3) << c.what;
        // Fitted to the wood width, the painter scales every width once the blocks are added.
        float scale = Dot(1, 0).x / c.topX;
        if (c.fitWidth == 0) {
            EXPECT_EQ(scale, 1.0f) << c.what;
        }
        // The ring from the rim in to the hole's edge at the top height.
        for (int d = 0; d <= 4; ++d) {
            EXPECT_NEAR(Dot(1, d).x, (c.r + (c.topX - c.r) * float(4 - d) / 4) * scale, 1e-4)
                << c.what << d;
            EXPECT_EQ(Dot(1, d).y, -80.0f) << c.what;
        }
        // The wall straight down from the ring's inner edge in four levels of S.
        for (int d = 0; d <= 4; ++d) {
            EXPECT_NEAR(Dot(2, d).x, c.r * scale, 1e-4) << c.what;
            EXPECT_EQ(Dot(2, d).y, -80.0f + d * c.s) << c.what;
        }
        EXPECT_TRUE(IsSoundDesign()) << c.what;
    }
}

TEST(Drills, BottomDrillIsLimitedByTheBottomEnd) {
    TestFolder folder;
    StartFromTestDesign(2, 30, 100);
    DrillDiameter = 1.0f;  // 40 units, more than 95 % of the bottom's 30
    DrillBottom();
    ASSERT_EQ(BlockCount, 4);
    // Block 0 the wall, from 4S above the bottom down to it; block 1 the ring out to the rim.
    for (int d = 0; d <= 4; ++d) {
        EXPECT_EQ(Dot(0, d).x, 28.0f);
        EXPECT_EQ(Dot(0, d).y, -20.0f * (4 - d));
        EXPECT_FLOAT_EQ(Dot(1, d).x, 28.0f + 2.0f * d / 4);
        EXPECT_EQ(Dot(1, d).y, 0.0f);
    }
    // The former blocks are untouched, one record up by two.
    EXPECT_EQ(Dot(2, 0).x, 30.0f);
    EXPECT_EQ(Dot(3, 4).x, 100.0f);
    EXPECT_EQ(Dot(3, 4).y, -160.0f);
    EXPECT_TRUE(IsSoundDesign());
}

TEST(Drills, ThroughPutsARingOfTheTopsRadiusAtEachEndAndSetsTheCentreHole) {
    TestFolder folder;
    StartFromTestDesign(2, 10, 100);
    DrillThrough();  // r = 20 from the top end; the bottom end's 10 does not limit it
    ASSERT_EQ(BlockCount, 4);
    EXPECT_EQ(CenterHole, 1);
    for (int d = 0; d <= 4; ++d) {
        EXPECT_FLOAT_EQ(Dot(0, d).x, 20.0f - 10.0f * d / 4) << d;
        EXPECT_EQ(Dot(0, d).y, 0.0f);
        EXPECT_FLOAT_EQ(Dot(3, d).x, 20.0f + 80.0f * (4 - d) / 4) << d;
        EXPECT_EQ(Dot(3, d).y, -160.0f);
    }
    EXPECT_TRUE(IsSoundDesign());
}

TEST(Dishes, CurvesAndSteps) {
    // Heights of the top dish below the top, of the bottom dish above the bottom, by dot.
    const float drop[5] = {0, 6.3f, 8.17f, 9.27f, 10.04f};
    const float rise[5] = {10.1f, 9.4f, 8.32f, 5.6f, 0};
    struct NewBlock {
        int block;
        float x[5], y[5];
    };
    struct Case {
        const char* what;
        void (*member)();
        float topX;
        int added;
        NewBlock blocks[2];
        // clang-format off
    } cases[] = {
        {"top dish", DishTop, 60, 1,
         {{1, {60, 45, 30, 15, 0}, {-80 + drop[0], -80 + drop[1], -80 + drop[2], -80 + drop[3],
                                   -80 + drop[4]}}}},
        {"top dish on the axis", DishTop, 0, 1,
         {{1, {0, 0, 0, 0, 0}, {-80 + drop[0], -80 + drop[1], -80 + drop[2], -80 + drop[3],
                               -80 + drop[4]}}}},
        {"bottom dish", DishBottom, 60, 1,
         {{0, {0, 10, 20, 30, 40}, {-rise[0], -rise[1], -rise[2], -rise[3], -rise[4]}}}},
        {"top step", StepDishTop, 60, 2,
         {{1, {60, 58.5f, 57, 55.5f, 54}, {-80, -80, -80, -80, -80}},
          {2, {54, 40.5f, 27, 13.5f, 0}, {-80 + drop[0], -80 + drop[1], -80 + drop[2],
                                          -80 + drop[3], -80 + drop[4]}}}},
        {"bottom step", StepDishBottom, 60, 2,
         {{1, {36, 37, 38, 39, 40}, {0, 0, 0, 0, 0}},
          {0, {0, 9, 18, 27, 36}, {-rise[0], -rise[1], -rise[2], -rise[3], -rise[4]}}}},
        // clang-format on
    };
    for (const Case& c : cases) {
        TestFolder folder;
        StartFromTestDesign(1, 40, c.topX);
        c.member();
        ASSERT_EQ(BlockCount, 1 + c.added) << c.what;
        for (int k = 0; k < c.added; ++k)
            for (int d = 0; d <= 4; ++d) {
                EXPECT_NEAR(Dot(c.blocks[k].block, d).x, c.blocks[k].x[d], 1e-4) << c.what << d;
                EXPECT_NEAR(Dot(c.blocks[k].block, d).y, c.blocks[k].y[d], 0.006) << c.what << d;
            }
        // The former block keeps its place and shape.
        int former = c.member == DishTop || c.member == StepDishTop ? 0 : c.added;
        EXPECT_EQ(Dot(former, 4).y, -80.0f) << c.what;
        EXPECT_TRUE(IsSoundDesign()) << c.what;
    }
}

TEST(Drills, EveryMemberNeedsRoomForTwoBlocksAndWritesNoSnapshot) {
    void (*const members[])() = {DrillTop,   DrillBottom, DrillThrough,  DishTop,
                                 DishBottom, StepDishTop, StepDishBottom};
    const int added[] = {2, 2, 2, 1, 1, 2, 2};
    for (int m = 0; m < 7; ++m)
        for (int blocks : {1, 18, 19, 20}) {
            TestFolder folder;
            StartFromTestDesign(blocks, 50, 70);
            BlockRecord before[BlockSlots];
            for (int b = 0; b < BlockSlots; ++b) before[b] = DesignBlocks[b];
            members[m]();
            bool room = blocks <= 18;
            std::string what = std::to_string(m) + " on " + std::to_string(blocks);
            EXPECT_EQ(BlockCount, room ? blocks + added[m] : blocks) << what;
            EXPECT_EQ(UndoIndex, -1) << what;
            EXPECT_TRUE(IsSoundDesign()) << what;
            EXPECT_EQ(CenterHole, room && m == 2 ? 1 : 0) << what << ": the hole only with rings";
            if (room) continue;
            for (int b = 0; b < BlockSlots; ++b)
                for (int d = 0; d <= 4; ++d)
                    EXPECT_EQ(DesignBlocks[b].dots[d][SideLeft][ViewFront].x,
                              before[b].dots[d][SideLeft][ViewFront].x)
                        << what;
        }
}
