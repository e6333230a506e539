// What the view tests share: a 600 × 600 drawing canvas inside a main window and a frame, and
// small pixel helpers over its backing image.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "model/design.h"
#include "model/state.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"

inline bool IsGridOrWhite(uint32_t c) {
    return c == 0xFFFFFF || c == CurrentColor(SlotMajorGrid) || c == CurrentColor(SlotMinorGrid);
}

class CanvasTest : public ::testing::Test {
   protected:
    static constexpr int Size = 600;
    WindowRecord main, frame, canvas;

    void SetUp() override {
        ResetProgramState();
        ASSERT_TRUE(OpenWindow(main, nullptr, 0, 0, 900, 900, "Main", WindowMain, Quiet));
        ASSERT_TRUE(OpenWindow(frame, &main, 0, 0, 800, 800, "Frame", WindowToolFrame, Quiet));
        ASSERT_TRUE(OpenWindow(canvas, &frame, 0, 45, Size, Size, "Canvas", WindowCanvas, Quiet));
        ASSERT_EQ(GetWindowWidth(canvas), Size);
        ASSERT_EQ(GetWindowHeight(canvas), Size);
    }
    void TearDown() override {
        CloseWindow(main);
        DispatchPendingMessages();
    }
    static int Quiet() { return 0; }

    uint32_t Pixel(int x, int y) const { return GetPixelColor(canvas, x, y); }
    // Pixels of the box from (x, y), width × height, that are neither background nor grid: the
    // marks of text drawn there.
    int MarksIn(int x, int y, int width, int height) const {
        int marks = 0;
        for (int py = y; py < y + height; ++py)
            for (int px = x; px < x + width; ++px)
                if (px >= 0 && py >= 0 && px < Size && py < Size && !IsGridOrWhite(Pixel(px, py)))
                    ++marks;
        return marks;
    }
};
