// What the Front View editing tests share: the program's own "Front View" frame and canvas with
// their real handlers on a 600 × 600 canvas, a three-block test design, the positions of its
// dots on the canvas, and the design an edit should leave.
#pragma once

#include <gtest/gtest.h>

#include <Qt>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "editing/editing.h"
#include "model/state.h"
#include "platform/engine3d.h"
#include "platform/toolkit.h"
#include "preview3d/preview3d.h"
#include "tests/support/test_folder.h"
#include "tests/support/ui_driver.h"
#include "tests/views/canvas_fixture.h"
#include "views/views.h"
#include "windows/windows.h"

// The right-side front dots of the test design, bottom block first: three blocks 80 units tall,
// joined at x 80 and 90.
constexpr DotPoint TestDesignDots[3][5] = {
    {{100, 0}, {120, -20}, {130, -40}, {120, -60}, {80, -80}},
    {{80, -80}, {60, -100}, {50, -120}, {60, -140}, {90, -160}},
    {{90, -160}, {110, -180}, {120, -200}, {110, -220}, {70, -240}},
};

inline void FillTestDesign() {
    BlockCount = 3;
    for (int b = 0; b < 3; ++b) {
        DesignBlocks[b].profileSegments = 16;
        DesignBlocks[b].profileDotCount = 5;
        for (int d = 0; d < 5; ++d)
            SetDotCopies(b, d, TestDesignDots[b][d].x, TestDesignDots[b][d].y);
    }
}

inline const DotPoint& FrontDot(int block, int dot) {
    return DesignBlocks[block].dots[dot][SideRight][ViewFront];
}

// A right-side front dot of the test design moved to (x, y).
struct DotChange {
    int block, dot;
    float x, y;
};

// The right-side front dots an edit should leave.
struct ExpectedDesign {
    DotPoint dots[3][5];
};

// The design as it stands, the blocks from `shiftFrom` up (none when -1) moved by (dx, dy)
// with the joint below them, then each change; a bottom end dot's change moves the top end dot
// of the block below with it, as the joints stay joined.
inline ExpectedDesign ExpectedAfter(const std::vector<DotChange>& changes, int shiftFrom = -1,
                                    float dx = 0, float dy = 0) {
    ExpectedDesign expected;
    for (int b = 0; b < 3; ++b)
        for (int d = 0; d < 5; ++d) {
            expected.dots[b][d] = FrontDot(b, d);
            if (shiftFrom >= 0 && b >= shiftFrom) {
                expected.dots[b][d].x += dx;
                expected.dots[b][d].y += dy;
            }
        }
    if (shiftFrom > 0) expected.dots[shiftFrom - 1][4] = expected.dots[shiftFrom][0];
    for (const DotChange& change : changes) {
        expected.dots[change.block][change.dot] = {change.x, change.y};
        if (change.dot == 0 && change.block > 0)
            expected.dots[change.block - 1][4] = {change.x, change.y};
    }
    return expected;
}

// Every right-side front dot as expected, and the three other copies of each as its mirror.
inline void ExpectDesign(const DotPoint (&expected)[3][5], const std::string& label) {
    for (int b = 0; b < 3; ++b)
        for (int d = 0; d < 5; ++d) {
            const DotPoint& want = expected[b][d];
            const BlockRecord& block = DesignBlocks[b];
            const DotPoint& right = block.dots[d][SideRight][ViewFront];
            EXPECT_NEAR(right.x, want.x, 1e-3) << label << " " << b << d;
            EXPECT_NEAR(right.y, want.y, 1e-3) << label << " " << b << d;
            for (int view = ViewFront; view <= ViewSide; ++view) {
                EXPECT_FLOAT_EQ(block.dots[d][SideRight][view].x, right.x)
                    << label << " side copy " << b << d;
                EXPECT_FLOAT_EQ(block.dots[d][SideLeft][view].x, -right.x)
                    << label << " left copy " << b << d;
                EXPECT_FLOAT_EQ(block.dots[d][SideRight][view].y, right.y);
                EXPECT_FLOAT_EQ(block.dots[d][SideLeft][view].y, right.y);
            }
        }
}

class FrontViewTest : public ::testing::Test {
   protected:
    static constexpr int OriginX = 300, OriginY = 480;  // w div 2, 0.8 × h of the 600 canvas

    void SetUp() override {
        ResetProgramState();
        UndoLimit = 99;
        ASSERT_TRUE(OpenWindow(MainWindow, nullptr, 0, 0, 900, 900, "Spindora", WindowMain, Quiet));
        // The frame's own layout makes the canvas 15 narrower and 80 lower than the frame.
        ASSERT_TRUE(OpenWindow(FrontViewFrame, &MainWindow, 0, 0, 615, 680, "Front View",
                               WindowToolFrame, FrontViewFrameProc));
        ASSERT_TRUE(OpenWindow(FrontViewCanvas, &FrontViewFrame, 0, 45, 600, 600, "Front View",
                               WindowCanvas, FrontViewCanvasProc));
        DispatchPendingMessages();
        ASSERT_EQ(GetWindowWidth(FrontViewCanvas), 600);
        ASSERT_EQ(GetWindowHeight(FrontViewCanvas), 600);
        // No modifier or keypad key left held by an earlier test.
        ReleaseKey(FrontViewCanvas, Qt::Key_Control);
        ReleaseKey(FrontViewCanvas, Qt::Key_Alt);
        ReleaseKey(FrontViewCanvas, Qt::Key_Shift);
        ReleaseKey(FrontViewCanvas, Qt::Key_Plus, Qt::KeypadModifier);
        ReleaseKey(FrontViewCanvas, Qt::Key_Minus, Qt::KeypadModifier);
        FillTestDesign();
        EvaluateProfile(ViewSide);
        Refresh(RefreshFrontWithoutModel);
    }
    void TearDown() override {
        CloseWindow(MainWindow);
        DispatchPendingMessages();
        if (MeshCreated) dxFreeObject(ModelMesh);
    }
    static int Quiet() { return 0; }

    // Canvas pixel of a design point at the start view (no pan, zoom 1).
    static std::pair<int, int> Pixel(float x, float y) {
        return {OriginX + int(std::nearbyint(x)), OriginY + int(std::nearbyint(y))};
    }
    static std::pair<int, int> DotPixel(int block, int dot) {
        return Pixel(TestDesignDots[block][dot].x, TestDesignDots[block][dot].y);
    }
    void Press(std::pair<int, int> at, int modifiers = 0) {
        PressAt(FrontViewCanvas, at.first, at.second, modifiers);
    }
    void Release(std::pair<int, int> at) { ReleaseAt(FrontViewCanvas, at.first, at.second); }
    void Click(std::pair<int, int> at, int modifiers = 0) {
        Press(at, modifiers);
        Release(at);
    }

    TestFolder folder;
};
