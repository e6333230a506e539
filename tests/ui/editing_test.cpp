// Front View editing in the running program: dragging a joint reshapes the block below and the
// 3D model while the mouse moves and the release records the new dot in the next snapshot; the
// pop-up block menu; the tool bar's zoom and pan; Flip from the keys, the pop-up and the menu.
#include <gtest/gtest.h>

#include <Qt>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "editing/menu_ids.h"
#include "files/files.h"
#include "generation/generation.h"
#include "model/state.h"
#include "platform/engine3d.h"
#include "platform/engine3d_test_seam.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "preview3d/preview3d.h"
#include "tests/support/running_program.h"
#include "tests/support/test_folder.h"
#include "tests/support/ui_driver.h"
#include "windows/windows.h"

namespace {

class EditingProgramTest : public RunningProgram {
   protected:
    void SetUp() override {
        RunningProgram::SetUp();
        // The start-up design is random and may have a single block: make one of four.
        RandomBlockCount = 4;
        RandomBlockCountMode = 2;
        NewDesign();
        RunOnePass();
    }
    // Where a design point is drawn on the canvas with the current pan and zoom.
    static std::pair<int, int> Pixel(float x, float y) {
        int ox = GetWindowWidth(FrontViewCanvas) / 2;
        int oy = int(std::nearbyint(0.8f * float(GetWindowHeight(FrontViewCanvas))));
        return {int(std::nearbyint(float(ox + ProfileViewPanX) + ProfileViewZoomX * x)),
                int(std::nearbyint(float(oy + ProfileViewPanY) + ProfileViewZoomY * y))};
    }
    // The design point under a canvas pixel.
    static DotPoint Design(int px, int py) {
        int ox = GetWindowWidth(FrontViewCanvas) / 2;
        int oy = int(std::nearbyint(0.8f * float(GetWindowHeight(FrontViewCanvas))));
        return {float(px - ox - ProfileViewPanX) / ProfileViewZoomX,
                float(py - oy - ProfileViewPanY) / ProfileViewZoomY};
    }
    static const DotPoint& Dot(int block, int dot) {
        return DesignBlocks[block].dots[dot][SideRight][ViewFront];
    }
    static std::vector<float> MeshPositions() {
        std::vector<float> positions;
        auto* vertices = static_cast<const MeshVertex*>(dxLockVertexBuffer(ModelMesh));
        for (int i = 0; vertices && i < MeshVertexCount; ++i) {
            positions.push_back(vertices[i].x);
            positions.push_back(vertices[i].y);
        }
        return positions;
    }
};

}  // namespace

TEST_F(EditingProgramTest, DraggingAJointReshapesTheModelAndTheReleaseRecordsIt) {
    ASSERT_GE(BlockCount, 2);
    const DotPoint joint = Dot(1, 0);
    const float middleY = Dot(0, 2).y, bottomY = Dot(0, 0).y;
    auto [x, y] = Pixel(joint.x, joint.y);
    int snapshot = UndoIndex;
    PressAt(FrontViewCanvas, x, y);
    ASSERT_EQ(SelectedBlock, 1);
    ASSERT_EQ(DraggedDot, 1);
    std::vector<float> mesh = MeshPositions();
    int64_t frames = dxPresentedFrames(PreviewScreen);
    for (int step = 1; step <= 3; ++step) {
        DragTo(FrontViewCanvas, x + 4 * step, y - 6 * step);
        RunOnePass();
        DotPoint mouse = Design(x + 4 * step, y - 6 * step);
        EXPECT_FLOAT_EQ(Dot(1, 0).x, mouse.x);
        EXPECT_FLOAT_EQ(Dot(1, 0).y, mouse.y);
        EXPECT_FLOAT_EQ(Dot(0, 4).y, mouse.y) << "the block below's top follows";
        // Block 0 stretches: its middle dots keep their place between its ends.
        EXPECT_NEAR(Dot(0, 2).y,
                    bottomY + (middleY - bottomY) * (mouse.y - bottomY) / (joint.y - bottomY),
                    1e-3);
        std::vector<float> now = MeshPositions();
        EXPECT_NE(now, mesh) << "the model is rebuilt on every move";
        mesh = now;
    }
    EXPECT_GT(dxPresentedFrames(PreviewScreen), frames);
    ReleaseAt(FrontViewCanvas, x + 12, y - 18);
    const DotPoint released = Design(x + 12, y - 18);
    EXPECT_EQ(UndoIndex, snapshot + 1);
    EXPECT_EQ(DraggedDot, 0);
    // The snapshot holds the moved joint: spoil the design, then reload the slot.
    const DotPoint moved = Dot(1, 0);
    DesignBlocks[1].dots[0][SideRight][ViewFront] = {1.0f, 1.0f};
    ReadUndoSnapshot();
    EXPECT_NEAR(Dot(1, 0).x, moved.x, 0.006);
    EXPECT_NEAR(Dot(1, 0).y, moved.y, 0.006);
    EXPECT_NEAR(Dot(1, 0).x, released.x, 0.006);
}

TEST_F(EditingProgramTest, RightClickShowsTheBlockMenuAndItsPicksRun) {
    std::vector<std::string> shown;
    const DotPoint top = Dot(BlockCount - 1, 4);
    int snapshot = UndoIndex;
    SelectedBlock = 0;
    {
        PopupMenuAnswer flip([&] {
            shown = ShownPopupMenuItems();
            PickShownPopupMenuItem("Flip");
        });
        RightClickAt(FrontViewCanvas, 20, 20);
        ASSERT_TRUE(flip.answered());
    }
    // clang-format off
    const std::vector<std::string> expected = {
        "New Design", "Flip", "-",
        "Insert>", "Bead>", "Above", "Below", "<", "Cove>", "Above", "Below", "<",
        "Groove>", "Above", "Below", "<", "Block>", "Above", "Below", "<", "<",
        "Convert Selected Block To...>", "Bead", "Cove", "Flat", "<",
        "Move Selected Block...>", "Up", "Down", "<",
        "Randomize Selected Block", "Straighten Dots in Selected Block", "Delete Selected Block"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(UndoIndex, snapshot + 1) << "Flip writes its snapshot";
    EXPECT_EQ(Dot(0, 0).x, top.x) << "the top end dot is now at the bottom";
    EXPECT_EQ(SelectedBlock, 0) << "a right click selects nothing";

    // Built anew on every release: a second menu, whose Randomize reshapes block 0 only.
    BlockRecord above = DesignBlocks[1];
    BlockRecord before = DesignBlocks[0];
    bool changed = false;
    for (int attempt = 0; attempt < 5 && !changed; ++attempt) {
        std::string text = DesignText();
        int index = UndoIndex;
        PopupMenuAnswer randomize([] { PickShownPopupMenuItem("Randomize Selected Block"); });
        RightClickAt(FrontViewCanvas, 20, 20);
        ASSERT_TRUE(randomize.answered());
        for (int d = 1; d <= 3; ++d)
            changed |= DesignBlocks[0].dots[d][SideRight][ViewSide].x !=
                       before.dots[d][SideRight][ViewSide].x;
        // A pick that changed the design leaves one snapshot, one that did not leaves none.
        EXPECT_EQ(UndoIndex, DesignText() != text ? (index + 1) % 100 : index);
    }
    EXPECT_TRUE(changed);
    EXPECT_EQ(DesignBlocks[1].dots[2][SideRight][ViewFront].x,
              above.dots[2][SideRight][ViewFront].x);
    // Closing the menu without a pick changes nothing, and records nothing.
    BlockRecord kept = DesignBlocks[0];
    int index = UndoIndex;
    PopupMenuAnswer close([] { PickShownPopupMenuItem(""); });
    RightClickAt(FrontViewCanvas, 20, 20);
    ASSERT_TRUE(close.answered());
    EXPECT_EQ(DesignBlocks[0].dots[2][SideRight][ViewFront].x,
              kept.dots[2][SideRight][ViewFront].x);
    EXPECT_EQ(UndoIndex, index);
}

// The canvas runs only the pop-up's own picks: a menu pick of another command that reaches it
// (a paste, Level Dots, a drill) only repaints the views.
TEST_F(EditingProgramTest, APickThePopUpDoesNotOfferOnlyRepaints) {
    PickMenuItem(MainWindow, CmdCopyBlock);
    const std::string before = DesignText();
    for (int id : {int(CmdPasteBlockAbove), int(CmdLevelDots), int(CmdDrillTop)}) {
        OutlinePoints[0][0][OutlineFrontRight] = {-999.0f, -999.0f};
        Message pick;
        pick.id = MenuPick;
        pick.menuId = id;
        SendMessageTo(FrontViewCanvas, pick);
        EXPECT_EQ(DesignText(), before) << id;
        EXPECT_NE(OutlinePoints[0][0][OutlineFrontRight].x, -999.0f) << id << " repaints";
    }
}

TEST_F(EditingProgramTest, ToolBarZoomAndPanMoveTheView) {
    const uint32_t square = CurrentColor(SlotSquareDots);
    const DotPoint top = Dot(BlockCount - 1, 4);
    auto squareAt = [&](std::pair<int, int> p) {
        return GetPixelColor(FrontViewCanvas, p.first, p.second) == square;
    };
    // clang-format on
    auto start = Pixel(top.x, top.y);
    ASSERT_TRUE(squareAt(start));
    struct Step {
        int index;  // button on the tool bar
        float zoom;
        int panX, panY;
        // clang-format off
    } steps[] = {
        {5, 1.2f, 0, 0},     // Zoom In
        {9, 1.2f, -20, 0},   // Move Left
        {7, 1.2f, -20, -20}, // Move Up
        {6, 1.0f, -20, -20}, // Zoom Out
        {11, 1.0f, 0, 0},    // Reset View to Default
    };
    // clang-format on
    for (const Step& s : steps) {
        ClickToolBarButton(FrontViewToolBar, s.index);
        RunOnePass();
        EXPECT_NEAR(ProfileViewZoomX, s.zoom, 1e-5) << s.index;
        EXPECT_EQ(ProfileViewPanX, s.panX) << s.index;
        EXPECT_EQ(ProfileViewPanY, s.panY) << s.index;
        auto now = Pixel(top.x, top.y);
        EXPECT_TRUE(squareAt(now)) << "the end square is drawn where the view puts it " << s.index;
        // The old place is clear unless another joint of the random design (either side of
        // the axis) now lies on it.
        auto jointNear = [&](std::pair<int, int> p) {
            for (int b = 0; b < BlockCount; ++b)
                for (int d : {0, 4})
                    for (float side : {1.0f, -1.0f}) {
                        auto q = Pixel(side * Dot(b, d).x, Dot(b, d).y);
                        if (std::abs(q.first - p.first) <= 6 && std::abs(q.second - p.second) <= 6)
                            return true;
                    }
            return false;
        };
        if (now != start && !jointNear(start)) {
            EXPECT_FALSE(squareAt(start)) << s.index;
        }
    }
    EXPECT_EQ(Dot(BlockCount - 1, 4).x, top.x) << "the view buttons leave the design";
}

TEST_F(EditingProgramTest, FlipFromTheKeysTheViewsAndTheMenu) {
    int snapshot = UndoIndex;
    const float bottomX = Dot(0, 0).x, topX = Dot(BlockCount - 1, 4).x;
    auto flipped = [&](int times) { return Dot(0, 0).x == (times % 2 ? topX : bottomX); };
    PressKey(FrontViewCanvas, Qt::Key_F, 0, "f");  // the shortcut table, from the canvas
    ReleaseKey(FrontViewCanvas, Qt::Key_F);
    EXPECT_TRUE(flipped(1));
    Message f;
    f.id = MsgChar;
    f.keyCode = 'F';
    SendMessageTo(FrontViewFrame, f);
    EXPECT_TRUE(flipped(2));
    SendMessageTo(PreviewFrame, f);
    EXPECT_TRUE(flipped(3));
    f.keyCode = 'f';
    SendMessageTo(PreviewScreen, f);
    EXPECT_TRUE(flipped(4));
    ClickToolBarButton(FrontViewToolBar, 1);  // Flip Design
    EXPECT_TRUE(flipped(5));
    Message pick;
    pick.id = MenuPick;
    pick.menuId = CmdFlipDesign;
    SendMessageTo(MainWindow, pick);
    EXPECT_TRUE(flipped(6));
    EXPECT_EQ(UndoIndex, snapshot + 6);
}

TEST_F(EditingProgramTest, GrowThenShrinkRestoresTheDesign) {
    BlockRecord before = DesignBlocks[1];
    for (int id : {CmdGrowBoth, CmdShrinkBoth}) {
        Message pick;
        pick.id = MenuPick;
        pick.menuId = id;
        SendMessageTo(MainWindow, pick);
        if (id == CmdGrowBoth) {  // at the start values, by 15 per cent
            EXPECT_NEAR(DesignBlocks[1].dots[2][SideRight][ViewFront].x,
                        before.dots[2][SideRight][ViewFront].x * 1.15f, 1e-3);
        }
    }
    // Each pick leaves the design at the hundredths its snapshot keeps, the grown one too.
    for (int d = 0; d <= 4; ++d) {
        EXPECT_NEAR(DesignBlocks[1].dots[d][SideLeft][ViewSide].x,
                    before.dots[d][SideLeft][ViewSide].x, 0.01);
        EXPECT_NEAR(DesignBlocks[1].dots[d][SideLeft][ViewSide].y,
                    before.dots[d][SideLeft][ViewSide].y, 0.01);
    }
}
