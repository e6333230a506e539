// Scaling the whole design: widths about the axis, heights about the baseline, all four profile
// copies, and no change for a factor that cannot be used.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "blocks/blocks.h"
#include "model/design.h"
#include "model/state.h"

namespace {

void FillDesign() {
    ResetProgramState();
    BlockCount = 2;
    for (int b = 0; b < 2; ++b)
        for (int d = 0; d <= 4; ++d)
            for (int view = 0; view < 2; ++view) {
                float x = 40.0f + 10.0f * d + b, y = -100.0f * b - 20.0f * d;
                DesignBlocks[b].dots[d][SideRight][view] = {x, y};
                DesignBlocks[b].dots[d][SideLeft][view] = {-x, y};
            }
}

}  // namespace

TEST(ScaleDesign, AxesAndModes) {
    struct Case {
        int axis, mode;
        float factor, xScale, yScale;
    } cases[] = {
        {0, 1, 2.0f, 2.0f, 1.0f},
        {1, 1, 2.0f, 1.0f, 2.0f},
        {2, 1, 2.0f, 2.0f, 2.0f},
        {2, -1, 2.0f, 0.5f, 0.5f},
        {1, 1, 0.0f, 1.0f, 0.0f},   // a height click on the baseline
        {2, -1, 0.0f, 1.0f, 1.0f},  // dividing by zero leaves the design
        {0, 1, std::numeric_limits<float>::infinity(), 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        FillDesign();
        ScaleDesign(c.axis, c.mode, c.factor);
        for (int view = 0; view < 2; ++view) {
            DotPoint right = DesignBlocks[1].dots[3][SideRight][view];
            DotPoint left = DesignBlocks[1].dots[3][SideLeft][view];
            EXPECT_FLOAT_EQ(right.x, 71.0f * c.xScale) << c.axis << " " << c.factor;
            EXPECT_FLOAT_EQ(left.x, -71.0f * c.xScale);
            EXPECT_FLOAT_EQ(right.y, -160.0f * c.yScale);
            EXPECT_FLOAT_EQ(left.y, -160.0f * c.yScale);
        }
    }
}

TEST(ScaleDesign, GrowThenShrinkRestoresAndOtherBlocksStay) {
    FillDesign();
    DesignBlocks[2].dots[1][SideRight][ViewFront] = {5.0f, 5.0f};  // beyond BlockCount
    BlockRecord before = DesignBlocks[1];
    ScaleDesign(2, 1, 1.15f);
    ScaleDesign(2, -1, 1.15f);
    for (int d = 0; d <= 4; ++d) {
        EXPECT_NEAR(DesignBlocks[1].dots[d][SideRight][ViewSide].x,
                    before.dots[d][SideRight][ViewSide].x, 1e-4);
        EXPECT_NEAR(DesignBlocks[1].dots[d][SideRight][ViewSide].y,
                    before.dots[d][SideRight][ViewSide].y, 1e-4);
    }
    EXPECT_FLOAT_EQ(DesignBlocks[2].dots[1][SideRight][ViewFront].x, 5.0f);
}

// Grow after grow used to go on until the screen positions of the dots left the int range (and
// later until the dots were infinite); the design now stops short of CoordinateLimit.
TEST(ScaleDesign, GrowStopsShortOfTheCoordinateLimitAndShrinkStillWorks) {
    FillDesign();
    for (int i = 0; i < 500; ++i) ScaleDesign(2, 1, 1.5f);
    float largest = 0.0f;
    for (int b = 0; b < 2; ++b)
        for (int d = 0; d <= 4; ++d)
            for (int side = 0; side < 2; ++side)
                for (int view = 0; view < 2; ++view) {
                    const DotPoint& p = DesignBlocks[b].dots[d][side][view];
                    largest = std::max({largest, std::fabs(p.x), std::fabs(p.y)});
                }
    EXPECT_LE(largest, CoordinateLimit);
    EXPECT_GT(largest, CoordinateLimit / 1.5f);  // it did grow up to the last step that fits
    // The refused grow left the copies in step: the design still shrinks back as a whole.
    BlockRecord grown = DesignBlocks[1];
    ScaleDesign(2, 1, 1.5f);
    EXPECT_FLOAT_EQ(DesignBlocks[1].dots[3][SideRight][ViewFront].x,
                    grown.dots[3][SideRight][ViewFront].x);
    ScaleDesign(2, -1, 1.5f);
    EXPECT_FLOAT_EQ(DesignBlocks[1].dots[3][SideLeft][ViewSide].y,
                    grown.dots[3][SideLeft][ViewSide].y / 1.5f);

    // Widths alone are held by the widths: a tall design still grows in width.
    FillDesign();
    DesignBlocks[0].dots[2][SideRight][ViewFront].y = -0.9f * CoordinateLimit;
    ScaleDesign(0, 1, 2.0f);
    EXPECT_FLOAT_EQ(DesignBlocks[1].dots[3][SideRight][ViewFront].x, 142.0f);
    ScaleDesign(1, 1, 2.0f);
    EXPECT_FLOAT_EQ(DesignBlocks[1].dots[3][SideRight][ViewFront].y, -160.0f);
    // A design read at the limit (say, twenty blocks of the largest feature) may still shrink.
    DesignBlocks[0].dots[2][SideRight][ViewFront].y = -2.0f * CoordinateLimit;
    ScaleDesign(1, -1, 1.5f);
    EXPECT_FLOAT_EQ(DesignBlocks[1].dots[3][SideRight][ViewFront].y, -160.0f / 1.5f);
}
