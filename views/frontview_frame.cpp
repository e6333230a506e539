// The handlers of the "Front View" window and its canvas.
#include "model/state.h"
#include "model/windows.h"
#include "preview3d/preview3d.h"
#include "views/views.h"

int FrontViewFrameProc() {
    switch (CurrentMessage.id) {
        case MsgSize: {
            // The tool bar follows the new width; the canvas fills the rest below it.
            ControlCommand(FrontViewToolBar, ToolBarAutoSize, 0, 0, "");
            Rect frame = GetControlRect(FrontViewFrame);
            int w = frame.width, h = frame.height;
            SetControlRect(FrontViewCanvas, 0, 45, w - 15, h - 80);
            break;
        }
        default:
            break;
    }
    return 0;
}

int FrontViewCanvasProc() {
    switch (CurrentMessage.id) {
        case MsgPaint:
            // Exposure and resize: the picture is made again from the design, and the model
            // with it.
            DrawProfileView(FrontViewCanvas, 0);
            BuildModelMesh();
            break;
        default:
            break;
    }
    return 0;
}
