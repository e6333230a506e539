// The cross-section's petal: angles about the axis, the mirror image and polar form, snapping onto
// the sector edge, shifting the middle dots, and the start-up cross-section (a middle dot drawn
// on the axis among them).
#include "model/cross_section.h"

#include <gtest/gtest.h>

#include <cmath>

#include "generation/generation.h"
#include "model/state.h"
#include "tests/views/canvas_fixture.h"

namespace {

DotPoint& TopDot(int block, int side, int dot) {
    return DesignBlocks[block].dots[dot][side][ViewTop];
}

class CrossSectionTest : public ::testing::Test {
   protected:
    void SetUp() override { ResetProgramState(); }
};

TEST_F(CrossSectionTest, PointAngleInTheViewsOwnCoordinates) {
    struct Case {
        float x, y, cx, cy, angle;
    } cases[] = {
        {5, 0, 0, 0, 360},     // straight right: 360, never 0
        {0, -100, 0, 0, 270},  // straight up on the screen
        {0, 5, 0, 0, 90},     {-1, -1, 0, 0, 225}, {1, 1, 0, 0, 45},   {-1, 1, 0, 0, 135},
        {1, -1, 0, 0, 315},   {-3, 0, 0, 0, 180},  {12, 7, 10, 5, 45},  // about another centre
        {10, 2, 10, 5, 270},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PointAngle(c.x, c.y, c.cx, c.cy), c.angle, 1e-4) << c.x << ", " << c.y;
    EXPECT_EQ(PointAngle(5, 0, 0, 0), 360.0f);
}

TEST_F(CrossSectionTest, MirrorWritesTheLeftDotsAndThePolarForm) {
    for (int k = 0; k <= 6; ++k) TopDot(0, SideRight, k) = {3.0f * k - 4, -100.0f + 7 * k};
    TopDot(0, SideLeft, 2) = {999, 999};
    DesignBlocks[1].dots[2][SideRight][ViewFront] = {11, 22};
    MirrorCrossSectionDots(0);
    for (int k = 0; k <= 6; ++k) {
        DotPoint right = TopDot(0, SideRight, k), left = TopDot(0, SideLeft, k);
        EXPECT_EQ(left.x, -right.x) << k;
        EXPECT_EQ(left.y, right.y) << k;
        EXPECT_FLOAT_EQ(TopDot(1, SideRight, k).x, std::hypot(right.x, right.y)) << k;
        EXPECT_FLOAT_EQ(TopDot(1, SideLeft, k).x, std::hypot(left.x, left.y)) << k;
        EXPECT_EQ(TopDot(1, SideRight, k).y, PointAngle(right.x, right.y, 0, 0)) << k;
        EXPECT_EQ(TopDot(1, SideLeft, k).y, PointAngle(left.x, left.y, 0, 0)) << k;
    }
    // The block's own profile dots are not touched.
    EXPECT_EQ(DesignBlocks[1].dots[2][SideRight][ViewFront].x, 11.0f);
}

TEST_F(CrossSectionTest, SnapKeepsTheRadiusOnTheSectorEdge) {
    struct Case {
        int petals;
        DotPoint dot;
        float edgeAngle;  // in the view's coordinates
    } cases[] = {
        {32, {30, -40}, 275.625f},  // 90 - 5.625 degrees, above the axis
        {4, {0, -80}, 315},
        {6, {-50, 20}, 300},
        {32, {0, 0}, 0},  // the centre stays at the centre
    };
    for (const Case& c : cases) {
        PetalCount = c.petals;
        TopDot(0, SideRight, 3) = c.dot;
        TopDot(0, SideRight, 2) = {1, 2};
        SnapDotToSectorEdge(0, SideRight, 4);
        DotPoint p = TopDot(0, SideRight, 3);
        float r = std::hypot(c.dot.x, c.dot.y);
        EXPECT_FLOAT_EQ(std::hypot(p.x, p.y), r) << c.petals;
        if (r > 0) {
            EXPECT_NEAR(PointAngle(p.x, p.y, 0, 0), c.edgeAngle, 1e-3) << c.petals;
        } else {
            EXPECT_TRUE(p.x == 0 && p.y == 0);
        }
        EXPECT_EQ(TopDot(0, SideRight, 2).x, 1.0f);  // only dot dotNumber - 1
    }
}

TEST_F(CrossSectionTest, ShiftMovesDotsOneToThreeByTheEndDotsOffset) {
    for (int view = 0; view <= 2; view += 2) {
        for (int k = 0; k <= 6; ++k) {
            DesignBlocks[0].dots[k][SideRight][view] = {10.0f * k, -5.0f * k};
            DesignBlocks[0].dots[k][SideLeft][view] = {-10.0f * k, -5.0f * k};
        }
        // Dot 4 was at (50, -10) before it moved to (40, -20).
        ShiftCrossSectionMiddleDots(0, view, 1, 50, -10);
        for (int k = 0; k <= 6; ++k) {
            bool moved = k >= 1 && k <= 3;
            EXPECT_EQ(DesignBlocks[0].dots[k][SideRight][view].x, 10.0f * k - (moved ? 10 : 0));
            EXPECT_EQ(DesignBlocks[0].dots[k][SideRight][view].y, -5.0f * k - (moved ? 10 : 0));
            EXPECT_EQ(DesignBlocks[0].dots[k][SideLeft][view].x, -10.0f * k);
        }
        // The point equal to dot 4 moves nothing.
        ShiftCrossSectionMiddleDots(0, view, 1, 40, -20);
        EXPECT_EQ(DesignBlocks[0].dots[2][SideRight][view].x, 10.0f);
        EXPECT_EQ(DesignBlocks[0].dots[2][SideRight][view].y, -20.0f);
    }
}

TEST_F(CrossSectionTest, StartUpCrossSectionIsTheStraightSide) {
    for (uint32_t seed : {1u, 7u, 12345u}) {
        ResetProgramState();
        SeedRandom(seed);
        NewCrossSection();
        EXPECT_EQ(DesignBlocks[0].crossSectionDotCount, 2);
        EXPECT_EQ(TopDot(0, SideRight, 0).x, 0.0f);
        EXPECT_EQ(TopDot(0, SideRight, 0).y, -100.0f);
        EXPECT_NEAR(TopDot(0, SideRight, 6).x, 9.7545f, 1e-4);
        EXPECT_NEAR(TopDot(0, SideRight, 6).y, -99.0393f, 1e-4);
        EXPECT_NEAR(TopDot(1, SideRight, 6).x, 99.5185f, 1e-4);
        EXPECT_NEAR(TopDot(1, SideRight, 6).y, 275.625f, 1e-3);  // 84.375 above the +x axis
        EXPECT_EQ(TopDot(0, SideLeft, 6).x, -TopDot(0, SideRight, 6).x);
        // The random middle dots stay inside petal 0's right half.
        for (int k = 1; k <= 5; ++k) {
            DotPoint p = TopDot(0, SideRight, k);
            EXPECT_GE(p.x, 0) << seed << " dot " << k;
            EXPECT_LE(p.y, 0) << seed << " dot " << k;
            if (p.x > 0) {
                EXPECT_LE(PointAngle(p.x, p.y, 0, 0), 275.625f + 1e-3) << seed << " dot " << k;
            }
        }
        // The top view was rebuilt from the new dots: the 32-gon.
        EXPECT_EQ(CrossSectionPointCount, 64);
        EXPECT_NEAR(
            std::hypot(CrossSectionOutline[2].pairs[0][0], CrossSectionOutline[2].pairs[0][1]),
            100.0f, 1e-3);
    }
}

// A middle dot whose random x is exactly 0 lies on the axis, at a right angle to it: outside
// every petal's sector, so it is not snapped, and its angle is found without dividing by its x.
TEST_F(CrossSectionTest, AMiddleDotDrawnOnTheAxisStaysThere) {
    // From this seed the generator's 142nd number is 0. Each float draw takes one number, so
    // after 140 draws the start-up cross-section draws its radius, then 0 for dot 1's x.
    SeedRandom(7603642);
    for (int i = 0; i < 140; ++i) RandomFloat(1.0f);
    NewCrossSection();
    ASSERT_EQ(TopDot(0, SideRight, 1).x, 0.0f) << "the draw for dot 1's x was not 0";
    EXPECT_LE(TopDot(0, SideRight, 1).y, 0.0f);
    EXPECT_EQ(TopDot(0, SideLeft, 1).x, 0.0f);
    EXPECT_EQ(CrossSectionPointCount, 64);
}

TEST_F(CrossSectionTest, PolygonModeMakesNoRandomPetal) {
    TopViewMode = TopViewPolygon;
    TopDot(0, SideRight, 3) = {1, 2};
    PetalCount = 6;
    NewCrossSection();
    EXPECT_EQ(TopDot(0, SideRight, 3).x, 1.0f);
    // The middle of the hexagon's first side, between (0, -100) and (86.6, -50).
    EXPECT_NEAR(TopDot(0, SideRight, 6).x, 25.0f * std::sqrt(3.0f), 1e-4);
    EXPECT_NEAR(TopDot(0, SideRight, 6).y, -75.0f, 1e-4);
}

}  // namespace
