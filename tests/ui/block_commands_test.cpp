// The block commands in the running program: every one picked from the menu bar on random
// designs of 1 to 20 blocks keeps the design sound and writes one snapshot when it changed the
// design, none when it did not; the shortcut keys with and without Ctrl, copy and paste with the
// paste items' states, the pop-up menu acting on the selected block, undo stepping back one
// command at a time, the Complex End Faces check marks, and the commands' unit conversions.
#include <gtest/gtest.h>

#include <QTimer>
#include <Qt>
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "app/app.h"
#include "editing/menu_ids.h"
#include "files/files.h"
#include "generation/generation.h"
#include "model/state.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "tests/support/design_checks.h"
#include "tests/support/running_program.h"
#include "tests/support/ui_driver.h"
#include "windows/windows.h"

namespace {

class BlockCommandsTest : public RunningProgram {
   protected:
    void SetUp() override {
        RunningProgram::SetUp();
        // No Ctrl left held or latched by the start-up.
        ReleaseKey(FrontViewCanvas, Qt::Key_Control);
        GetAsyncKeyState(VkControl);
    }
    // A new random design of exactly `blocks` blocks, from the menu.
    void NewDesignOf(int blocks, uint32_t seed) {
        SeedRandom(seed);
        RandomBlockCount = blocks;
        RandomBlockCountMode = 2;
        PickMenuItem(MainWindow, CmdNewDesign);
    }
    static const DotPoint& Dot(int block, int dot) {
        return DesignBlocks[block].dots[dot][SideRight][ViewFront];
    }
    static int SnapshotsSince(int index) { return (UndoIndex - index + 100) % 100; }
    void CtrlKey(int key) {
        PressKey(FrontViewCanvas, Qt::Key_Control);
        SendKeyDown(MainWindow, key);
        ReleaseKey(FrontViewCanvas, Qt::Key_Control, Qt::ControlModifier);
        GetAsyncKeyState(VkControl);  // the "pressed since" latch
    }
};

// What a menu command is expected to do to a design of n blocks with the selection sel: whether
// it changes the design (1, 0, or -1 where that depends on the design) and the block count it
// leaves (-1: not checked).
struct Expected {
    int changes, blocks;
};

Expected ExpectedOf(int id, int n, int sel) {
    bool room = n < 20, roomForTwo = n <= 18;
    switch (id) {
        case CmdInsertBeadAbove:
        case CmdInsertBeadBelow:
        case CmdInsertCoveAbove:
        case CmdInsertCoveBelow:
        case CmdInsertGrooveAbove:
        case CmdInsertGrooveBelow:
        case CmdInsertBlockAbove:
        case CmdInsertBlockBelow:
            return {room ? 1 : 0, room ? n + 1 : n};
        case CmdPasteBlockAbove:
        case CmdPasteBlockBelow: {
            bool pastes = room && BlockClipboard.profileDotCount != 0;
            return {pastes ? 1 : 0, pastes ? n + 1 : n};
        }
        case CmdMoveBlockUp:
            return {sel < n - 1 ? 1 : 0, n};
        case CmdMoveBlockDown:
            return {sel > 0 ? 1 : 0, n};
        case CmdGrowBoth:
        case CmdShrinkHeight:
            return {1, n};
        case CmdCopyBlock:
            return {0, n};
        case CmdNewCylinder:
            return {-1, 1};
        case CmdHollowModel:
            return {2 * n + 1 <= 20 ? 1 : 0, 2 * n + 1 <= 20 ? 2 * n + 1 : n};
        case CmdDrillTop:
        case CmdDrillBottom:
        case CmdDrillThrough:
        case CmdStepDishTop:
        case CmdStepDishBottom:
            return {roomForTwo ? 1 : 0, roomForTwo ? n + 2 : n};
        case CmdDishTop:
        case CmdDishBottom:
            return {roomForTwo ? 1 : 0, roomForTwo ? n + 1 : n};
        case CmdDeleteBlock:
            return {n > 1 ? 1 : 0, n > 1 ? n - 1 : 1};
        case CmdComplexEndFaceTop:
        case CmdComplexEndFaceBottom:
            return {-1, -1};
        default:  // converts, randomize, straighten, level, flip: a cylinder may stay as it is
            return {-1, n};
    }
}

const int BlockMenuCommands[] = {
    CmdInsertBeadAbove,
    CmdInsertBeadBelow,
    CmdInsertCoveAbove,
    CmdInsertCoveBelow,
    CmdInsertGrooveAbove,
    CmdInsertGrooveBelow,
    CmdInsertBlockAbove,
    CmdInsertBlockBelow,
    CmdCopyBlock,
    CmdPasteBlockAbove,
    CmdPasteBlockBelow,
    CmdDeleteBlock,
    CmdConvertBlockToBead,
    CmdConvertBlockToCove,
    CmdMoveBlockUp,
    CmdMoveBlockDown,
    CmdRandomizeBlock,
    CmdStraightenDots,
    CmdLevelDots,
    CmdNewCylinder,
    CmdFlipDesign,
    CmdStraightenVerticalTop,
    CmdStraightenVerticalBottom,
    CmdStraightenBetweenSquares,
    CmdHollowModel,
    CmdDrillTop,
    CmdDrillBottom,
    CmdDrillThrough,
    CmdDishTop,
    CmdDishBottom,
    CmdStepDishTop,
    CmdStepDishBottom,
    CmdGrowBoth,
    CmdShrinkHeight,
    CmdComplexEndFaceTop,
    CmdComplexEndFaceBottom,
};

}  // namespace

TEST_F(BlockCommandsTest, EveryBlockCommandFromTheMenuKeepsRandomDesignsSound) {
    std::mt19937 order(12);
    for (int blocks : {1, 20, 4, 13}) {
        NewDesignOf(blocks, 100 + blocks);
        ASSERT_EQ(BlockCount, blocks);
        ASSERT_TRUE(IsSoundDesign());
        std::vector<int> ids(std::begin(BlockMenuCommands), std::end(BlockMenuCommands));
        // Each command twice, in a shuffled order, with the selection anywhere (past the top
        // included): refusals, full designs and one-block designs all come up.
        ids.insert(ids.end(), ids.begin(), ids.end());
        std::shuffle(ids.begin(), ids.end(), order);
        for (int id : ids) {
            SelectedBlock = int(order() % uint32_t(BlockCount + 1));
            int n = BlockCount;
            int sel = SelectedBlock < n ? SelectedBlock : n - 1;
            Expected expected = ExpectedOf(id, n, sel);
            int index = UndoIndex;
            std::string before = DesignText();
            PickMenuItem(MainWindow, id);
            std::string what = "command " + std::to_string(id) + " on " + std::to_string(n) +
                               " blocks, block " + std::to_string(sel);
            ASSERT_TRUE(IsSoundDesign()) << what;
            bool changed = DesignText() != before;
            if (expected.changes >= 0) {
                EXPECT_EQ(changed, expected.changes == 1) << what;
            }
            // One snapshot when the design changed, none when it did not.
            EXPECT_EQ(SnapshotsSince(index), changed ? 1 : 0) << what;
            if (expected.blocks >= 0) {
                EXPECT_EQ(BlockCount, expected.blocks) << what;
            }
        }
    }
}

TEST_F(BlockCommandsTest, CopyCutAndPasteWithTheKeysAndThePasteItems) {
    NewDesignOf(4, 7);
    EXPECT_FALSE(IsMenuItemEnabled(MainWindow, CmdPasteBlockAbove));
    SelectedBlock = 1;
    BlockRecord copied = DesignBlocks[1];
    CtrlKey('C');
    EXPECT_TRUE(IsMenuItemEnabled(MainWindow, CmdPasteBlockAbove));
    EXPECT_TRUE(IsMenuItemEnabled(MainWindow, CmdPasteBlockBelow));
    SelectedBlock = 3;
    int index = UndoIndex;
    CtrlKey('V');
    ASSERT_EQ(BlockCount, 5);
    EXPECT_EQ(SnapshotsSince(index), 1);
    // A copy of block 1 on top of block 3.
    float rise = copied.dots[4][SideRight][ViewFront].y - copied.dots[0][SideRight][ViewFront].y;
    EXPECT_EQ(Dot(4, 2).x, copied.dots[2][SideRight][ViewFront].x);
    EXPECT_FLOAT_EQ(Dot(4, 4).y, Dot(4, 0).y + rise);
    EXPECT_TRUE(IsSoundDesign());
    // The menu's paste puts the same block below.
    PickMenuItem(MainWindow, CmdPasteBlockBelow);
    ASSERT_EQ(BlockCount, 6);
    EXPECT_EQ(Dot(3, 2).x, copied.dots[2][SideRight][ViewFront].x);
    EXPECT_TRUE(IsSoundDesign());
}

TEST_F(BlockCommandsTest, CutKeepsThePasteItemsGreyAndAOneBlockDesign) {
    NewDesignOf(3, 9);
    SelectedBlock = 0;
    BlockRecord cut = DesignBlocks[0];
    CtrlKey('X');
    EXPECT_EQ(BlockCount, 2);
    EXPECT_FALSE(IsMenuItemEnabled(MainWindow, CmdPasteBlockAbove));
    SelectedBlock = 1;
    CtrlKey('V');
    ASSERT_EQ(BlockCount, 3);
    EXPECT_EQ(Dot(2, 2).x, cut.dots[2][SideRight][ViewFront].x);
    // A design of one block keeps its block.
    NewDesignOf(1, 10);
    CtrlKey('X');
    EXPECT_EQ(BlockCount, 1);
    PickMenuItem(MainWindow, CmdDeleteBlock);
    EXPECT_EQ(BlockCount, 1);
    EXPECT_TRUE(IsSoundDesign());
}

TEST_F(BlockCommandsTest, ShortcutKeysWithoutCtrl) {
    NewDesignOf(3, 11);
    SelectedBlock = 0;
    int index = UndoIndex;
    SendKeyDown(MainWindow, 'U');
    EXPECT_EQ(SelectedBlock, 1);
    SendKeyDown(MainWindow, 'W');
    EXPECT_EQ(SelectedBlock, 0);
    EXPECT_EQ(SnapshotsSince(index), 2);
    SendKeyDown(MainWindow, 'S');
    EXPECT_FLOAT_EQ(Dot(0, 2).x, (Dot(0, 0).x + Dot(0, 4).x) / 2);
    SendKeyDown(MainWindow, 'I');
    for (int b = 0; b < 3; ++b) EXPECT_EQ(Dot(b, 3).x, Dot(0, 0).x);
    SelectedBlock = 2;
    SendKeyDown(MainWindow, 'L');
    EXPECT_EQ(Dot(2, 4).y, Dot(2, 0).y);
    EXPECT_EQ(SnapshotsSince(index), 5) << "one for each key";
    // With Ctrl held these keys do nothing.
    PressKey(FrontViewCanvas, Qt::Key_Control);
    SendKeyDown(MainWindow, 'U');
    ReleaseKey(FrontViewCanvas, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(SelectedBlock, 2);
    EXPECT_EQ(SnapshotsSince(index), 5);
    EXPECT_TRUE(IsSoundDesign());
}

TEST_F(BlockCommandsTest, UndoStepsBackOneCommandAtATime) {
    NewDesignOf(3, 12);
    std::string start = DesignText();
    SelectedBlock = 1;
    PickMenuItem(MainWindow, CmdInsertBeadAbove);
    std::string bead = DesignText();
    PickMenuItem(MainWindow, CmdDrillTop);
    std::string drilled = DesignText();
    PickMenuItem(MainWindow, CmdStraightenDots);
    ASSERT_EQ(BlockCount, 6);
    ASSERT_NE(DesignText(), drilled);
    // Each Ctrl+Z takes back one command, the drill and the four columns of Straighten Dots
    // included.
    for (const std::string* before : {&drilled, &bead, &start}) {
        CtrlKey('Z');
        EXPECT_EQ(DesignText(), *before);
    }
    EXPECT_EQ(BlockCount, 3);
}

TEST_F(BlockCommandsTest, ThePopUpMenuActsOnTheSelectedBlock) {
    NewDesignOf(3, 13);
    auto pick = [](const std::string& path) {
        QTimer::singleShot(50, [path] { PickShownPopupMenuItem(path); });
        RightClickAt(FrontViewCanvas, 20, 20);
    };
    SelectedBlock = 1;
    DotPoint joint = Dot(1, 4);
    int index = UndoIndex;
    pick("Insert>Bead>Above");
    ASSERT_EQ(BlockCount, 4);
    EXPECT_EQ(Dot(2, 0).x, joint.x);
    EXPECT_EQ(Dot(2, 2).x, joint.x + 20) << "the bead stands out 2g";
    EXPECT_EQ(SnapshotsSince(index), 1);
    pick("Move Selected Block...>Up");
    EXPECT_EQ(SelectedBlock, 2);
    pick("Convert Selected Block To...>Flat");
    EXPECT_FLOAT_EQ(Dot(2, 1).x, Dot(2, 0).x + (Dot(2, 4).x - Dot(2, 0).x) / 4);
    EXPECT_EQ(SnapshotsSince(index), 3) << "one for each pick";
    pick("Delete Selected Block");
    EXPECT_EQ(BlockCount, 3);
    // Past the top after deleting the top block: the next pick acts on the new top block.
    SelectedBlock = 2;
    pick("Delete Selected Block");
    EXPECT_EQ(BlockCount, 2);
    pick("Delete Selected Block");
    EXPECT_EQ(BlockCount, 1);
    EXPECT_TRUE(IsSoundDesign());
}

TEST_F(BlockCommandsTest, ComplexEndFacesCheckMarks) {
    NewDesignOf(3, 14);
    PickMenuItem(MainWindow, CmdComplexEndFaceTop);
    EXPECT_TRUE(IsMenuItemChecked(MainWindow, CmdComplexEndFaceTop));
    EXPECT_EQ(BlockCount, 4);
    EXPECT_EQ(Dot(3, 4).x, 0.0f);
    // A new design drops the marks, and switching the item on again adds a face to it.
    NewDesignOf(3, 15);
    EXPECT_FALSE(IsMenuItemChecked(MainWindow, CmdComplexEndFaceTop));
    PickMenuItem(MainWindow, CmdComplexEndFaceTop);
    EXPECT_EQ(BlockCount, 4);
    PickMenuItem(MainWindow, CmdComplexEndFaceTop);
    EXPECT_EQ(BlockCount, 3);
    EXPECT_FALSE(IsMenuItemChecked(MainWindow, CmdComplexEndFaceTop));
    // An opened design drops the marks too; a cancelled open keeps them.
    PickMenuItem(MainWindow, CmdComplexEndFaceBottom);
    PushScriptedAnswer({AnswerOk, folder.path + "designs/faced.spd", -1});
    PickMenuItem(MainWindow, CmdSaveDesignAs);
    PushScriptedAnswer({AnswerOk, "", -1});
    PickMenuItem(MainWindow, CmdOpenDesign);
    EXPECT_TRUE(IsMenuItemChecked(MainWindow, CmdComplexEndFaceBottom));
    PushScriptedAnswer({AnswerOk, folder.path + "designs/faced.spd", -1});
    PickMenuItem(MainWindow, CmdOpenDesign);
    EXPECT_FALSE(IsMenuItemChecked(MainWindow, CmdComplexEndFaceBottom));
    EXPECT_EQ(BlockCount, 4);

    // A full design takes no face: the item stays unchecked.
    NewDesignOf(20, 16);
    PickMenuItem(MainWindow, CmdComplexEndFaceBottom);
    EXPECT_FALSE(IsMenuItemChecked(MainWindow, CmdComplexEndFaceBottom));
    EXPECT_EQ(BlockCount, 20);
}

// Undo and Redo bring back what the items knew of each state, so that switching a face off
// after them removes the face the item added, and only that.
TEST_F(BlockCommandsTest, ComplexEndFacesComeBackWithUndoAndRedo) {
    for (int top : {1, 0}) {
        int id = top ? CmdComplexEndFaceTop : CmdComplexEndFaceBottom;
        NewDesignOf(3, 19);
        std::string plain = DesignText();
        PickMenuItem(MainWindow, id);
        ASSERT_EQ(BlockCount, 4);
        std::string faced = DesignText();
        CtrlKey('Z');
        EXPECT_EQ(DesignText(), plain);
        EXPECT_FALSE(IsMenuItemChecked(MainWindow, id));
        CtrlKey('Y');
        EXPECT_EQ(DesignText(), faced);
        EXPECT_TRUE(IsMenuItemChecked(MainWindow, id));
        PickMenuItem(MainWindow, id);
        EXPECT_EQ(BlockCount, 3) << "the face block is gone";
        EXPECT_EQ(DesignText(), plain);
        EXPECT_FALSE(IsMenuItemChecked(MainWindow, id));

        // A block the user put beyond the face since is the user's: after Undo and Redo only
        // the mark goes.
        PickMenuItem(MainWindow, id);
        SelectedBlock = top ? 3 : 0;
        PickMenuItem(MainWindow, top ? CmdInsertBlockAbove : CmdInsertBlockBelow);
        ASSERT_EQ(BlockCount, 5);
        CtrlKey('Z');
        CtrlKey('Y');
        PickMenuItem(MainWindow, id);
        EXPECT_FALSE(IsMenuItemChecked(MainWindow, id));
        EXPECT_EQ(BlockCount, 5);
    }
}

TEST_F(BlockCommandsTest, MetricHollowAndDrillThroughRefused) {
    NewDesignOf(2, 17);
    PickMenuItem(MainWindow, CmdUseMetricDimensions);
    ASSERT_EQ(WallThickness, 51);
    DotPoint top = Dot(1, 4);
    PickMenuItem(MainWindow, CmdHollowModel);
    ASSERT_EQ(BlockCount, 5);
    EXPECT_EQ(Dot(2, 4).x, std::max(top.x - 20, 1.0f))
        << "51 eightieths of a centimetre are 20 design units";
    // Refused for want of room: no centre hole either.
    NewDesignOf(19, 18);
    PickMenuItem(MainWindow, CmdDrillThrough);
    EXPECT_EQ(BlockCount, 19);
    EXPECT_EQ(CenterHole, 0);
}
