// The Bezier evaluation of profiles and of the cross-section: end points, straight lines, the
// single-precision parameter steps, the flat-side limit, stale rows, the table limits, and the
// drop of a design onto the baseline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/state.h"
#include "tests/views/canvas_fixture.h"
#include "views/views.h"

namespace {

class CurvesTest : public ::testing::Test {
   protected:
    void SetUp() override { ResetProgramState(); }
    // One block: dots 0 to 4 as given, in both views.
    void Block(int block, int dotCount, int segments, const DotPoint (&dots)[5]) {
        DesignBlocks[block].profileDotCount = dotCount;
        DesignBlocks[block].profileSegments = segments;
        for (int d = 0; d < 5; ++d) SetDotCopies(block, d, dots[d].x, dots[d].y);
    }
    static DotPoint Row(int row, int block, int column) {
        return OutlinePoints[row][block][column];
    }
};

TEST_F(CurvesTest, OneSegmentGivesExactlyTheEndDots) {
    const DotPoint dots[5] = {{80, -80}, {300, -10}, {-50, 7}, {400, -300}, {120, -200}};
    for (int count = 2; count <= 5; ++count) {
        BlockCount = 1;
        Block(0, count, 1, dots);
        ComputeProfileOutlines(0);
        EXPECT_FLOAT_EQ(Row(0, 0, OutlineFrontRight).x, 25.4f) << count;
        EXPECT_FLOAT_EQ(Row(0, 0, OutlineFrontRight).y, 25.4f) << count;
        EXPECT_FLOAT_EQ(Row(1, 0, OutlineFrontRight).x, 120 * 0.3175f) << count;
        EXPECT_FLOAT_EQ(Row(1, 0, OutlineFrontRight).y, 200 * 0.3175f) << count;
    }
}

TEST_F(CurvesTest, TwoDotsGiveEvenlySpacedPointsOnTheLine) {
    // The middle dots do not shape a two-dot block.
    const DotPoint dots[5] = {{40, 0}, {999, -999}, {-999, 999}, {500, 500}, {200, -320}};
    BlockCount = 1;
    Block(0, 2, 4, dots);
    ComputeProfileOutlines(0);
    for (int i = 0; i <= 4; ++i) {
        EXPECT_NEAR(Row(i, 0, OutlineFrontRight).x, (40 + 40 * i) * 0.3175f, 1e-4) << i;
        EXPECT_NEAR(Row(i, 0, OutlineFrontRight).y, 80 * i * 0.3175f, 1e-4) << i;
    }
}

TEST_F(CurvesTest, ControlDotsOfEachDotCount) {
    // A symmetric curve from (0, 0) to (0, -160) through control dots at x = 64: the middle
    // point's x is the control dots' weight at t = 1/2.
    struct Case {
        int count;
        float middleX;  // design units at t = 1/2
    } cases[] = {
        {3, 32.0f},  // 2 · 64 · 1/4
        {4, 48.0f},  // (3 + 3) · 64 / 8
        {5, 56.0f},  // (4 + 6 + 4) · 64 / 16
    };
    for (const Case& c : cases) {
        const DotPoint dots[5] = {{0, 0}, {64, -40}, {64, -80}, {64, -120}, {0, -160}};
        BlockCount = 1;
        Block(0, c.count, 2, dots);
        ComputeProfileOutlines(0);
        EXPECT_NEAR(Row(1, 0, OutlineFrontRight).x, c.middleX * 0.3175f, 1e-4) << c.count;
    }
    // A three-dot block draws towards dot 2 only.
    const DotPoint onlyDot2[5] = {{0, 0}, {0, 0}, {64, -80}, {0, 0}, {0, -160}};
    const DotPoint withOthers[5] = {{0, 0}, {500, 0}, {64, -80}, {-500, 0}, {0, -160}};
    Block(0, 3, 2, onlyDot2);
    ComputeProfileOutlines(0);
    DotPoint expected = Row(1, 0, OutlineFrontRight);
    Block(0, 3, 2, withOthers);
    ComputeProfileOutlines(0);
    EXPECT_EQ(Row(1, 0, OutlineFrontRight).x, expected.x);
    EXPECT_EQ(Row(1, 0, OutlineFrontRight).y, expected.y);
}

TEST_F(CurvesTest, ParameterIsAccumulatedInSinglePrecision) {
    // Ten steps of 0.1f add up to 1.00000012f, and the last point is evaluated there rather than
    // at exactly 1; 33 steps fall short of 1.
    struct Case {
        int segments;
        float lastT;
    } cases[] = {{10, 1.00000012f}, {33, 0.999999523f}, {16, 1.0f}, {3, 1.0f}};
    for (const Case& c : cases) {
        const DotPoint dots[5] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {1000, 0}};
        BlockCount = 1;
        Block(0, 2, c.segments, dots);
        ComputeProfileOutlines(0);
        EXPECT_EQ(Row(c.segments, 0, OutlineFrontRight).x, (1000.0f * c.lastT) * 0.3175f)
            << c.segments;
    }
}

TEST_F(CurvesTest, ViewsFillTheirOwnColumns) {
    BlockCount = 1;
    const DotPoint dots[5] = {{80, 0}, {}, {}, {}, {160, -80}};
    Block(0, 2, 1, dots);
    DesignBlocks[0].dots[0][SideRight][ViewSide] = {40, 0};
    ComputeProfileOutlines(1);
    EXPECT_FLOAT_EQ(Row(0, 0, OutlineSideRight).x, 40 * 0.3175f);
    EXPECT_EQ(Row(0, 0, OutlineFrontRight).x, 0.0f);
    ComputeProfileOutlines(0);
    EXPECT_FLOAT_EQ(Row(0, 0, OutlineFrontRight).x, 80 * 0.3175f);
    // The left columns are never written: readers mirror the right one.
    EXPECT_EQ(Row(0, 0, OutlineFrontLeft).x, 0.0f);
    EXPECT_EQ(Row(0, 0, OutlineSideLeft).x, 0.0f);
}

TEST_F(CurvesTest, FlatSideLimitClipsTheOutlineNotTheDots) {
    const DotPoint dots[5] = {{500, 0}, {}, {}, {}, {-500, -160}};
    BlockCount = 1;
    Block(0, 2, 8, dots);
    struct Case {
        int allowFlatSides;
        float widest;  // millimetres
    } cases[] = {
        {0, 500 * 0.3175f}, {1, 107.763069f},  // 3 × √2 inches: 339.41 design units
    };
    for (const Case& c : cases) {
        AllowFlatSides = c.allowFlatSides;
        ComputeProfileOutlines(0);
        float widest = 0;
        for (int r = 0; r <= 8; ++r) widest = std::max(widest, std::fabs(Row(r, 0, 0).x));
        EXPECT_FLOAT_EQ(widest, c.widest) << c.allowFlatSides;
        EXPECT_FLOAT_EQ(Row(0, 0, 0).x, c.widest);
        EXPECT_FLOAT_EQ(Row(8, 0, 0).x, -c.widest);
        EXPECT_NEAR(Row(4, 0, 0).x, 0.0f, 1e-3);           // inside the limit: unchanged
        EXPECT_NEAR(Row(8, 0, 0).y, 160 * 0.3175f, 1e-4);  // heights are not limited
    }
    EXPECT_EQ(DesignBlocks[0].dots[0][SideRight][0].x, 500.0f);
    EXPECT_EQ(DesignBlocks[0].dots[4][SideRight][0].x, -500.0f);
}

TEST_F(CurvesTest, RowsAboveAShorterBlockKeepTheirOldPoints) {
    const DotPoint first[5] = {{0, 0}, {}, {}, {}, {160, -160}};
    BlockCount = 1;
    Block(0, 2, 16, first);
    ComputeProfileOutlines(0);
    DotPoint old[17];
    for (int r = 0; r <= 16; ++r) old[r] = Row(r, 0, 0);
    const DotPoint second[5] = {{80, 0}, {}, {}, {}, {80, -80}};
    Block(0, 2, 8, second);
    ComputeProfileOutlines(0);
    for (int r = 0; r <= 8; ++r) EXPECT_FLOAT_EQ(Row(r, 0, 0).x, 80 * 0.3175f) << r;
    for (int r = 9; r <= 16; ++r) {
        EXPECT_EQ(Row(r, 0, 0).x, old[r].x) << r;
        EXPECT_EQ(Row(r, 0, 0).y, old[r].y) << r;
    }
}

TEST_F(CurvesTest, CountsFromAFileStayInsideTheOutlineTable) {
    // More blocks than the table has and more segments than a block's rows: the evaluation stops
    // at 20 blocks and 33 segments, and the top row still reaches the top end dot.
    BlockCount = 25;
    const DotPoint dots[5] = {{80, 0}, {}, {}, {}, {160, -80}};
    for (int b = 0; b < BlockSlots; ++b) Block(b, 2, 1, dots);
    Block(3, 5, 1000, dots);
    Block(4, 9, 0, dots);  // dot count past the table: the five-dot curve
    Block(5, -3, -7, dots);
    ComputeProfileOutlines(0);
    EXPECT_NEAR(Row(33, 3, 0).x, 160 * 0.3175f, 1e-3);
    EXPECT_NEAR(Row(33, 3, 0).y, 80 * 0.3175f, 1e-3);
    EXPECT_FLOAT_EQ(Row(1, 4, 0).x, 160 * 0.3175f);
    EXPECT_FLOAT_EQ(Row(1, 5, 0).x, 160 * 0.3175f);
    EXPECT_FLOAT_EQ(Row(1, 19, 0).x, 160 * 0.3175f);
    for (int r = 0; r < OutlineRows; ++r)
        for (int b = 0; b < OutlineBlocks; ++b)
            for (int c = 0; c < 4; ++c) {
                ASSERT_TRUE(std::isfinite(OutlinePoints[r][b][c].x));
                ASSERT_TRUE(std::isfinite(OutlinePoints[r][b][c].y));
            }
}

TEST_F(CurvesTest, CrossSectionCurveUsesTheDotsOfItsCount) {
    // Dots of view 2 on a ring; each count's curve must ignore every dot outside its set.
    struct Case {
        int count;
        int used[7];  // 1 where the dot shapes the curve
    } cases[] = {
        {2, {1, 0, 0, 0, 0, 0, 1}}, {3, {1, 0, 0, 1, 0, 0, 1}}, {4, {1, 0, 1, 0, 1, 0, 1}},
        {5, {1, 1, 0, 1, 0, 1, 1}}, {6, {1, 1, 1, 0, 1, 1, 1}}, {7, {1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        for (int side = 0; side < 2; ++side)
            for (int d = 0; d < 7; ++d)
                DesignBlocks[0].dots[d][side][ViewTop] = {10.0f * d, -100.0f + 5.0f * d};
        EvaluateCrossSectionCurve(c.count, 4, 0, SideRight);
        CurvePointRow reference[5];
        for (int i = 0; i <= 4; ++i) reference[i] = BezierPoints[i];
        for (int d = 0; d < 7; ++d)
            if (!c.used[d]) DesignBlocks[0].dots[d][SideRight][ViewTop] = {777, 555};
        EvaluateCrossSectionCurve(c.count, 4, 0, SideRight);
        for (int i = 0; i <= 4; ++i) {
            EXPECT_EQ(BezierPoints[i].pairs[0][0], reference[i].pairs[0][0]) << c.count;
            EXPECT_EQ(BezierPoints[i].pairs[0][1], reference[i].pairs[0][1]) << c.count;
        }
        EXPECT_EQ(BezierPoints[0].pairs[0][0], 0.0f);
        EXPECT_FLOAT_EQ(BezierPoints[4].pairs[0][0], 60.0f);
        // Every used dot shapes it: moving one moves the middle point.
        for (int d = 1; d < 6; ++d) {
            if (!c.used[d]) continue;
            {
                DesignBlocks[0].dots[d][SideRight][ViewTop].x += 50;
                EvaluateCrossSectionCurve(c.count, 4, 0, SideRight);
                EXPECT_NE(BezierPoints[2].pairs[0][0], reference[2].pairs[0][0])
                    << c.count << " dot " << d;
                DesignBlocks[0].dots[d][SideRight][ViewTop].x -= 50;
            }
        }
    }
}

TEST_F(CurvesTest, CrossSectionCurveWritesPairZeroOfItsRowsOnly) {
    for (int i = 0; i < BezierRows; ++i)
        for (int p = 0; p < 4; ++p) BezierPoints[i].pairs[p][0] = BezierPoints[i].pairs[p][1] = -1;
    DesignBlocks[0].dots[0][SideLeft][ViewTop] = {-10, -100};
    DesignBlocks[0].dots[6][SideLeft][ViewTop] = {-40, -90};
    EvaluateCrossSectionCurve(2, 3, 0, SideLeft);
    EXPECT_EQ(BezierPoints[0].pairs[0][0], -10.0f);
    EXPECT_FLOAT_EQ(BezierPoints[3].pairs[0][0], -40.0f);
    EXPECT_FLOAT_EQ(BezierPoints[3].pairs[0][1], -90.0f);
    EXPECT_EQ(BezierPoints[4].pairs[0][0], -1.0f);
    EXPECT_EQ(BezierPoints[1].pairs[1][0], -1.0f);
    // A segment count past the table's rows stops at its last row.
    EvaluateCrossSectionCurve(2, 5000, 0, SideLeft);
    EXPECT_NEAR(BezierPoints[99].pairs[0][0], -40.0f, 1e-3);
}

class DropToBaselineTest : public CurvesTest {
   protected:
    void Design(float bottomY, float topY) {
        BlockCount = 1;
        const DotPoint dots[5] = {{100, bottomY}, {}, {}, {}, {100, topY}};
        Block(0, 2, 4, dots);
        DesignBlocks[0].dots[0][SideRight][ViewTop] = {0, -100};
        ComputeProfileOutlines(0);
        ComputeProfileOutlines(1);
    }
};

TEST_F(DropToBaselineTest, LowestPointMovesOntoTheBaseline) {
    // The lowest point is 12.7 mm below the baseline, measured as 13 mm: 41 design units.
    Design(40, -40);
    MeshCreated = 0;
    DropDesignToBaseline(FrontViewPainted);
    for (int side = 0; side < 2; ++side)
        for (int view = 0; view < 2; ++view) {
            EXPECT_EQ(DesignBlocks[0].dots[0][side][view].y, -1.0f) << side << view;
            EXPECT_EQ(DesignBlocks[0].dots[4][side][view].y, -81.0f) << side << view;
        }
    EXPECT_EQ(DesignBlocks[0].dots[0][SideRight][ViewTop].y, -100.0f);
    EXPECT_NEAR(OutlinePoints[0][0][OutlineSideRight].y, 0.3175f, 1e-5);  // re-evaluated
    EXPECT_EQ(MeshCreated, 1);                                            // the model was rebuilt
}

TEST_F(DropToBaselineTest, DesignWithinHalfAMillimetreStays) {
    // 1.5 units = 0.48 mm below the baseline rounds to 0 mm.
    Design(1.5f, -80);
    MeshCreated = 0;
    DropDesignToBaseline(FrontViewPainted);
    EXPECT_EQ(DesignBlocks[0].dots[0][SideRight][0].y, 1.5f);
    EXPECT_EQ(DesignBlocks[0].dots[4][SideLeft][1].y, -80.0f);
    EXPECT_EQ(MeshCreated, 0);  // nothing rebuilt
}

}  // namespace
