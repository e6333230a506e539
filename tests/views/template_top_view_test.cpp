// The template's cross-section outline: the same walk around the axis as the design's, built from
// the template's own petal into pair 1, only while the template is shown in petal mode, and
// always within the outline table whatever counts a template file brought.
#include <gtest/gtest.h>

#include <cmath>

#include "model/cross_section.h"
#include "model/state.h"
#include "views/views.h"

namespace {

float TemplateX(int row) { return CrossSectionOutline[row].pairs[1][0]; }
float TemplateY(int row) { return CrossSectionOutline[row].pairs[1][1]; }

class TemplateTopViewTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ResetProgramState();
        TemplateShown = 1;
        TemplateBlockCount = 1;
        // The design's petal: a line from the top corner, so pair 0 is known too.
        DesignBlocks[0].crossSectionDotCount = 2;
        DesignBlocks[0].crossSectionSegments = 1;
        DesignBlocks[0].dots[0][SideRight][ViewTop] = {0, -100};
        DesignBlocks[0].dots[6][SideRight][ViewTop] = {9.7545f, -99.0393f};
        MirrorCrossSectionDots(0);
    }
    // The template's petal: a straight line from dot 0 to dot 6 with s segments.
    void TemplatePetal(DotPoint dot0, DotPoint dot6, int segments) {
        BlockRecord& b = TemplateBlocks[0];
        b.crossSectionDotCount = 2;
        b.crossSectionSegments = segments;
        b.dots[0][SideRight][ViewTop] = dot0;
        b.dots[6][SideRight][ViewTop] = dot6;
        MirrorTemplateCrossSectionDots();
    }
};

}  // namespace

TEST_F(TemplateTopViewTest, PetalsOnceAroundTheAxisInPairOne) {
    PetalCount = 4;
    TemplatePetal({0, -50}, {30, -40}, 3);
    EvaluateTopView();
    // 2 × petals × segments rows, and the copy of row 0 that closes the loop.
    ASSERT_EQ(TemplateOutlinePointCount, 24);
    EXPECT_EQ(TemplateX(24), TemplateX(0));
    EXPECT_EQ(TemplateY(24), TemplateY(0));
    // Petal 0's right half as evaluated: t = 0, 1/3, 2/3 of the line.
    for (int row = 0; row < 3; ++row) {
        EXPECT_NEAR(TemplateX(row), 30.0f * row / 3.0f, 1e-4) << row;
        EXPECT_NEAR(TemplateY(row), -50.0f + 10.0f * row / 3.0f, 1e-4) << row;
    }
    // Petal k's right half (rows 6k .. 6k + 2) is petal 0's turned by k quarter turns (both dots
    // lie at a whole radius of 50, so nothing is rounded away).
    for (int row = 0; row < 3; ++row) {
        float x = TemplateX(row), y = TemplateY(row);
        const float turned[4][2] = {{x, y}, {-y, x}, {-x, -y}, {y, -x}};
        for (int k = 1; k < 4; ++k) {
            EXPECT_NEAR(TemplateX(6 * k + row), turned[k][0], 1e-3) << k << " " << row;
            EXPECT_NEAR(TemplateY(6 * k + row), turned[k][1], 1e-3) << k << " " << row;
        }
    }
    // The last half is petal 0's left half reversed: it ends next to where the first began.
    EXPECT_NEAR(TemplateX(23), -10.0f, 1e-4);
    EXPECT_NEAR(TemplateY(23), -50.0f + 10.0f / 3.0f, 1e-4);
    // The design's own outline stays in pair 0.
    EXPECT_EQ(CrossSectionPointCount, 8);
    EXPECT_FLOAT_EQ(CrossSectionOutline[0].pairs[0][1], -100.0f);
}

TEST_F(TemplateTopViewTest, BuiltOnlyWhileShownInPetalMode) {
    TemplatePetal({0, -50}, {30, -40}, 1);
    for (int row = 0; row < 10; ++row) CrossSectionOutline[row].pairs[1][0] = 777.0f;
    struct Case {
        int shown, mode;
        bool built;
    } cases[] = {{0, TopViewPetal, false}, {1, TopViewPolygon, false}, {1, TopViewPetal, true}};
    for (const Case& c : cases) {
        TemplateShown = c.shown;
        TopViewMode = c.mode;
        TemplateOutlinePointCount = -5;
        EvaluateTopView();
        EXPECT_EQ(TemplateOutlinePointCount != -5, c.built) << c.shown << " " << c.mode;
        EXPECT_EQ(TemplateX(0) != 777.0f, c.built) << c.shown << " " << c.mode;
    }
}

TEST_F(TemplateTopViewTest, CountsFromAFileStayWithinTheTables) {
    // A template file may ask for more petals and segments than the outline table holds.
    struct Case {
        int petals, segments;
    } cases[] = {{32, 99}, {1749, 5}, {100000, 3}, {1, 5000}};
    for (const Case& c : cases) {
        PetalCount = c.petals;
        TemplatePetal({0, -50}, {30, -40}, c.segments);
        TemplateBlocks[0].crossSectionDotCount = 40;
        EvaluateTopView();
        EXPECT_GT(TemplateOutlinePointCount, 0) << c.petals;
        EXPECT_LT(TemplateOutlinePointCount, CrossSectionRows) << c.petals;
        for (int row = 0; row <= TemplateOutlinePointCount; ++row)
            ASSERT_TRUE(std::isfinite(TemplateX(row)) && std::isfinite(TemplateY(row))) << row;
    }
}
