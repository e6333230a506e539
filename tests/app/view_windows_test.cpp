// The view windows' handlers as the toolkit calls them.
#include <gtest/gtest.h>

#include "app/app.h"
#include "model/state.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "tests/views/canvas_fixture.h"
#include "windows/windows.h"

// Sends a paint message to a front view canvas while the design has no blocks, then checks that
// the grid was drawn and the model's mesh created again. The windows are opened from the outermost
// inwards, as each needs its parent.
TEST(FrontViewCanvasPaint, PaintMessageRepaintsTheFrontViewAndTheModel) {
    ResetProgramState();
    BlockCount = 0;
    auto quiet = [] { return 0; };
    ASSERT_TRUE(OpenWindow(MainWindow, nullptr, 0, 0, 900, 900, "Spindora", WindowMain, quiet));
    ASSERT_TRUE(OpenWindow(FrontViewFrame, &MainWindow, 0, 0, 700, 700, "Front View",
                           WindowToolFrame, quiet));
    ASSERT_TRUE(OpenWindow(FrontViewCanvas, &FrontViewFrame, 0, 45, 400, 400, "Front View",
                           WindowCanvas, FrontViewCanvasProc));
    // Black everywhere first, so the white pixel found later must come from the paint message.
    DrawFilledRect(FrontViewCanvas, 0, 0, 400, 400, 0x000000, 0x000000);
    // Cleared so that the 1 below can only be set by the paint.
    MeshCreated = 0;
    Message paint;
    paint.id = MsgPaint;
    SendMessageTo(FrontViewCanvas, paint);
    EXPECT_EQ(GetPixelColor(FrontViewCanvas, 200, 10), CurrentColor(SlotMajorGrid));  // the axis
    EXPECT_EQ(GetPixelColor(FrontViewCanvas, 210, 10), 0xFFFFFFu);
    EXPECT_EQ(MeshCreated, 1);  // and the model rebuilt
    CloseWindow(MainWindow);
    DispatchPendingMessages();
}
