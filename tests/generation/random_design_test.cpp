// Random designs and random blocks: block counts by mode, widths kept off the axis, the height
// cap and the short-design height, the selection, and the four profile copies in step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/defaults.h"
#include "generation/generation.h"
#include "model/state.h"
#include "tests/support/test_folder.h"

namespace {

// Runs the random generators over many seeds and checks the rules that each result must keep, not
// particular shapes. Each test starts from the program's defaults, sets the count and mode it
// needs, generates, and reads the design table. Side view, right side is the reference copy of a
// profile; the shared check compares the other three copies and the joints between blocks with it.
class RandomDesignTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ResetProgramState();
        InitDefaults();
    }
    // Upward is negative y, so the sign is turned to give the height of the top block's last dot.
    float Top() const { return -DesignBlocks[BlockCount - 1].dots[4][SideRight][ViewSide].y; }
    void ExpectProfilesInStep() const {
        for (int b = 0; b < BlockCount; ++b)
            for (int d = 0; d <= 4; ++d) {
                DotPoint p = DesignBlocks[b].dots[d][SideRight][ViewSide];
                DotPoint front = DesignBlocks[b].dots[d][SideRight][ViewFront];
                EXPECT_EQ(front.x, p.x);
                EXPECT_EQ(front.y, p.y);
                for (int view = 0; view < 2; ++view) {
                    // The left side mirrors the right about the axis: x changes sign and y stays.
                    EXPECT_EQ(DesignBlocks[b].dots[d][SideLeft][view].x, -p.x);
                    EXPECT_EQ(DesignBlocks[b].dots[d][SideLeft][view].y, p.y);
                }
                // Neighbouring blocks store their joint twice, as dot 4 of the lower and dot 0 of
                // the upper one, and the two must be equal or the outline would break there.
                if (b > 0 && d == 0) {
                    EXPECT_EQ(p.x, DesignBlocks[b - 1].dots[4][SideRight][ViewSide].x);
                    EXPECT_EQ(p.y, DesignBlocks[b - 1].dots[4][SideRight][ViewSide].y);
                }
            }
    }
    TestFolder folder;
};

}  // namespace

TEST_F(RandomDesignTest, BlockCountsByMode) {
    struct Case {
        // Mode 0 takes the count as the most, mode 1 as the fewest and mode 2 as the exact number.
        // Mode 1 goes up to twice the count but not past 20, so 7 gives 7 to 14 and 20 gives 20
        // alone.
        int count, mode, lowest, highest;
    } cases[] = {{1, 0, 1, 1}, {1, 2, 1, 1},  {20, 1, 20, 20},
                 {7, 0, 1, 7}, {7, 1, 7, 14}, {5, 2, 5, 5}};
    for (const Case& c : cases) {
        RandomBlockCount = c.count;
        RandomBlockCountMode = c.mode;
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            SeedRandom(seed);
            GenerateRandomDesign(ViewSide, SideRight, 1);
            EXPECT_GE(BlockCount, c.lowest) << c.count << " mode " << c.mode;
            EXPECT_LE(BlockCount, c.highest) << c.count << " mode " << c.mode;
        }
    }
}

TEST_F(RandomDesignTest, AtTheStartValuesANewDesignHasUpToSevenBlocks) {
    // The starting values lie at the opposite ends of the range, so the first design replaces
    // both.
    int fewest = 20, most = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SeedRandom(seed);
        GenerateRandomDesign(ViewSide, SideRight, 1);
        fewest = std::min(fewest, int(BlockCount));
        most = std::max(most, int(BlockCount));
    }
    EXPECT_GE(fewest, 1);
    EXPECT_LT(fewest, 7) << "seven is the most, not the count";
    EXPECT_EQ(most, 7);
}

TEST_F(RandomDesignTest, ShapesStayOffTheAxisAndWithinTheirHeight) {
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SeedRandom(seed);
        // Sixty seeds run through the limits 1 to 20 three times: seed 19 gives 20 and seed 20
        // gives 1.
        RandomBlockCount = 1 + seed % 20;
        NewDesign();
        float bottom = DesignBlocks[0].dots[0][SideRight][ViewSide].x;
        EXPECT_GE(bottom, 20.0f);
        EXPECT_LE(bottom, 150.0f);
        EXPECT_EQ(DesignBlocks[0].dots[0][SideRight][ViewSide].y, 0.0f);
        for (int b = 0; b < BlockCount; ++b) {
            EXPECT_EQ(DesignBlocks[b].profileDotCount, 5);
            EXPECT_EQ(DesignBlocks[b].profileSegments, 16);
            // Dot 0 is left out because block 0's is checked above as the bottom, and a higher
            // block's equals dot 4 of the block below.
            for (int d = 1; d <= 4; ++d)
                EXPECT_GE(DesignBlocks[b].dots[d][SideRight][ViewSide].x, 20.0f);
        }
        // Seven blocks or more fill the full height of 480, while a shorter design may end
        // anywhere from about 100 up to it. The half unit allows for rounding.
        if (BlockCount >= 7) {
            EXPECT_NEAR(Top(), 480.0f, 0.5f) << "seed " << seed;
        } else {
            EXPECT_GE(Top(), 99.5f) << "seed " << seed;
            EXPECT_LE(Top(), 480.5f) << "seed " << seed;
        }
        ExpectProfilesInStep();
        EXPECT_EQ(CenterHole, 0);
    }
}

TEST_F(RandomDesignTest, SelectionMovesToTheNewTopBlock) {
    // Block 15 will not exist in a design of three, so a selection left alone would point past its
    // top block, which is 2.
    SelectedBlock = 15;
    RandomBlockCount = 3;
    RandomBlockCountMode = 2;
    NewDesign();
    EXPECT_EQ(BlockCount, 3);
    EXPECT_EQ(SelectedBlock, 2);
    EXPECT_EQ(UndoIndex, -1);  // the action that asked for it writes the snapshot
}

TEST_F(RandomDesignTest, RandomizedBlocksKeepTheirJoints) {
    SeedRandom(7);
    RandomBlockCount = 4;
    RandomBlockCountMode = 2;
    NewDesign();
    // This is a copy, so it keeps the old joints while the call rewrites the block in place.
    BlockRecord before = DesignBlocks[2];
    RandomizeBlock(ViewSide, SideRight, 1, 2);
    EXPECT_EQ(DesignBlocks[2].dots[0][SideRight][ViewSide].x,
              before.dots[0][SideRight][ViewSide].x);
    EXPECT_EQ(DesignBlocks[2].dots[4][SideRight][ViewSide].y,
              before.dots[4][SideRight][ViewSide].y);
    // Only the inner dots are free to move sideways between the joints, and they too must stay off
    // the axis.
    for (int j = 1; j <= 3; ++j) EXPECT_GE(DesignBlocks[2].dots[j][SideRight][ViewSide].x, 20.0f);
    ExpectProfilesInStep();

    // Block 0 also gets a new bottom width; a block turned upside down must not fail.
    DesignBlocks[1].dots[4][SideRight][ViewSide].y = 50.0f;
    // With its top at y 50, block 1 ends below the base line at 0, so its height is negative when
    // the new dots are drawn.
    RandomizeBlock(ViewSide, SideRight, 1, 1);
    RandomizeBlock(ViewSide, SideRight, 1, 0);
    float bottom = DesignBlocks[0].dots[0][SideRight][ViewSide].x;
    EXPECT_GE(bottom, 20.0f);
    EXPECT_LE(bottom, 150.0f);
    // The 50 was written to a single copy, so this passes only if the other copies and block 2's
    // first dot agree with block 1's top again.
    ExpectProfilesInStep();
}
