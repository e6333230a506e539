// The one definition of the program's window and tool-bar records, and the frames' client layout.
#include "windows/windows.h"

WindowRecord MainWindow;
WindowRecord PreviewFrame;
WindowRecord PreviewScreen;
WindowRecord FrontViewFrame;
WindowRecord FrontViewCanvas;

ToolBarRecord PreviewToolBar;
ToolBarRecord FrontViewToolBar;

Rect FrameClientRect(int frameWidth, int frameHeight) {
    return {0, 45, frameWidth - 15, frameHeight - 80};
}

void PlaceFrameClient(WindowRecord& frame, WindowRecord& client) {
    Rect outer = GetControlRect(frame);
    Rect inner = FrameClientRect(outer.width, outer.height);
    SetControlRect(client, inner.x, inner.y, inner.width, inner.height);
}
