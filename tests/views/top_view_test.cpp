// The design's cross-section outline: the order of the petal halves around the axis, the whole-unit
// radii of the turned petals, the closing row, polygon mode, and counts past the tables.
#include <gtest/gtest.h>

#include <cmath>

#include "generation/generation.h"
#include "model/cross_section.h"
#include "model/state.h"
#include "tests/views/canvas_fixture.h"
#include "views/views.h"

namespace {

float RowX(int row) { return CrossSectionOutline[row].pairs[0][0]; }
float RowY(int row) { return CrossSectionOutline[row].pairs[0][1]; }
float RowRadius(int row) { return std::hypot(RowX(row), RowY(row)); }

class TopViewTest : public ::testing::Test {
   protected:
    void SetUp() override { ResetProgramState(); }
    // Block 0's petal: a straight line from dot 0 to dot 6 with s segments.
    void Petal(DotPoint dot0, DotPoint dot6, int segments, int petals) {
        PetalCount = petals;
        DesignBlocks[0].crossSectionDotCount = 2;
        DesignBlocks[0].crossSectionSegments = segments;
        DesignBlocks[0].dots[0][SideRight][ViewTop] = dot0;
        DesignBlocks[0].dots[6][SideRight][ViewTop] = dot6;
        MirrorCrossSectionDots(0);
    }
};

TEST_F(TopViewTest, DefaultCrossSectionIsThe32Gon) {
    Petal({0, -100}, {9.7545f, -99.0393f}, 1, 32);
    EvaluateTopView();
    ASSERT_EQ(CrossSectionPointCount, 64);
    for (int row = 0; row < 64; ++row) {
        // Corners and side middles alternate, a sixty-fourth of a turn apart, clockwise on the
        // screen from the top corner.
        float angle = std::fmod(270.0f + 5.625f * row, 360.0f);
        EXPECT_NEAR(PointAngle(RowX(row), RowY(row), 0, 0), angle == 0 ? 360 : angle, 2e-3) << row;
        // Only petal 0's own left half keeps the exact side-middle radius.
        EXPECT_NEAR(RowRadius(row), row == 63 ? 99.5185f : 100.0f, 1e-3) << row;
    }
    EXPECT_EQ(RowX(64), RowX(0));
    EXPECT_EQ(RowY(64), RowY(0));
}

TEST_F(TopViewTest, OnePetalIsTheRightHalfThenTheLeftReversed) {
    // Three segments: forward at t = 0, 1/3, 2/3, reversed at t = 1, 2/3, 1/3.
    Petal({0, -100}, {60, -40}, 3, 1);
    EvaluateTopView();
    ASSERT_EQ(CrossSectionPointCount, 6);
    const float t[6] = {0, 1 / 3.0f, 2 / 3.0f, 1, 2 / 3.0f, 1 / 3.0f};
    const float sign[6] = {1, 1, 1, -1, -1, -1};
    for (int row = 0; row < 6; ++row) {
        EXPECT_NEAR(RowX(row), sign[row] * 60 * t[row], 1e-4) << row;
        EXPECT_NEAR(RowY(row), -100 + 60 * t[row], 1e-4) << row;
    }
    EXPECT_EQ(RowX(6), RowX(0));
}

TEST_F(TopViewTest, TurnedPetalsUseWholeUnitRadiiHalvesToEven) {
    // Four petals; dot 0 at radius 99.5 (rounds to 100), dot 6 on the sector edge at 100.5
    // (rounds to 100).
    float edge = 100.5f * std::cos(45.0f * 3.14159265f / 180.0f);
    Petal({0, -99.5f}, {edge, -edge}, 1, 4);
    EvaluateTopView();
    ASSERT_EQ(CrossSectionPointCount, 8);
    struct Case {
        int row;
        float radius;
        float angle;
    } cases[] = {
        {0, 99.5f, 270},  // petal 0, exact
        {1, 100, 315},    // petal 1's left edge
        {2, 100, 360},    // petal 1's centre line, a quarter turn on
        {3, 100, 45},    {4, 100, 90},     {5, 100, 135},
        {6, 100, 180},   {7, 100.5f, 225},  // petal 0's own left edge, exact
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(RowRadius(c.row), c.radius, 1e-3) << c.row;
        EXPECT_NEAR(PointAngle(RowX(c.row), RowY(c.row), 0, 0), c.angle, 1e-3) << c.row;
    }
}

TEST_F(TopViewTest, PolygonModeKeepsTheOutlineAndStillRebuilds) {
    Petal({0, -100}, {9.7545f, -99.0393f}, 1, 32);
    EvaluateTopView();
    CurvePointRow before[64];
    for (int row = 0; row < 64; ++row) before[row] = CrossSectionOutline[row];
    CrossSectionOutline[64].pairs[0][0] = 555;
    DesignBlocks[0].dots[0][SideRight][ViewTop] = {0, -50};
    TopViewMode = TopViewPolygon;
    MeshCreated = 0;
    EvaluateTopView();
    EXPECT_EQ(CrossSectionPointCount, 64);
    for (int row = 0; row < 64; ++row) EXPECT_EQ(RowX(row), before[row].pairs[0][0]) << row;
    EXPECT_EQ(RowX(64), RowX(0));  // the closing row is copied again
    EXPECT_EQ(MeshCreated, 1);
}

TEST_F(TopViewTest, AppendTakesEachHalfWithoutItsSharedPoint) {
    DesignBlocks[0].crossSectionSegments = 4;
    for (int i = 0; i <= 4; ++i) BezierPoints[i].pairs[0][0] = BezierPoints[i].pairs[0][1] = i;
    CrossSectionPointCount = 0;
    AppendCrossSectionPoints(0, 0);
    AppendCrossSectionPoints(0, 1);
    AppendCrossSectionPoints(2, 0);  // pair 1 of the next rows
    ASSERT_EQ(CrossSectionPointCount, 12);
    const float expected[8] = {0, 1, 2, 3, 4, 3, 2, 1};
    for (int row = 0; row < 8; ++row) EXPECT_EQ(RowX(row), expected[row]) << row;
    EXPECT_EQ(CrossSectionOutline[9].pairs[1][0], 1.0f);
    EXPECT_EQ(CrossSectionOutline[9].pairs[1][1], 1.0f);
    EXPECT_EQ(CrossSectionOutline[9].pairs[0][0], 0.0f);
}

TEST_F(TopViewTest, CountsPastTheTablesAreClamped) {
    struct Case {
        int petals, segments;
        int rows;  // rows written
    } cases[] = {
        {32, 60, 2 * 32 * 54},  // 54 segments fill the outline table's 3,500 rows
        {2, 500, 2 * 2 * 99},   // BezierPoints holds 100 rows: 99 segments
        {5000, 1, 2 * 1749},    // one segment per half: 1,749 petals
        {0, 2, 4},              // no petal count: one petal
        {32, 0, 64},            // no segments: one
    };
    for (const Case& c : cases) {
        Petal({0, -100}, {9.7545f, -99.0393f}, c.segments, c.petals);
        EvaluateTopView();
        EXPECT_EQ(CrossSectionPointCount, c.rows) << c.petals << " x " << c.segments;
        EXPECT_EQ(RowX(c.rows), RowX(0));
        for (int row = 0; row <= c.rows; ++row) {
            ASSERT_TRUE(std::isfinite(RowX(row)) && std::isfinite(RowY(row))) << row;
            ASSERT_NEAR(RowRadius(row), 100, 1) << c.petals << " row " << row;
        }
    }
}

}  // namespace
