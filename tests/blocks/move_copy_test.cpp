// Moving, copying, straightening and levelling on the dots: a block swapped up and back, a tall
// block passing a short one, the refusals at the ends; copy and paste with heights relative to
// the block's bottom, the neighbours following the pasted ends, an empty clipboard; the column
// operations column by column, the taper between the ends (dots beyond them carried along its
// line, unless the ends are nearly level) and ends at one height; none of them writes a snapshot
// of its own (the user action that ran it does).
#include <gtest/gtest.h>

#include <string>

#include "blocks/blocks.h"
#include "model/design.h"
#include "model/state.h"
#include "tests/support/design_checks.h"
#include "tests/support/test_folder.h"

namespace {

DotPoint Dot(int block, int dot) { return DesignBlocks[block].dots[dot][SideRight][ViewSide]; }

// Blocks of the given heights (upward) standing on the baseline, each with its own widths: dot d
// of block b at x = 50 + 10 b + 3 d, the middle dots 5 further out, at a quarter, half and three
// quarters of the height. Two dots and 7 segments on block 1.
void BuildStack(std::initializer_list<float> heights) {
    ResetProgramState();
    BlockCount = 0;
    float y = 0;
    for (float h : heights) {
        int b = BlockCount++;
        DesignBlocks[b].profileSegments = b == 1 ? 7 : 16;
        DesignBlocks[b].profileDotCount = b == 1 ? 2 : 5;
        for (int d = 0; d <= 4; ++d) {
            float x = d == 0 && b > 0 ? Dot(b - 1, 4).x
                                      : 50.0f + 10.0f * b + 3.0f * d + (d % 4 ? 5.0f : 0.0f);
            SetDotCopies(b, d, x, y - h * float(d) / 4);
        }
        y -= h;
    }
}

void ExpectSameDesign(const BlockRecord* before, int blocks, const std::string& what) {
    ASSERT_EQ(BlockCount, blocks) << what;
    for (int b = 0; b < blocks; ++b) {
        EXPECT_EQ(DesignBlocks[b].profileDotCount, before[b].profileDotCount) << what;
        for (int d = 0; d <= 4; ++d)
            for (int side = SideLeft; side <= SideRight; ++side)
                for (int view = ViewFront; view <= ViewSide; ++view) {
                    EXPECT_EQ(DesignBlocks[b].dots[d][side][view].x,
                              before[b].dots[d][side][view].x)
                        << what << " " << b << d;
                    EXPECT_EQ(DesignBlocks[b].dots[d][side][view].y,
                              before[b].dots[d][side][view].y)
                        << what << " " << b << d;
                }
    }
}

}  // namespace

TEST(MoveBlock, UpThenDownRestoresTheDesignAndTheSelection) {
    // Above block 0: block 0's own bottom end dot is never rejoined, so moving it up and back
    // leaves the design's foot at the radius of the joint it passed.
    for (int block : {1, 2}) {
        TestFolder folder;
        BuildStack({40, 20, 60, 30});
        BlockRecord before[4];
        for (int b = 0; b < 4; ++b) before[b] = DesignBlocks[b];
        SelectedBlock = block;
        MoveBlockUp(block);
        EXPECT_EQ(SelectedBlock, block + 1);
        EXPECT_TRUE(IsSoundDesign()) << block;
        MoveBlockDown(SelectedBlock);
        EXPECT_EQ(SelectedBlock, block);
        ExpectSameDesign(before, 4, "up and down from " + std::to_string(block));
        EXPECT_EQ(UndoIndex, -1) << "the action that moved it writes the snapshot";
    }
}

TEST(MoveBlock, ATallBlockPassesAShortOne) {
    TestFolder folder;
    BuildStack({40, 20, 60});
    BlockRecord tall = DesignBlocks[0], shortBlock = DesignBlocks[1];
    MoveBlockUp(0);
    // The 40-unit block goes up by 20, the 20-unit block down by 40; counts travel with them.
    for (int d = 1; d <= 3; ++d) {
        EXPECT_EQ(Dot(1, d).y, tall.dots[d][SideRight][ViewSide].y - 20) << d;
        EXPECT_EQ(Dot(1, d).x, tall.dots[d][SideRight][ViewSide].x) << d;
    }
    EXPECT_EQ(Dot(0, 4).y, shortBlock.dots[4][SideRight][ViewSide].y + 40);
    EXPECT_EQ(DesignBlocks[0].profileDotCount, 2);
    EXPECT_EQ(DesignBlocks[0].profileSegments, 7);
    EXPECT_EQ(DesignBlocks[1].profileDotCount, 5);
    // The joints take the lower block's top end dot.
    EXPECT_EQ(Dot(0, 0).y, 0.0f);
    EXPECT_EQ(Dot(1, 0).x, Dot(0, 4).x);
    EXPECT_EQ(Dot(2, 0).x, Dot(1, 4).x);
    EXPECT_EQ(Dot(2, 0).y, -60.0f);
    EXPECT_TRUE(IsSoundDesign());
}

TEST(MoveBlock, NothingPastEitherEnd) {
    TestFolder folder;
    BuildStack({40, 20, 60});
    BlockRecord before[3];
    for (int b = 0; b < 3; ++b) before[b] = DesignBlocks[b];
    SelectedBlock = 2;
    MoveBlockUp(2);
    MoveBlockDown(0);
    MoveBlockUp(3);
    EXPECT_EQ(SelectedBlock, 2);
    EXPECT_EQ(UndoIndex, -1);
    ExpectSameDesign(before, 3, "refused");
}

TEST(CopyPaste, HeightsRelativeToTheCopiedBlocksBottom) {
    struct Case {
        const char* what;
        void (*paste)(int32_t);
        int onto;
        float bottom;  // of the pasted block
        int slot;
    } cases[] = {
        {"above the top block", PasteBlockAbove, 4, -200, 5},
        {"above a middle block", PasteBlockAbove, 1, -80, 2},
        {"below a middle block", PasteBlockBelow, 2, -80, 2},
        {"below block 0", PasteBlockBelow, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        BuildStack({40, 40, 40, 40, 40});
        // Block 3 stands at -120 and is 40 tall.
        CopyBlock(3);
        EXPECT_EQ(BlockClipboard.dots[0][SideLeft][ViewFront].y, 0.0f);
        EXPECT_EQ(BlockClipboard.dots[4][SideLeft][ViewFront].y, -40.0f);
        EXPECT_EQ(UndoIndex, -1) << "Copy writes no snapshot";
        BlockRecord copied = DesignBlocks[3];
        BlockRecord before[5];
        for (int b = 0; b < 5; ++b) before[b] = DesignBlocks[b];
        c.paste(c.onto);
        ASSERT_EQ(BlockCount, 6) << c.what;
        for (int d = 0; d <= 4; ++d) {
            EXPECT_EQ(Dot(c.slot, d).x, copied.dots[d][SideRight][ViewSide].x) << c.what << d;
            EXPECT_EQ(Dot(c.slot, d).y, c.bottom - 10.0f * d) << c.what << d;
        }
        EXPECT_EQ(DesignBlocks[c.slot].profileDotCount, 5) << c.what;
        // The blocks above rise by 40.
        for (int b = c.slot + 1; b < 6; ++b)
            EXPECT_EQ(Dot(b, 2).y, before[b - 1].dots[2][SideRight][ViewSide].y - 40) << c.what;
        EXPECT_EQ(UndoIndex, -1) << c.what << ": the action writes the snapshot";
        EXPECT_TRUE(IsSoundDesign()) << c.what;
    }
    // The pasted block keeps the copied counts, not its neighbour's.
    TestFolder folder;
    BuildStack({40, 20, 60});
    CopyBlock(1);
    PasteBlockAbove(2);
    EXPECT_EQ(DesignBlocks[3].profileDotCount, 2);
    EXPECT_EQ(DesignBlocks[3].profileSegments, 7);
    EXPECT_EQ(Dot(3, 4).y, -140.0f);
}

TEST(CopyPaste, AnEmptyClipboardOrAFullDesignPastesNothing) {
    TestFolder folder;
    BuildStack({40, 20});
    PasteBlockAbove(0);
    PasteBlockBelow(0);
    EXPECT_EQ(BlockCount, 2);
    StartFromTestDesign(20, 40, 60);
    CopyBlock(4);
    PasteBlockAbove(4);
    PasteBlockBelow(4);
    EXPECT_EQ(BlockCount, 20);
    EXPECT_EQ(UndoIndex, -1);
}

TEST(ColumnOperations, StraightenAndLevel) {
    TestFolder folder;
    BuildStack({40, 20, 60});
    // One column at a time; the other three columns follow the one just done, so no repaint
    // shows a design whose copies disagree.
    StraightenDots(0, SideRight, ViewFront, 1);
    EXPECT_EQ(DesignBlocks[0].dots[2][SideRight][ViewFront].x, (50.0f + 62.0f) / 2);
    EXPECT_EQ(DesignBlocks[0].dots[2][SideRight][ViewSide].x, (50.0f + 62.0f) / 2);
    EXPECT_EQ(DesignBlocks[0].dots[2][SideLeft][ViewSide].x, -(50.0f + 62.0f) / 2);
    EXPECT_TRUE(IsSoundDesign()) << "after the first column";
    StraightenDotsInColumns(2);
    EXPECT_FLOAT_EQ(Dot(2, 1).x, 72 + (82 - 72) / 4.0f);
    EXPECT_FLOAT_EQ(Dot(2, 3).y, -60.0f - 45.0f);
    EXPECT_EQ(DesignBlocks[2].profileDotCount, 5);

    // Level the middle block: flat at its bottom, the block above reaching down to it.
    BuildStack({40, 20, 60});
    LevelDotsInColumns(1);
    for (int d = 0; d <= 4; ++d) EXPECT_EQ(Dot(1, d).y, -40.0f);
    EXPECT_EQ(Dot(2, 0).y, -40.0f);
    EXPECT_EQ(Dot(2, 1).y, -75.0f) << "nothing else moves";
    EXPECT_TRUE(IsSoundDesign());
    // The top block touches no other.
    LevelDotsInColumns(2);
    for (int d = 0; d <= 4; ++d) EXPECT_EQ(Dot(2, d).y, -40.0f);
    EXPECT_EQ(UndoIndex, -1) << "the action that ran them writes the one snapshot";
    EXPECT_TRUE(IsSoundDesign());
}

TEST(ColumnOperations, StraightenSides) {
    struct Case {
        const char* what;
        void (*command)();
    } cases[] = {
        {"vertical with the bottom square", [] { StraightenSidesInColumns(0); }},
        {"vertical with the top square", [] { StraightenSidesInColumns(1); }},
        {"between the squares", StraightenSidesBetweenInColumns},
    };
    for (int k = 0; k < 3; ++k) {
        TestFolder folder;
        BuildStack({40, 20, 60});
        BlockRecord before[3];
        for (int b = 0; b < 3; ++b) before[b] = DesignBlocks[b];
        float bottomX = Dot(0, 0).x, topX = Dot(2, 4).x;  // 50 at 0, 82 at -120
        cases[k].command();
        for (int b = 0; b < 3; ++b)
            for (int d = 0; d <= 4; ++d) {
                float y = before[b].dots[d][SideRight][ViewSide].y;
                float x = k == 0 ? bottomX : k == 1 ? topX : bottomX + (topX - bottomX) * y / -120;
                EXPECT_FLOAT_EQ(Dot(b, d).x, x) << cases[k].what << b << d;
                EXPECT_EQ(Dot(b, d).y, y) << cases[k].what << ": heights stay";
            }
        EXPECT_EQ(UndoIndex, -1) << cases[k].what << ": no snapshot of its own";
        EXPECT_TRUE(IsSoundDesign()) << cases[k].what;
    }
    // Both ends at one height: no line to straighten onto, and the design stays finite.
    TestFolder folder;
    BuildStack({40});
    LevelDotsInColumns(0);
    BlockRecord flat = DesignBlocks[0];
    StraightenSidesBetweenInColumns();
    ExpectSameDesign(&flat, 1, "ends at one height");
    // Ends a hair apart in height, the middle dots well above and below them: each takes the
    // width of the nearer square instead of running out along the steep line between the two.
    SetDotCopies(0, 4, 82.0f, flat.dots[0][SideRight][ViewFront].y - 0.001f);
    SetDotCopies(0, 1, 60.0f, -30.0f);
    SetDotCopies(0, 3, 70.0f, 30.0f);
    StraightenSidesBetweenInColumns();
    EXPECT_FLOAT_EQ(Dot(0, 1).x, 82.0f) << "above the top square";
    EXPECT_FLOAT_EQ(Dot(0, 3).x, Dot(0, 0).x) << "below the bottom square";
    EXPECT_TRUE(IsSoundDesign());
}

TEST(ColumnOperations, StraightenSidesBetweenCarriesDotsBeyondTheEndsAlongTheLine) {
    // One block from (50, 0) up to (40, -80): the line x = 50 + (y - 0) (50 - 40) / (0 + 80).
    // Middle dots beyond either end follow the line too, as long as the ends are a design unit
    // or more apart in height and the line keeps them within the coordinate limit; otherwise
    // they take the width of the square they lie beyond.
    struct Case {
        const char* what;
        DotPoint top;        // the top end dot (dot 4); the bottom one stays at (50, 0)
        float middleY[3];    // heights of dots 1, 2, 3
        float expectedX[3];  // their widths afterwards
    } cases[] = {
        {"above the top square", {40, -80}, {-20, -100, -60}, {47.5f, 37.5f, 42.5f}},
        {"below the bottom square", {40, -80}, {16, -40, -120}, {52, 45, 35}},
        {"ends a unit apart", {40, -1}, {-2, 1, -0.5f}, {30, 60, 45}},
        {"ends a hair apart", {40, -0.5f}, {-2, 1, -0.25f}, {40, 50, 45}},
        // From 50 to 10^5 in a rise of 2: 100 units above the bottom the line is 5 million out.
        {"past the coordinate limit", {1.0e5f, -2}, {-100, 100, -1}, {1.0e5f, 50, 50025}},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        ResetProgramState();
        BlockCount = 1;
        DesignBlocks[0].profileSegments = 16;
        DesignBlocks[0].profileDotCount = 5;
        SetDotCopies(0, 0, 50, 0);
        for (int d = 1; d <= 3; ++d) SetDotCopies(0, d, 70, c.middleY[d - 1]);
        SetDotCopies(0, 4, c.top.x, c.top.y);
        StraightenSidesBetweenInColumns();
        EXPECT_FLOAT_EQ(Dot(0, 0).x, 50) << c.what;
        EXPECT_FLOAT_EQ(Dot(0, 4).x, c.top.x) << c.what;
        for (int d = 1; d <= 3; ++d) {
            EXPECT_FLOAT_EQ(Dot(0, d).x, c.expectedX[d - 1]) << c.what << " dot " << d;
            EXPECT_EQ(Dot(0, d).y, c.middleY[d - 1]) << c.what << ": heights stay";
        }
        EXPECT_TRUE(IsSoundDesign()) << c.what;
    }
}
