// The program's windows: the window and tool-bar records it owns for the whole run, opened at
// start-up and closed at shut-down, and the layout every view frame gives its client window.
#pragma once

#include "platform/toolkit.h"

extern WindowRecord MainWindow;
extern WindowRecord PreviewFrame;
extern WindowRecord PreviewScreen;
extern WindowRecord FrontViewFrame;
extern WindowRecord FrontViewCanvas;

extern ToolBarRecord PreviewToolBar;
extern ToolBarRecord FrontViewToolBar;

constexpr int PreviewToolBarId = 998;
constexpr int FrontViewToolBarId = 999;

// Where a view frame of the given size puts its client window (the 3D screen or the canvas):
// below the tool bar, inside the frame's borders.
Rect FrameClientRect(int frameWidth, int frameHeight);
// Places a frame's client window for the frame's present size.
void PlaceFrameClient(WindowRecord& frame, WindowRecord& client);
