// Front View editing through the real canvas: what a press grabs, every drag rule with the clamp,
// mirror and joint steps, panning, the release's drop and its snapshot of a changed design, the
// wheel, the keypad, the dimension handles, the tool bar's view buttons and the Enter New Location
// dialog.
#include <gtest/gtest.h>

#include <QTimer>
#include <Qt>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "files/files.h"
#include "model/design.h"
#include "platform/toolkit_test_seam.h"
#include "tests/editing/front_view_fixture.h"

namespace {

class EditingTest : public FrontViewTest {
   protected:
    // Runs a control message of the frame's tool bar as a click on the button would.
    void ToolBarButton(int id) {
        Message m;
        m.id = MsgControl;
        m.controlId = id;
        m.notifyCode = 0;
        SendMessageTo(FrontViewFrame, m);
    }
};

}  // namespace

TEST_F(EditingTest, PressGrabsTheDotOrBlockUnderTheMouse) {
    struct Case {
        const char* what;
        std::pair<int, int> at;
        int block, dot;  // SelectedBlock and DraggedDot after the press
        // clang-format off
    } cases[] = {
        {"joint: the upper block's bottom dot", DotPixel(1, 0), 1, 1},
        {"within 5 pixels of a middle dot",
         {DotPixel(0, 2).first + 5, DotPixel(0, 2).second - 5}, 0, 3},
        {"6 pixels right of it is outside",
         {DotPixel(0, 2).first + 6, DotPixel(0, 2).second}, 1, -1},
        {"top end dot of the top block", DotPixel(2, 4), 2, 5},
        {"middle dot", DotPixel(0, 2), 0, 3},
        {"bottom face between its ends", Pixel(0, 0), 0, -1},
        {"left outline of block 2, not a dot", Pixel(-110, -200), 2, -1},
        {"empty canvas keeps the selection", Pixel(250, -100), 1, -1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SelectedBlock = 1;
        Press(c.at);
        EXPECT_EQ(SelectedBlock, c.block) << c.what;
        EXPECT_EQ(DraggedDot, c.dot) << c.what;
        Release(c.at);
        EXPECT_EQ(DraggedDot, 0);
    }
    // Two dots of one block within reach: the lower-numbered one wins.
    SetDotCopies(2, 3, 74, -236);
    Press(Pixel(72, -238));
    EXPECT_EQ(SelectedBlock, 2);
    EXPECT_EQ(DraggedDot, 4);
    Release(Pixel(72, -238));
}

TEST_F(EditingTest, DragRules) {
    // Block 0's top end dot moved apart from block 1's bottom end dot, so that it is a top end
    // dot of a block that is not the top one.
    auto detach = [] { SetDotCopies(1, 0, 80, -70); };
    struct Case {
        const char* rule;
        int block, dot, modifiers;
        float toX, toY;               // the mouse in design units
        std::function<void()> setUp;  // a change to the test design before the press
        int shiftFrom;                // blocks from here up moved rigidly by (dx, dy), -1 none
        float dx, dy;
        std::vector<DotChange> changes;  // then these dots, a bottom end dot with its joint
        // clang-format off
    } cases[] = {
        {"1 middle dot", 1, 2, 0, 40, -125, nullptr, -1, 0, 0, {{1, 2, 40, -125}}},
        {"1 middle dot crosses the axis", 1, 2, 0, -30, -120, nullptr, -1, 0, 0,
         {{1, 2, -30, -120}}},
        {"2 Ctrl: middle dots by whole units", 1, 2, Qt::ControlModifier, 60, -130,
         [] { SetDotCopies(1, 2, 50.4f, -120.6f); }, -1, 0, 0,
         {{1, 1, 70, -109}, {1, 2, 60.4f, -129.6f}, {1, 3, 70, -149}}},
        {"3 Alt on a joint", 1, 0, Qt::AltModifier, 90, -90, nullptr, 1, 10, -10,
         {{0, 1, 120, -22.5f}, {0, 2, 130, -45}, {0, 3, 120, -67.5f}}},
        {"3 Alt on block 0", 0, 0, Qt::AltModifier, 105, -5, nullptr, 0, 5, -5, {}},
        {"3 Shift on a joint, as Alt", 1, 0, Qt::ShiftModifier, 90, -90, nullptr, 1, 10, -10,
         {{0, 1, 120, -22.5f}, {0, 2, 130, -45}, {0, 3, 120, -67.5f}}},
        {"3 Shift on block 0, as Alt", 0, 0, Qt::ShiftModifier, 105, -5, nullptr, 0, 5, -5, {}},
        {"4 Ctrl on a joint", 1, 0, Qt::ControlModifier, 90, -90, nullptr, -1, 0, 0,
         {{1, 0, 90, -90}}},
        {"4 clamp at the axis", 1, 0, Qt::ControlModifier, -20, -85, nullptr, -1, 0, 0,
         {{1, 0, 0, -85}}},
        {"5 joint stretches both blocks", 1, 0, 0, 130, -90, nullptr, -1, 0, 0,
         {{1, 0, 130, -90},
          {0, 1, 120, -22.5f}, {0, 2, 130, -45}, {0, 3, 120, -67.5f},
          {1, 1, 110 * 180 / 130.0f - 50, -107.5f}, {1, 2, 100 * 180 / 130.0f - 50, -125},
          {1, 3, 110 * 180 / 130.0f - 50, -142.5f}}},
        {"5 the ratio takes the dot before the clamp", 1, 0, 0, -20, -80, nullptr, -1, 0, 0,
         {{1, 0, 0, -80}, {1, 1, 50 - 110 * 30 / 130.0f, -100},
          {1, 2, 50 - 100 * 30 / 130.0f, -120},
          {1, 3, 50 - 110 * 30 / 130.0f, -140}}},
        {"5 bottom dot from 50 to 100: widths × 1.5 about -50", 0, 0, 0, 100, 0,
         [] {
             SetDotCopies(0, 0, 50, 0);
             SetDotCopies(0, 1, 30, -20);
         },
         -1, 0, 0,
         {{0, 0, 100, 0}, {0, 1, 70, -20}, {0, 2, (130 + 50) * 1.5f - 50, -40},
          {0, 3, (120 + 50) * 1.5f - 50, -60}}},
        {"5 bottom dot starting on the axis keeps the middle dots", 0, 0, 0, 40, 0,
         [] { SetDotCopies(0, 0, 0.5f, 0); }, -1, 0, 0, {{0, 0, 40, 0}}},
        {"6 top of the top block", 2, 4, 0, 60, -260, nullptr, -1, 0, 0,
         {{2, 4, 60, -260}, {2, 1, 110, -185}, {2, 2, 120, -210}, {2, 3, 110, -235}}},
        {"6 Ctrl: only the top dot", 2, 4, Qt::ControlModifier, 60, -260, nullptr, -1, 0, 0,
         {{2, 4, 60, -260}}},
        {"7 top end dot of a lower block stays", 0, 4, 0, 60, -100, detach, -1, 0, 0, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        FillTestDesign();
        if (c.setUp) c.setUp();
        const ExpectedDesign expected = ExpectedAfter(c.changes, c.shiftFrom, c.dx, c.dy);
        EvaluateProfile(ViewSide);
        Refresh(RefreshFrontWithoutModel);
        const DotPoint& grabbed = FrontDot(c.block, c.dot);
        Press(Pixel(grabbed.x, grabbed.y), c.modifiers);
        ASSERT_EQ(SelectedBlock, c.block) << c.rule;
        ASSERT_EQ(DraggedDot, c.dot + 1) << c.rule;
        auto [mx, my] = Pixel(c.toX, c.toY);
        DragTo(FrontViewCanvas, mx, my, c.modifiers);
        ExpectDesign(expected.dots, c.rule);
        // The outline the mesh is built from follows the drag at once.
        EXPECT_NEAR(OutlinePoints[0][c.block][OutlineSideRight].x,
                    FrontDot(c.block, 0).x * MillimetresPerPixel, 1e-3)
            << c.rule;
        ReleaseAt(FrontViewCanvas, mx, my);
    }
}

TEST_F(EditingTest, ShiftDragOfABottomDotDoesWhatAltDragDoes) {
    // Alt+drag moves the window on most desktops, so Shift+drag is the way that always reaches
    // the canvas: dot for dot the same design, after the drag and after the release's drop.
    struct Case {
        const char* what;
        int block;       // whose bottom end dot is dragged
        float toX, toY;  // the mouse in design units
    } cases[] = {
        {"joint of block 1", 1, 105, -70},
        {"joint of the top block", 2, 60, -175},
        {"bottom of block 0, away from the baseline", 0, 130, -25},
    };
    auto drag = [this](const Case& c, int modifiers) {
        FillTestDesign();
        EvaluateProfile(ViewSide);
        Refresh(RefreshFrontWithoutModel);
        const DotPoint& grabbed = FrontDot(c.block, 0);
        Press(Pixel(grabbed.x, grabbed.y), modifiers);
        auto [mx, my] = Pixel(c.toX, c.toY);
        DragTo(FrontViewCanvas, mx, my, modifiers);
        std::vector<BlockRecord> dragged(DesignBlocks, DesignBlocks + BlockCount);
        ReleaseAt(FrontViewCanvas, mx, my, modifiers);
        std::vector<BlockRecord> released(DesignBlocks, DesignBlocks + BlockCount);
        return std::pair{dragged, released};
    };
    auto sameDots = [](const std::vector<BlockRecord>& a, const std::vector<BlockRecord>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::memcmp(a[i].dots, b[i].dots, sizeof a[i].dots) != 0) return false;
        return true;
    };
    for (const Case& c : cases) {
        auto alt = drag(c, Qt::AltModifier);
        auto shift = drag(c, Qt::ShiftModifier);
        auto plain = drag(c, 0);
        EXPECT_TRUE(sameDots(shift.first, alt.first)) << c.what;
        EXPECT_TRUE(sameDots(shift.second, alt.second)) << c.what << ", released";
        // The rigid move is not the plain drag's stretch, so the two really were compared.
        EXPECT_FALSE(sameDots(plain.first, alt.first)) << c.what;
    }
}

TEST_F(EditingTest, BackgroundDragPansTheViewAndLeavesTheDesign) {
    auto [x, y] = Pixel(250, -300);
    Press({x, y});
    ASSERT_EQ(DraggedDot, -1);
    DragTo(FrontViewCanvas, x + 15, y - 7);
    EXPECT_EQ(ProfileViewPanX, 15);
    EXPECT_EQ(ProfileViewPanY, -7);
    DragTo(FrontViewCanvas, x + 10, y + 3);
    EXPECT_EQ(ProfileViewPanX, 10);
    EXPECT_EQ(ProfileViewPanY, 3);
    EXPECT_EQ(LastMouseX, x + 10);
    Release({x + 10, y + 3});
    ExpectDesign(TestDesignDots, "pan");
    // A press now finds a dot where it is drawn, with the pan.
    Press({DotPixel(0, 2).first + 10, DotPixel(0, 2).second + 3});
    EXPECT_EQ(DraggedDot, 3);
    // Mouse moves after the release do nothing.
    Release({0, 0});
    DragTo(FrontViewCanvas, 5, 5);
    EXPECT_EQ(ProfileViewPanX, 10);
}

TEST_F(EditingTest, EveryReleaseDropsToTheBaselineAndRecordsOnlyAChange) {
    // 63 units above the baseline: 20 mm, which the extents measure exactly.
    for (int b = 0; b < 3; ++b)
        for (int d = 0; d < 5; ++d)
            SetDotCopies(b, d, TestDesignDots[b][d].x, TestDesignDots[b][d].y - 63);
    SnapshotIfDesignChanged();  // the design as it stands is the current state
    ASSERT_EQ(UndoIndex, 0);
    Click(Pixel(250, -300));  // a plain click on empty canvas: the drop changes the design
    EXPECT_EQ(UndoIndex, 1);
    EXPECT_EQ(DraggedDot, 0);
    EXPECT_TRUE(folder.Exists("undo/undo_01.spd"));
    ExpectDesign(TestDesignDots, "dropped");
    Click(Pixel(250, -300));  // nothing to drop: nothing to record
    EXPECT_EQ(UndoIndex, 1);
    EXPECT_FALSE(folder.Exists("undo/undo_02.spd"));
    ExpectDesign(TestDesignDots, "unchanged");
}

TEST_F(EditingTest, ReleaseFitsTheDesignToTheWood) {
    ComputeDesignExtents();
    const int radius = DesignRadius, height = DesignHeight;
    struct Case {
        int width, length, metric;
        int radius, height;  // design extents after the release
        // clang-format off
    } cases[] = {
        {1, 0, 0, 240, height},  // half of the 6-inch blank
        {0, 1, 0, radius, 160},  // the 2-inch length
        {1, 1, 1, 94, 63},       // centimetres: 6 / 2.54 × 40 and 2 / 2.54 × 80
    };
    // clang-format on
    for (const Case& c : cases) {
        FitToWoodWidth = FitToWoodLength = 0;
        FillTestDesign();
        EvaluateProfile(ViewSide);
        MetricUnits = c.metric;
        FitToWoodWidth = c.width;
        FitToWoodLength = c.length;
        Click(Pixel(250, -300));
        ComputeDesignExtents();
        // The extents are measured in whole millimetres, 3.15 design units each.
        EXPECT_NEAR(DesignRadius, c.radius, 3.2) << c.width << c.length << c.metric;
        EXPECT_NEAR(DesignHeight, c.height, 3.2) << c.width << c.length << c.metric;
    }
}

TEST_F(EditingTest, WheelZoomsAboutTheOriginAndBack) {
    auto [x, y] = DotPixel(2, 2);
    WheelAt(FrontViewCanvas, x, y, true);
    EXPECT_NEAR(ProfileViewZoomX, 1.2f, 1e-6);
    EXPECT_NEAR(ProfileViewZoomY, 1.2f, 1e-6);
    // The dot is drawn 1.2 times as far from the origin: a press finds it there.
    Press(Pixel(120 * 1.2f, -200 * 1.2f));
    EXPECT_EQ(SelectedBlock, 2);
    EXPECT_EQ(DraggedDot, 3);
    Release({0, 0});
    WheelAt(FrontViewCanvas, x, y, true);
    WheelAt(FrontViewCanvas, x, y, true);
    EXPECT_NEAR(ProfileViewZoomX, 1.728f, 1e-5);
    for (int i = 0; i < 3; ++i) WheelAt(FrontViewCanvas, x, y, false);
    EXPECT_NEAR(ProfileViewZoomX, 1.0f, 1e-6);
    EXPECT_NEAR(ProfileViewZoomY, 1.0f, 1e-6);
    EXPECT_EQ(ProfileViewPanX, 0);
}

// The columns drawn in a grid colour along a row near the top of the canvas that lies between
// two horizontal grid lines (the row of the fewest such pixels).
std::vector<int> GridColumns() {
    uint32_t major = CurrentColor(SlotMajorGrid), minor = CurrentColor(SlotMinorGrid);
    std::vector<int> best;
    for (int row = 0; row < 30; ++row) {
        std::vector<int> columns;
        // The right edge holds the height labels.
        for (int x = 0; x < GetWindowWidth(FrontViewCanvas) - 40; ++x) {
            uint32_t c = GetPixelColor(FrontViewCanvas, x, row);
            if (c == major || c == minor) columns.push_back(x);
        }
        if (row == 0 || columns.size() < best.size()) best = columns;
    }
    return best;
}

TEST_F(EditingTest, ZoomStopsWhereTheGridStaysReadable) {
    for (int metric : {0, 1}) {
        MetricUnits = metric;
        ProfileViewZoomX = ProfileViewZoomY = 1.0f;
        for (int i = 0; i < 600; ++i) ZoomProfileView(-1);
        // Zoomed out all the way, the view still shows separate minor lines a few pixels apart.
        EXPECT_GT(ProfileViewZoomX, 0.1f) << metric;
        EXPECT_EQ(ProfileViewZoomX, ProfileViewZoomY);
        Refresh(RefreshFrontWithoutModel);
        std::vector<int> lines = GridColumns();
        ASSERT_GT(lines.size(), 20u) << metric;
        for (size_t i = 1; i < lines.size(); ++i)
            EXPECT_GE(lines[i] - lines[i - 1], 4) << metric << " at x " << lines[i];

        // Zoomed in all the way, the view still shows grid lines to measure by.
        for (int i = 0; i < 600; ++i) ZoomProfileView(1);
        EXPECT_LT(ProfileViewZoomX, 20.0f) << metric;
        Refresh(RefreshFrontWithoutModel);
        EXPECT_GE(GridColumns().size(), 3u) << metric;
    }
    MetricUnits = 0;

    // A drag far away at the smallest zoom still leaves every dot a finite number.
    for (int i = 0; i < 600; ++i) ZoomProfileView(-1);
    Refresh(RefreshFrontWithoutModel);
    PressAt(FrontViewCanvas, 300 + int(120 * ProfileViewZoomX), 480 - int(200 * ProfileViewZoomY));
    MoveMouseTo(FrontViewCanvas, 5, 5);
    Release({5, 5});
    for (int b = 0; b < BlockCount; ++b)
        for (int d = 0; d <= 4; ++d) {
            EXPECT_TRUE(std::isfinite(DesignBlocks[b].dots[d][SideRight][ViewFront].x));
            EXPECT_TRUE(std::isfinite(DesignBlocks[b].dots[d][SideRight][ViewFront].y));
        }
}

TEST_F(EditingTest, KeypadPlusAndMinusStepTheSelection) {
    struct Case {
        int from, key, to;
        // clang-format off
    } cases[] = {
        {2, Qt::Key_Plus, 2},  // the top block stays
        {1, Qt::Key_Plus, 2},
        {0, Qt::Key_Minus, 0},  // block 0 stays
        {2, Qt::Key_Minus, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SelectedBlock = c.from;
        PressKey(FrontViewCanvas, c.key, Qt::KeypadModifier);
        ReleaseKey(FrontViewCanvas, c.key, Qt::KeypadModifier);
        EXPECT_EQ(SelectedBlock, c.to) << c.from << " " << c.key;
    }
    // The plus of the main keyboard is not the keypad's.
    SelectedBlock = 1;
    PressKey(FrontViewCanvas, Qt::Key_Plus, 0, "+");
    ReleaseKey(FrontViewCanvas, Qt::Key_Plus);
    EXPECT_EQ(SelectedBlock, 1);
}

TEST_F(EditingTest, ScaleButtonsArmTheNextPress) {
    ComputeDesignExtents();
    const int radius = DesignRadius, height = DesignHeight;
    struct Case {
        int button;
        float clickX, clickY;
        int radius, height;  // after the click
        // clang-format off
    } cases[] = {
        {225, 5, -100, 20, height},     // Scale Width: never below a half width of 20
        {225, -160, -100, 160, height},  // the left side measures the same
        {224, 5, -120, radius, 120},     // Scale Height leaves the widths
        {223, 65, -480, 65, 480},        // Scale All
    };
    // clang-format on
    for (const Case& c : cases) {
        FillTestDesign();
        EvaluateProfile(ViewSide);
        SnapshotIfDesignChanged();  // the refilled design is the current state
        int snapshots = UndoIndex;
        ToolBarButton(c.button);
        EXPECT_EQ(DimensionScaleMode, 226 - c.button);
        EXPECT_EQ(UndoIndex, snapshots) << "arming changes nothing";
        Click(Pixel(c.clickX, c.clickY));
        EXPECT_EQ(DimensionScaleMode, 0);
        EXPECT_EQ(UndoIndex, snapshots + 1) << "the press resizes, the release records it";
        ComputeDesignExtents();
        EXPECT_NEAR(DesignRadius, c.radius, 2) << c.button << " " << c.clickX;
        EXPECT_NEAR(DesignHeight, c.height, 2) << c.button << " " << c.clickX;
    }
    // Disarmed: the next click changes nothing.
    DotPoint before = FrontDot(2, 2);
    Click(Pixel(5, -100));
    EXPECT_EQ(FrontDot(2, 2).x, before.x);
}

TEST_F(EditingTest, ToolBarZoomAndPanButtons) {
    struct Step {
        int button;
        int panX, panY;
        float zoom;
        // clang-format off
    } steps[] = {
        {226, 0, 0, 1.2f},   {226, 0, 0, 1.44f},  {227, 0, 0, 1.2f},   {228, 0, -20, 1.2f},
        {229, 0, 0, 1.2f},   {230, -20, 0, 1.2f}, {231, 0, 0, 1.2f},   {231, 20, 0, 1.2f},
        {232, 0, 0, 1.0f},
    };
    // clang-format on
    for (const Step& s : steps) {
        ToolBarButton(s.button);
        EXPECT_EQ(ProfileViewPanX, s.panX) << s.button;
        EXPECT_EQ(ProfileViewPanY, s.panY) << s.button;
        EXPECT_NEAR(ProfileViewZoomX, s.zoom, 1e-5) << s.button;
        EXPECT_NEAR(ProfileViewZoomY, s.zoom, 1e-5) << s.button;
    }
    ExpectDesign(TestDesignDots, "view buttons");
    // A message with another notify code is not a click.
    Message m;
    m.id = MsgControl;
    m.controlId = 226;
    m.notifyCode = 1;
    SendMessageTo(FrontViewFrame, m);
    EXPECT_EQ(ProfileViewZoomX, 1.0f);
}

TEST_F(EditingTest, FlipTwiceThroughTheFrameRestoresTheDesign) {
    int snapshots = UndoIndex;
    Message f;
    f.id = MsgChar;
    f.keyCode = 'f';
    SendMessageTo(FrontViewFrame, f);
    EXPECT_EQ(UndoIndex, snapshots + 1);
    // Upside down: the top block's top end dot is now block 0's bottom end dot, on the baseline
    // within the whole millimetres of the measured height.
    EXPECT_EQ(FrontDot(0, 0).x, 70);
    EXPECT_NEAR(FrontDot(0, 0).y, 0, 1.6);
    EXPECT_EQ(FrontDot(2, 4).x, 100);
    EXPECT_EQ(FrontDot(1, 0).x, 90);  // the middle block's dots in reverse order
    EXPECT_EQ(FrontDot(1, 4).x, 80);
    EXPECT_EQ(FrontDot(0, 1).x, 110);
    f.keyCode = 'F';
    SendMessageTo(FrontViewFrame, f);
    EXPECT_EQ(UndoIndex, snapshots + 2);
    ExpectDesign(TestDesignDots, "flipped twice");
}

namespace {

// Answers the Enter New Location dialog when it is shown: notes what its boxes showed, types the
// width and height and presses a button. The answer runs from the first pass of an event loop,
// which is the dialog's own when a double click opens it.
struct DialogScript {
    std::string width, height;
    int button;
    std::string shownWidth, shownHeight;
    bool ran = false, answered = false;
};

std::shared_ptr<DialogScript> ArmDialogScript(std::string width, std::string height, int button) {
    auto script =
        std::make_shared<DialogScript>(DialogScript{width, height, button, "", "", false, false});
    QTimer::singleShot(0, [script] {
        script->ran = true;
        if (!IsDialogShown(DotLocationDialog)) return;
        script->shownWidth = GetControlText(DotLocationDialog, 214);
        script->shownHeight = GetControlText(DotLocationDialog, 216);
        TypeIntoControl(DotLocationDialog, 214, script->width);
        TypeIntoControl(DotLocationDialog, 216, script->height);
        ClickControl(DotLocationDialog, script->button);
        script->answered = true;
    });
    return script;
}

}  // namespace

TEST_F(EditingTest, DoubleClickOnADotEntersItsNewLocation) {
    CreateDialogFromLayout(DotLocationDialog, DotLocationLayout);
    struct Case {
        int block, dot;
        const char* width;
        const char* height;
        int button;
        const char* shownWidth;
        const char* shownHeight;
        std::vector<DotChange> changes;
        // clang-format off
    } cases[] = {
        {2, 2, "15", "2", 217, " 1.50", " 2.50", {{2, 2, 120, -160}}},  // W 15 is out of range
        {2, 2, "0", "-1", 217, " 1.50", " 2.50", {{2, 2, 0, -200}}},   // W 0 onto the axis
        {1, 0, "0.5", "1.25", 217, " 1", " 1", {{1, 0, 40, -100}}},    // the joint moves too
        {1, 0, "0.5", "1.25", 218, " 1", " 1", {}},                   // Cancel
        {2, 4, "abc", "3.5", 217, " 0.88", " 3", {{2, 4, 0, -280}}},  // not a number reads as 0
    };
    // clang-format on
    for (const Case& c : cases) {
        FillTestDesign();
        EvaluateProfile(ViewSide);
        const ExpectedDesign expected = ExpectedAfter(c.changes);
        auto script = ArmDialogScript(c.width, c.height, c.button);
        auto [x, y] = DotPixel(c.block, c.dot);
        DoubleClickAt(FrontViewCanvas, x, y);
        ASSERT_TRUE(script->answered) << c.width;
        EXPECT_FALSE(IsDialogShown(DotLocationDialog));
        EXPECT_EQ(script->shownWidth, c.shownWidth);
        EXPECT_EQ(script->shownHeight, c.shownHeight);
        EXPECT_EQ(DraggedDot, 0);
        ExpectDesign(expected.dots, c.width);
    }
    // A double click that hits no dot opens nothing.
    FillTestDesign();
    auto none = ArmDialogScript("1", "1", 217);
    auto [x, y] = Pixel(250, -300);
    DoubleClickAt(FrontViewCanvas, x, y);
    ASSERT_TRUE(WaitUntil([&] { return none->ran; }));  // the next loop found no dialog
    EXPECT_FALSE(none->answered);
    ExpectDesign(TestDesignDots, "no dot");
}

// A block a hair tall whose middle dots stand well beyond its ends had no height to keep shares
// of: dragging its end sent the middle dots millions of units away. They are spaced evenly in the
// new height instead, by each of the three stretch rules; a block with its middle dots inside
// keeps its shares.
TEST_F(EditingTest, StretchingAHairTallBlockSpacesItsFarMiddleDotsEvenly) {
    struct Case {
        const char* rule;
        int blocks;
        float hairBottom, hairTop;      // block 0's ends before, 0.01 apart
        std::function<void()> stretch;  // moves one of its ends 80 units
        float bottom, top;              // its ends afterwards
    } cases[] = {
        {"the block below a moved joint", 2, 0, -0.01f,
         [] {
             SetDotCopies(1, 0, 80, -80);
             StretchBlockBelow(1, -0.01f);
         },
         0, -80},
        {"a moved top end dot", 1, 0, -0.01f,
         [] {
             SetDotCopies(0, 4, 80, -80);
             RescaleOnTopDotMove(0, 80, -0.01f);
         },
         0, -80},
        {"a moved bottom end dot", 1, -0.01f, 0,
         [] {
             SetDotCopies(0, 0, 100, 80);
             RescaleOnBottomDotMove(0, 100, -0.01f);
         },
         80, 0},
    };
    for (const Case& c : cases) {
        FillTestDesign();  // block 0's middle dots at -20, -40 and -60
        BlockCount = c.blocks;
        SetDotCopies(0, 0, 100, c.hairBottom);
        SetDotCopies(0, 4, 80, c.hairTop);
        c.stretch();
        for (int d = 1; d <= 3; ++d)
            EXPECT_NEAR(FrontDot(0, d).y, c.bottom + (c.top - c.bottom) * float(d) / 4.0f, 1e-3)
                << c.rule << " " << d;
    }
    // Middle dots inside a short block keep their shares.
    FillTestDesign();
    SetDotCopies(0, 1, 120, -1);
    SetDotCopies(0, 2, 130, -2);
    SetDotCopies(0, 3, 120, -7);
    SetDotCopies(0, 4, 80, -80);
    RescaleOnTopDotMove(0, 80, -8);
    EXPECT_FLOAT_EQ(FrontDot(0, 1).y, -10.0f);
    EXPECT_FLOAT_EQ(FrontDot(0, 3).y, -70.0f);

    // Widths scale with the bottom dot, drag after drag, but never past the coordinate limit:
    // a bottom dot by the axis pulled far out kept multiplying wide middle dots by hundreds.
    FillTestDesign();
    SetDotCopies(0, 2, 500000, -40);
    SetDotCopies(0, 0, 48000, 0);
    RescaleOnBottomDotMove(0, 1, 0);
    EXPECT_FLOAT_EQ(FrontDot(0, 2).x, 500000.0f) << "stays";
    EXPECT_FLOAT_EQ(FrontDot(0, 1).x, (120 + 50) * (48050 / 51.0f) - 50) << "scales";
}
