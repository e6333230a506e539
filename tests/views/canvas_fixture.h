// What the view tests share: the start values the Front View reads, a 600 × 600 drawing canvas
// inside a main window and a frame, and small pixel helpers over its backing image.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "model/state.h"
#include "platform/toolkit.h"

// The view, unit and colour settings of a fresh start, without reading a settings file.
inline void UseViewStartValues() {
    ResetProgramState();
    MaxBlocks = 20;
    PixelsPerInch = 80;
    MillimetresPerPixel = 0.3175f;
    ProfileViewZoomX = ProfileViewZoomY = 1.0f;
    TopViewZoomX = TopViewZoomY = 1.0f;
    GridMajorSpacing = 80.0f;
    GridMinorSpacing = 20.0f;
    ShowDimensions = 1;
    TopViewMode = TopViewPetal;
    PetalCount = 32;
    WoodWidth = 6.0f;
    WoodLength = 2.0f;
    DeriveWoodRadiusAndAspect();
    for (int i = 0; i < ColorSlotCount; ++i) CurrentColors.colors[i] = ColorSlotTable[i].factory;
}

// A block whose profile dots are the same in the front and side views, left dots mirrored.
inline void SetProfileDot(int block, int dot, float x, float y) {
    for (int view = 0; view < 2; ++view) {
        DesignBlocks[block].dots[dot][SideRight][view] = {x, y};
        DesignBlocks[block].dots[dot][SideLeft][view] = {-x, y};
    }
}

inline bool IsGridOrWhite(uint32_t c) {
    return c == 0xFFFFFF || c == CurrentColor(SlotMajorGrid) || c == CurrentColor(SlotMinorGrid);
}

class CanvasTest : public ::testing::Test {
   protected:
    static constexpr int Size = 600;
    WindowRecord main, frame, canvas;

    void SetUp() override {
        UseViewStartValues();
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
