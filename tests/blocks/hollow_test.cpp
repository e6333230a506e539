// Hollowing and end faces on the dots: the rim, the inner wall and the floor of a hollowed
// cylinder, the odd thickness, the wall kept off the axis, the room for 2n + 1 blocks; the flat
// faces at either end; the Complex End Faces toggles removing only the face they added.
#include <gtest/gtest.h>

#include "blocks/blocks.h"
#include "files/files.h"
#include "model/design.h"
#include "model/state.h"
#include "tests/support/design_checks.h"
#include "tests/support/test_folder.h"

namespace {

DotPoint Dot(int block, int dot) { return DesignBlocks[block].dots[dot][SideRight][ViewFront]; }

// The cylinder of radius 40 with dots at y 0, -20, -40, -60, -80.
void StartFromCylinder() {
    StartFromTestDesign(1, 40, 40);
    for (int d = 1; d <= 3; ++d) SetDotCopies(0, d, 40, -20.0f * d);
}

void ExpectDots(int block, const DotPoint (&dots)[5], const char* what) {
    for (int d = 0; d <= 4; ++d) {
        EXPECT_EQ(Dot(block, d).x, dots[d].x) << what << " block " << block << " dot " << d;
        EXPECT_EQ(Dot(block, d).y, dots[d].y) << what << " block " << block << " dot " << d;
    }
}

}  // namespace

TEST(HollowModel, RimInnerWallAndFloor) {
    struct Case {
        const char* what;
        int thickness;
        DotPoint rim[5], wall[5];
        // clang-format off
    } cases[] = {
        {"t = 20", 20,
         {{40, -80}, {35, -90}, {30, -100}, {25, -90}, {20, -80}},
         {{20, -80}, {20, -65}, {20, -50}, {20, -35}, {20, -20}}},
        // The rim's middle dot halves downward: 7 toward the axis.
        {"t = 15", 15,
         {{40, -80}, {36.5f, -87.5f}, {33, -95}, {29, -87.5f}, {25, -80}},
         {{25, -80}, {25, -63}, {25, -47}, {25, -31}, {25, -15}}},
        // Thicker than the radius: the inside stays 1 from the axis.
        {"t = 60", 60,
         {{40, -80}, {25, -110}, {10, -140}, {5.5f, -110}, {1, -80}},
         {{1, -80}, {1, -75}, {1, -70}, {1, -65}, {1, -60}}},
        // clang-format on
    };
    for (const Case& c : cases) {
        TestFolder folder;
        StartFromCylinder();
        HollowModel(c.thickness);
        ASSERT_EQ(BlockCount, 3) << c.what;
        ExpectDots(1, c.rim, c.what);
        ExpectDots(2, c.wall, c.what);
        EXPECT_EQ(DesignBlocks[1].profileSegments, 6);
        EXPECT_EQ(DesignBlocks[1].profileDotCount, 3);
        EXPECT_EQ(DesignBlocks[2].profileSegments, 16);
        EXPECT_EQ(Dot(0, 4).x, 40.0f) << "the outside stays";
        EXPECT_EQ(UndoIndex, -1) << "the action that hollowed writes the snapshot";
        EXPECT_TRUE(IsSoundDesign()) << c.what;
    }
}

TEST(HollowModel, TheInnerWallRepeatsTheOutsideFromTheTopDown) {
    TestFolder folder;
    StartFromTestDesign(3, 40, 100);
    DesignBlocks[0].profileDotCount = 3;
    BlockRecord outside[3];
    for (int b = 0; b < 3; ++b) outside[b] = DesignBlocks[b];
    HollowModel(10);
    ASSERT_EQ(BlockCount, 7);
    for (int k = 0; k < 3; ++k) {
        const BlockRecord& source = outside[2 - k];
        EXPECT_EQ(DesignBlocks[4 + k].profileDotCount, source.profileDotCount);
        for (int d = 0; d <= 4; ++d) {
            DotPoint p = source.dots[4 - d][SideRight][ViewFront];
            float floor = k == 2 ? float((10 * d) / 4) : 0.0f;
            EXPECT_EQ(Dot(4 + k, d).x, p.x - 10) << k << d;
            EXPECT_EQ(Dot(4 + k, d).y, p.y - floor) << k << d;
        }
    }
    EXPECT_TRUE(IsSoundDesign());
}

TEST(HollowModel, NeedsRoomForTwiceTheBlocksAndOne) {
    for (int blocks : {9, 10}) {
        TestFolder folder;
        StartFromTestDesign(blocks, 60, 80);
        HollowModel(20);
        EXPECT_EQ(BlockCount, blocks == 9 ? 19 : 10);
    }
}

TEST(EndFaces, FlatDiscsFromTheRimToTheAxis) {
    TestFolder folder;
    StartFromTestDesign(2, 40, 80);
    DesignBlocks[1].profileDotCount = 3;
    DesignBlocks[1].profileSegments = 9;
    AddEndFaceBlock(1);
    ASSERT_EQ(BlockCount, 3);
    ExpectDots(2, {{80, -160}, {60, -160}, {40, -160}, {20, -160}, {0, -160}}, "top");
    EXPECT_EQ(DesignBlocks[2].profileDotCount, 3) << "as the block it closes";
    EXPECT_EQ(DesignBlocks[2].profileSegments, 9);
    AddEndFaceBlock(0);
    ASSERT_EQ(BlockCount, 4);
    ExpectDots(0, {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}, "bottom");
    EXPECT_EQ(DesignBlocks[0].profileDotCount, 5);
    EXPECT_EQ(UndoIndex, -1) << "no snapshot";
    EXPECT_TRUE(IsSoundDesign());
}

TEST(EndFaces, TheTogglesRemoveOnlyTheFaceTheyAdded) {
    TestFolder folder;
    StartFromTestDesign(3, 40, 80);
    BlockRecord before[3];
    for (int b = 0; b < 3; ++b) before[b] = DesignBlocks[b];
    // On and off again restores the design, at either end.
    for (int top : {0, 1}) {
        ToggleComplexEndFace(top);
        EXPECT_EQ(top ? ComplexEndTop : ComplexEndBottom, 1);
        EXPECT_EQ(BlockCount, 4);
        ToggleComplexEndFace(top);
        EXPECT_EQ(top ? ComplexEndTop : ComplexEndBottom, 0);
        ASSERT_EQ(BlockCount, 3);
        for (int b = 0; b < 3; ++b)
            for (int d = 0; d <= 4; ++d)
                EXPECT_EQ(Dot(b, d).y, before[b].dots[d][SideRight][ViewFront].y) << top << b;
    }
    // The face follows its block: a block inserted below block 0 leaves it the top block, and
    // the bottom face stays the bottom block when a block is inserted above it.
    ToggleComplexEndFace(1);
    ToggleComplexEndFace(0);
    InsertBlockBelow(1);
    InsertBlockAbove(0);
    ASSERT_EQ(BlockCount, 7);
    ToggleComplexEndFace(1);
    ToggleComplexEndFace(0);
    EXPECT_EQ(BlockCount, 5);
    EXPECT_EQ(Dot(BlockCount - 1, 4).x, 80.0f);
    EXPECT_EQ(Dot(0, 0).x, 40.0f);

    // Blocks added on top since: the top block is the user's, and only the mark goes.
    ToggleComplexEndFace(1);
    InsertBeadAbove(BlockCount - 1);
    ToggleComplexEndFace(1);
    EXPECT_EQ(ComplexEndTop, 0);
    EXPECT_EQ(BlockCount, 7);
    // The same after the face itself was deleted, and after a new design.
    ToggleComplexEndFace(0);
    DeleteBlock(0);
    ToggleComplexEndFace(0);
    EXPECT_EQ(BlockCount, 7);
    ToggleComplexEndFace(0);
    ClearEndFaces();
    EXPECT_EQ(ComplexEndBottom, 0);
    ToggleComplexEndFace(0);  // on again: adds a face
    EXPECT_EQ(BlockCount, 9);
    EXPECT_TRUE(IsSoundDesign());
}

TEST(EndFaces, AFullDesignTakesNoFaceAndStaysUnchecked) {
    TestFolder folder;
    StartFromTestDesign(20, 40, 80);
    ToggleComplexEndFace(1);
    EXPECT_EQ(ComplexEndTop, 0);
    EXPECT_EQ(BlockCount, 20);
    ToggleComplexEndFace(1);  // on again, still full: nothing deleted
    EXPECT_EQ(BlockCount, 20);
}
