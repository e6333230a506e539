// Plain blocks, beads, coves and grooves on the dots: the inserts above and below with the feature
// gap in both units, the groove's whole-number pull, the cove kept off the axis, the blocks above
// raised, the room for one block and no snapshot of their own; New Cylinder in both units; Delete
// Block closing the gap and keeping a design of one block; the converts, based on the top end's
// radius.
#include <gtest/gtest.h>

#include <string>

#include "blocks/blocks.h"
#include "model/design.h"
#include "model/state.h"
#include "tests/support/design_checks.h"
#include "tests/support/test_folder.h"

namespace {

DotPoint Dot(int block, int dot) { return DesignBlocks[block].dots[dot][SideLeft][ViewFront]; }

// The left front copy, turned back to the right side's x.
DotPoint RightDot(int block, int dot) {
    DotPoint p = Dot(block, dot);
    return {-p.x, p.y};
}

}  // namespace

TEST(Inserts, DotsOfTheNewBlockAndTheBlocksAbove) {
    struct Case {
        const char* what;
        void (*insert)(int32_t);
        int blocks, selected;
        float bottomX, topX, featureSize;
        int metric;
        int slot;  // the new block's record
        DotPoint dots[5];
        int segments;
        // clang-format off
    } cases[] = {
        // Block 0's top end dot at (60, -80), g = 10.
        {"bead above", InsertBeadAbove, 2, 0, 40, 80, 0.5f, 0, 1,
         {{60, -80}, {80, -90}, {80, -100}, {80, -110}, {60, -120}}, 16},
        {"bead above, metric", InsertBeadAbove, 2, 0, 40, 80, 1.27f, 1, 1,
         {{60, -80}, {80, -90}, {80, -100}, {80, -110}, {60, -120}}, 16},
        {"cove above", InsertCoveAbove, 2, 0, 40, 80, 0.5f, 0, 1,
         {{60, -80}, {40, -90}, {40, -100}, {40, -110}, {60, -120}}, 16},
        {"cove above a narrow block stays off the axis", InsertCoveAbove, 2, 0, 4, 16, 0.5f, 0, 1,
         {{10, -80}, {1, -90}, {1, -100}, {1, -110}, {10, -120}}, 16},
        {"groove above, g = 10", InsertGrooveAbove, 2, 0, 40, 80, 0.5f, 0, 1,
         {{60, -80}, {45, -45}, {45, -100}, {45, -155}, {60, -120}}, 3},
        {"groove above, g = 5: whole(22.5) = 22", InsertGrooveAbove, 2, 0, 40, 80, 0.25f, 0, 1,
         {{60, -80}, {45, -63}, {45, -90}, {45, -117}, {60, -100}}, 3},
        {"block above", InsertBlockAbove, 2, 0, 40, 80, 0.5f, 0, 1,
         {{60, -80}, {60, -90}, {60, -100}, {60, -110}, {60, -120}}, 16},
        // The top block: its top end dot (80, -160) is the reference, nothing lies above.
        {"bead above the top", InsertBeadAbove, 2, 1, 40, 80, 0.5f, 0, 2,
         {{80, -160}, {100, -170}, {100, -180}, {100, -190}, {80, -200}}, 16},
        {"block above the top", InsertBlockAbove, 2, 1, 40, 80, 0.5f, 0, 2,
         {{80, -160}, {80, -170}, {80, -180}, {80, -190}, {80, -200}}, 16},
        // Below block 1: on block 0's top end dot, the new block's top at block 1's bottom.
        {"bead below", InsertBeadBelow, 2, 1, 40, 80, 0.5f, 0, 1,
         {{60, -80}, {80, -90}, {80, -100}, {80, -110}, {60, -120}}, 16},
        {"groove below", InsertGrooveBelow, 2, 1, 40, 80, 0.5f, 0, 1,
         {{60, -80}, {45, -45}, {45, -100}, {45, -155}, {60, -120}}, 3},
        {"cove below", InsertCoveBelow, 2, 1, 40, 80, 0.5f, 0, 1,
         {{60, -80}, {40, -90}, {40, -100}, {40, -110}, {60, -120}}, 16},
        // Below block 0: on the old bottom level, every former block raised.
        {"block below block 0", InsertBlockBelow, 2, 0, 40, 80, 0.5f, 0, 0,
         {{40, 0}, {40, -10}, {40, -20}, {40, -30}, {40, -40}}, 16},
        {"bead below block 0", InsertBeadBelow, 2, 0, 40, 80, 0.5f, 0, 0,
         {{40, 0}, {60, -10}, {60, -20}, {60, -30}, {40, -40}}, 16},
        // clang-format on
    };
    for (const Case& c : cases) {
        TestFolder folder;
        StartFromTestDesign(c.blocks, c.bottomX, c.topX);
        FeatureSize = c.featureSize;
        MetricUnits = c.metric;
        BlockRecord before[BlockSlots];
        for (int b = 0; b < BlockSlots; ++b) before[b] = DesignBlocks[b];
        c.insert(c.selected);
        ASSERT_EQ(BlockCount, c.blocks + 1) << c.what;
        for (int d = 0; d <= 4; ++d) {
            EXPECT_EQ(RightDot(c.slot, d).x, c.dots[d].x) << c.what << " dot " << d;
            EXPECT_EQ(RightDot(c.slot, d).y, c.dots[d].y) << c.what << " dot " << d;
        }
        EXPECT_EQ(DesignBlocks[c.slot].profileSegments, c.segments) << c.what;
        EXPECT_EQ(DesignBlocks[c.slot].profileDotCount, 5) << c.what;
        // The records below the new one stay; those above are the former blocks raised by 4g.
        float rise = c.dots[0].y - c.dots[4].y;
        for (int b = 0; b < c.blocks + 1; ++b) {
            if (b == c.slot) continue;
            int from = b < c.slot ? b : b - 1;
            for (int d = 0; d <= 4; ++d) {
                EXPECT_EQ(Dot(b, d).x, before[from].dots[d][SideLeft][ViewFront].x) << c.what;
                EXPECT_EQ(Dot(b, d).y,
                          before[from].dots[d][SideLeft][ViewFront].y - (b < c.slot ? 0 : rise))
                    << c.what << " block " << b;
            }
        }
        EXPECT_EQ(UndoIndex, -1) << c.what << ": the action that inserted writes the snapshot";
        EXPECT_TRUE(IsSoundDesign()) << c.what;
    }
}

TEST(Inserts, NeedRoomForOneBlockAndAnIndexInUse) {
    void (*const inserts[])(int32_t) = {InsertBlockAbove,  InsertBlockBelow, InsertBeadAbove,
                                        InsertBeadBelow,   InsertCoveAbove,  InsertCoveBelow,
                                        InsertGrooveAbove, InsertGrooveBelow};
    for (void (*insert)(int32_t) : inserts) {
        for (int blocks : {19, 20}) {
            TestFolder folder;
            StartFromTestDesign(blocks, 50, 70);
            insert(10);
            EXPECT_EQ(BlockCount, 20);
            EXPECT_TRUE(IsSoundDesign()) << blocks;
        }
        TestFolder folder;
        StartFromTestDesign(3, 50, 70);
        for (int block : {-1, 3, 20}) insert(block);
        EXPECT_EQ(BlockCount, 3);
        EXPECT_EQ(UndoIndex, -1);
    }
}

TEST(NewCylinder, OneInchOrOneCentimetreAndNoSnapshot) {
    struct Case {
        int metric;
        float x, step;
    } cases[] = {{0, 40, 20}, {1, 16, 8}};
    for (const Case& c : cases) {
        TestFolder folder;
        StartFromTestDesign(7, 50, 70);
        MetricUnits = c.metric;
        CenterHole = 1;
        SelectedBlock = 5;
        NewCylinder();
        ASSERT_EQ(BlockCount, 1);
        for (int d = 0; d <= 4; ++d) {
            EXPECT_EQ(RightDot(0, d).x, c.x);
            EXPECT_EQ(RightDot(0, d).y, -c.step * d);
        }
        EXPECT_EQ(CenterHole, 0);
        EXPECT_EQ(UndoIndex, -1);
        EXPECT_TRUE(IsSoundDesign());
        // The selection is past the top until a command brings it back.
        EXPECT_EQ(SelectedBlock, 5);
        EXPECT_EQ(SelectedBlockInUse(), 0);
    }
}

TEST(DeleteBlock, ClosesTheGapAndKeepsTheLastBlock) {
    for (int deleted : {0, 1, 2}) {
        TestFolder folder;
        StartFromTestDesign(3, 40, 100);
        BlockRecord before[3];
        for (int b = 0; b < 3; ++b) before[b] = DesignBlocks[b];
        DeleteBlock(deleted);
        ASSERT_EQ(BlockCount, 2) << deleted;
        for (int b = 0; b < 2; ++b) {
            int from = b < deleted ? b : b + 1;
            for (int d = 0; d <= 4; ++d) {
                DotPoint was = before[from].dots[d][SideLeft][ViewFront];
                // The blocks above move down by the deleted block's 80 units.
                float y = was.y + (from > deleted ? 80.0f : 0.0f);
                // The block below takes the x of the block that now follows it at the joint: it
                // moves sideways to the deleted block's top.
                float x = was.x;
                if (b == deleted - 1 && d == 4 && deleted < 2)
                    x = before[deleted + 1].dots[0][SideLeft][ViewFront].x;
                EXPECT_EQ(Dot(b, d).x, x) << deleted << " " << b << d;
                EXPECT_EQ(Dot(b, d).y, y) << deleted << " " << b << d;
            }
        }
        EXPECT_EQ(UndoIndex, -1) << "no snapshot";
        EXPECT_TRUE(IsSoundDesign()) << deleted;
    }
    // A design of one block keeps it; an index not in use deletes nothing.
    StartFromTestDesign(1, 40, 60);
    DeleteBlock(0);
    EXPECT_EQ(BlockCount, 1);
    EXPECT_EQ(RightDot(0, 4).x, 60.0f);
    StartFromTestDesign(3, 40, 60);
    DeleteBlock(3);
    DeleteBlock(-1);
    EXPECT_EQ(BlockCount, 3);
}

TEST(DeleteBlock, AJointOfFractionalHeightsStaysShared) {
    TestFolder folder;
    StartFromTestDesign(3, 40, 100);
    // Block 1 from -17.3 to -100.1: -100.1 plus the height 82.8 misses -17.3 in single precision.
    const float ends[4] = {0, -17.3f, -100.1f, -150};
    for (int b = 0; b < 3; ++b)
        for (int d = 0; d <= 4; ++d)
            SetDotCopies(b, d, RightDot(b, d).x, ends[b] + (ends[b + 1] - ends[b]) * float(d) / 4);
    DeleteBlock(1);
    EXPECT_TRUE(IsSoundDesign());
    EXPECT_EQ(RightDot(0, 4).y, -17.3f);
}

TEST(Converts, MiddleDotsFromTheTopEndsRadiusAndTheBlocksHeight) {
    struct Case {
        const char* what;
        void (*convert)(int32_t);
        float bottomX, topX;
        float x;  // of the middle dots
    } cases[] = {
        // Block 0 from (40, 0) to (60, -80): 0.7 of 80 is 56, from the top end's 60.
        {"bead", ConvertBlockToBead, 40, 80, 116},
        {"cove", ConvertBlockToCove, 40, 80, 4},
        {"cove past the axis", ConvertBlockToCove, 20, 40, 1},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        StartFromTestDesign(2, c.bottomX, c.topX);
        BlockRecord before = DesignBlocks[0];
        c.convert(0);
        const float heights[5] = {0, -12, -40, -68, -80};
        for (int d = 0; d <= 4; ++d) {
            float x = d == 0 || d == 4 ? before.dots[d][SideLeft][ViewFront].x : -c.x;
            EXPECT_FLOAT_EQ(Dot(0, d).x, x) << c.what << d;
            EXPECT_FLOAT_EQ(Dot(0, d).y, heights[d]) << c.what << d;
        }
        EXPECT_EQ(BlockCount, 2);
        EXPECT_EQ(UndoIndex, -1) << "no snapshot";
        EXPECT_TRUE(IsSoundDesign()) << c.what;
    }
    // A full design converts all the same.
    StartFromTestDesign(20, 40, 80);
    ConvertBlockToBead(19);
    EXPECT_GT(RightDot(19, 2).x, RightDot(19, 4).x);
}
